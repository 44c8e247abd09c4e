/*
 * Starts the game as a child process and follows it from two threads. The reader thread takes the
 * child's joined output from a pipe, splits it into lines, and puts each into the log file, the
 * recent lines and, if it looks like a fault, the fault list; the lock guards what the threads
 * share. The owner's thread asks for the ending, the faults and the processor time, and alone
 * touches the exit status.
 */
#include "xmonkey/game_process.h"

#include <fmt/format.h>

#include <array>
#include <csignal>
#include <cstring>
#include <poll.h>
#include <sstream>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>

namespace lw {
namespace {

constexpr std::size_t RECENT_LINES = 120;

// What a line of the log that tells of a fault starts with or holds.
bool tellsOfAFault(const std::string& line) {
    // Matched anywhere in the line and with regard to case, so a prefix such as a time stamp does
    // not hide a mark.
    static constexpr std::array MARKS{"error: ",
                                      "ERROR: AddressSanitizer",
                                      "WARNING: ThreadSanitizer",
                                      "runtime error: ",
                                      "ERROR: LeakSanitizer",
                                      "SUMMARY: ",
                                      "terminate called",
                                      "longwatch: "};
    for (const char* mark : MARKS)
        if (line.find(mark) != std::string::npos)
            return true;
    return false;
}

} // namespace

// The log takes its path from the member, since the parameter has been moved from by then; this
// relies on options being declared before log. Appending keeps the output of earlier starts that
// used the same file.
GameProcess::GameProcess(Options chosen) : options(std::move(chosen)), log(options.logFile, std::ios::app) {
    std::array<int, 2> pipe{};
    if (::pipe(pipe.data()) != 0)
        throw std::runtime_error("cannot make a pipe");
    const std::string program = options.program.string(), folder = options.dataFolder.string();
    child = fork();
    if (child < 0)
        throw std::runtime_error("cannot start the game");
    if (child == 0) {
        // Both streams share one pipe, so errors stand in the log among the ordinary lines around
        // them.
        dup2(pipe[1], STDOUT_FILENO);
        dup2(pipe[1], STDERR_FILENO);
        close(pipe[0]);
        close(pipe[1]);
        setenv("DISPLAY", options.display.c_str(), 1);
        // For a build with the sanitizers: Mesa's software renderer keeps some memory for good, and its threads'
        // hand-overs are invisible to the thread sanitizer. Nothing else is left out, and every report is kept.
        setenv("ASAN_OPTIONS", "detect_leaks=0", 0);
#ifdef LONGWATCH_TSAN_SUPPRESSIONS
        // The final 0 lets a value already in the environment win. The macro must expand to a
        // string literal, as it is joined to the text before it.
        setenv("TSAN_OPTIONS", "halt_on_error=0 history_size=4 suppressions=" LONGWATCH_TSAN_SUPPRESSIONS, 0);
#endif
        execl(program.c_str(), program.c_str(), "--data-dir", folder.c_str(), "--no-sound", nullptr);
        // Reached only if execl fails. The text goes down the pipe and holds the mark "longwatch:
        // ", so it is reported as a fault.
        std::fprintf(stderr, "longwatch: cannot run %s: %s\n", program.c_str(), std::strerror(errno));
        // Leaves without running the exit handlers or flushing the stream buffers copied from the
        // parent.
        _exit(127);
    }
    // While the parent held this end open, the reader would never see the end of the output.
    close(pipe[1]);
    reader = std::thread([this, output = pipe[0]] { readOutput(output); });
}

GameProcess::~GameProcess() {
    if (!ending()) {
        kill(SIGTERM);
        // Waits up to 50 times 100 ms, about 5 s, before resorting to SIGKILL.
        for (int i = 0; i < 50 && !ending(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        if (!ending()) {
            kill(SIGKILL);
            int ignored = 0;
            waitpid(child, &ignored, 0);
        }
    }
    // Set only once the child has ended. The reader heeds it when a poll finds nothing, so output
    // still in the pipe is logged first.
    stopReading = true;
    reader.join();
}

std::optional<std::string> GameProcess::ending() {
    // A child can be reaped only once, so the status is kept for later calls.
    if (!status) {
        int found = 0;
        if (waitpid(child, &found, WNOHANG) == child)
            status = found;
    }
    if (!status)
        return std::nullopt;
    // The abbreviation lacks the "SIG": an abort reads "killed by ABRT".
    if (WIFSIGNALED(*status))
        return fmt::format("killed by {}", sigabbrev_np(WTERMSIG(*status)) ? sigabbrev_np(WTERMSIG(*status)) : "?");
    return fmt::format("exited with status {}", WEXITSTATUS(*status));
}

bool GameProcess::endedCleanly() {
    // ending() must come first, as it fills in the status that the rest reads.
    return ending() && WIFEXITED(*status) && WEXITSTATUS(*status) == 0;
}

std::vector<std::string> GameProcess::takeFaults() {
    const std::scoped_lock locked(lock);
    return std::exchange(faults, {});
}

std::vector<std::string> GameProcess::recentLines() const {
    const std::scoped_lock locked(lock);
    return {recent.begin(), recent.end()};
}

std::chrono::milliseconds GameProcess::mainThreadTime() const {
    // The main thread's id equals the process id. If the file cannot be read, the result is zero.
    std::ifstream stat(fmt::format("/proc/{}/task/{}/stat", child, child));
    std::string text;
    std::getline(stat, text);
    // The fields after the name in parentheses; utime and stime are the 14th and 15th of the line.
    const std::size_t close = text.rfind(')');
    if (close == std::string::npos)
        return {};
    // Skips the parenthesis and the space, so the first field read is the 3rd of the line, where
    // the count starts.
    std::istringstream fields(text.substr(close + 2));
    std::string field;
    long long ticks = 0;
    for (int i = 3; i <= 15 && fields >> field; ++i)
        if (i >= 14)
            ticks += std::stoll(field);
    return std::chrono::milliseconds(ticks * 1000 / sysconf(_SC_CLK_TCK));
}

void GameProcess::kill(int signal) {
    // After reaping, the system may give the same id to another process, which must not get the
    // signal.
    if (!status)
        ::kill(child, signal);
}

// Until the output ends, or the program has ended and nothing more comes: a program that it started may hold the
// output open for long after it.
void GameProcess::readOutput(int pipe) {
    std::string pending;
    std::array<char, 4096> buffer{};
    for (;;) {
        pollfd waiting{.fd = pipe, .events = POLLIN, .revents = 0};
        if (poll(&waiting, 1, 100) <= 0) {
            if (stopReading)
                break;
            continue;
        }
        const ssize_t got = read(pipe, buffer.data(), buffer.size());
        if (got <= 0)
            break;
        pending.append(buffer.data(), std::size_t(got));
        // Passes on whole lines only: from "ab\ncd" it logs "ab" and keeps "cd" until its newline
        // comes.
        for (std::size_t end = 0; (end = pending.find('\n')) != std::string::npos; pending.erase(0, end + 1)) {
            std::string line = pending.substr(0, end);
            const std::scoped_lock locked(lock);
            log << line << '\n';
            log.flush();
            if (tellsOfAFault(line))
                faults.push_back(line);
            recent.push_back(std::move(line));
            if (recent.size() > RECENT_LINES)
                recent.pop_front();
        }
    }
    close(pipe);
}

} // namespace lw
