#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace lw::Bench {

// A named group of measurements. Each has a file of its own, which defines one of these at namespace scope.
struct Section {
    Section(std::string name, std::function<void()> run);
};

// Prints "name: value unit".
void report(std::string_view name, double value, std::string_view unit);

// The processor time of one call, so that a busy machine does not count: the mean of `calls` calls, in the median of
// several rounds.
[[nodiscard]] double millisecondsPerCall(int calls, const std::function<void()>& work);

// The processor time that this thread, or the whole process, has used, in seconds.
[[nodiscard]] double threadProcessorSeconds();
[[nodiscard]] double processProcessorSeconds();

// A fresh data folder, removed with everything in it at the end.
class ScratchFolder {
public:
    ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder();

    [[nodiscard]] const std::filesystem::path& path() const { return folder; }

private:
    std::filesystem::path folder;
};

} // namespace lw::Bench
