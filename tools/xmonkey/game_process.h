#pragma once

#include <sys/types.h>

#include <atomic>
#include <chrono>
#include <deque>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace lw {

// The player's program run as a child, with its standard output and error read line by line into a log file, and
// watched for what goes wrong: error lines, sanitizer reports, the fatal-signal report, an unexpected end, and a main
// thread that has stopped running.
class GameProcess {
public:
    struct Options {
        std::filesystem::path program;
        std::filesystem::path dataFolder;
        std::string display;
        std::filesystem::path logFile;
    };

    explicit GameProcess(Options options);
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;
    // Ends it, if it still runs.
    ~GameProcess();

    // How it ended, if it has: "exited with status N" or "killed by SIGNAME".
    [[nodiscard]] std::optional<std::string> ending();
    [[nodiscard]] bool endedCleanly();
    // The lines of the log that tell of a fault, since the last call.
    [[nodiscard]] std::vector<std::string> takeFaults();
    // The processor time of the main thread so far, which stops growing when it hangs.
    [[nodiscard]] std::chrono::milliseconds mainThreadTime() const;
    // The lines logged since the last fault began, for quoting a report whole.
    [[nodiscard]] std::vector<std::string> recentLines() const;
    [[nodiscard]] pid_t id() const { return child; }
    void kill(int signal);

private:
    void readOutput(int pipe);

    Options options;
    pid_t child = -1;
    std::optional<int> status;
    std::atomic<bool> stopReading = false;
    std::thread reader;
    mutable std::mutex lock;
    std::ofstream log;
    std::vector<std::string> faults;
    std::deque<std::string> recent;
};

} // namespace lw
