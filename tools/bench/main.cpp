/*
 * Keeps the table of benchmark sections and runs the chosen ones one after another, each in a
 * forked child. Section objects in the other files enter themselves while static objects are
 * constructed, so the table is filled before main reads it. The exit code is 0 when every chosen
 * section succeeded.
 */
#include "bench.h"
#include "engine/core/log.h"
#include "engine/engine.h"

#include <CLI/CLI.hpp>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <ctime>
#include <map>

namespace lw::Bench {
namespace {

// Made at the first call, so a section in another file can register before this file's own statics
// are constructed.
std::map<std::string, std::function<void()>>& sections() {
    static std::map<std::string, std::function<void()>> all;
    return all;
}

} // namespace

Section::Section(std::string name, std::function<void()> run) {
    // emplace keeps the first section of a name; a second one with the same name is dropped.
    sections().emplace(std::move(name), std::move(run));
}

void report(std::string_view name, double value, std::string_view unit) {
    fmt::print("{}: {:.4g} {}\n", name, value, unit);
}

// The median of five rounds, so one disturbed round does not decide the result. 1000 calls that
// take 0.5 s of processor time give 0.5 ms.
double millisecondsPerCall(int calls, const std::function<void()>& work) {
    std::array<double, 5> rounds{};
    for (double& round : rounds) {
        const std::clock_t start = std::clock();
        for (int i = 0; i < calls; ++i)
            work();
        round = 1000.0 * double(std::clock() - start) / CLOCKS_PER_SEC / calls;
    }
    std::ranges::sort(rounds);
    return rounds[rounds.size() / 2];
}

namespace {

double secondsOf(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

} // namespace

double threadProcessorSeconds() {
    return secondsOf(CLOCK_THREAD_CPUTIME_ID);
}

double processProcessorSeconds() {
    return secondsOf(CLOCK_PROCESS_CPUTIME_ID);
}

ScratchFolder::ScratchFolder()
    : folder(
          std::filesystem::temp_directory_path() /
          fmt::format("longwatch-bench-{}-{}", getpid(), std::chrono::steady_clock::now().time_since_epoch().count())) {
    std::filesystem::create_directories(folder);
}

ScratchFolder::~ScratchFolder() {
    // With an error code remove_all reports failure without throwing, which a destructor must not
    // do.
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

namespace {

// In a process of its own, so that neither the memory nor the caches of one section count in another's.
bool runOnItsOwn(const std::function<void()>& run) {
    // Text still in the buffer would be copied into the child and printed twice.
    std::fflush(stdout);
    const pid_t child = fork();
    if (child == 0) {
        Engine::reset(1);
        run();
        std::fflush(stdout);
        // _Exit runs no static destructors and need not flush streams, hence the flush before it.
        std::_Exit(Log::errorCount() == 0 ? EXIT_SUCCESS : EXIT_FAILURE);
    }
    int status = 0;
    return child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace
} // namespace lw::Bench

int main(int argc, char** argv) {
    std::vector<std::string> chosen;
    for (const auto& [name, run] : lw::Bench::sections())
        chosen.push_back(name);

    CLI::App app("Measures how fast Long Watch runs.");
    app.add_option("sections", chosen, "What to measure; everything by default")->check(CLI::IsMember(chosen));
    CLI11_PARSE(app, argc, argv);

    bool succeeded = true;
    // The call stands left of the &&, so the remaining sections still run after one has failed.
    for (const std::string& name : chosen)
        succeeded = lw::Bench::runOnItsOwn(lw::Bench::sections().at(name)) && succeeded;
    return succeeded ? 0 : 1;
}
