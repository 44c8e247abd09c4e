#include "engine/core/fatal_signals.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <string>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>

namespace lw {
namespace {

volatile std::uintptr_t unmapped = 0x10;

[[gnu::noinline]] void writeToAddressTen() {
    *reinterpret_cast<volatile int*>(unmapped) = 1;
}

volatile bool deeper = true;

[[gnu::noinline]] int recurseForever(int depth) {
    volatile char room[256];
    room[0] = char(depth);
    return deeper ? recurseForever(depth + 1) + room[0] : 0;
}

// Two fatal signals that arrive together: the first one's report is written whole, and it is the first that kills.
[[gnu::noinline]] void raiseTwoAtOnce() {
    sigset_t both;
    sigemptyset(&both);
    sigaddset(&both, SIGBUS);
    sigaddset(&both, SIGSEGV);
    sigprocmask(SIG_BLOCK, &both, nullptr);
    std::raise(SIGSEGV);
    std::raise(SIGBUS);
    sigprocmask(SIG_UNBLOCK, &both, nullptr);
}

struct Case {
    const char* name;
    void (*die)();
    int signal;
    const char* report;
};

// Each report is followed by frames of this program, which backtrace_symbols_fd names by its file.
const Case CASES[] = {
    {"fault", [] { writeToAddressTen(); }, SIGSEGV, "fatal signal SIGSEGV \\(11\\) at address 0x10 in thread [0-9]+"},
    {"stack overflow", [] { static_cast<void>(recurseForever(0)); }, SIGSEGV,
     "fatal signal SIGSEGV \\(11\\) at address"},
    {"abort", [] { std::abort(); }, SIGABRT, "fatal signal SIGABRT \\(6\\) in thread [0-9]+"},
    {"raised", [] { std::raise(SIGFPE); }, SIGFPE, "fatal signal SIGFPE \\(8\\) in thread"},
    {"bus", [] { std::raise(SIGBUS); }, SIGBUS, "fatal signal SIGBUS \\(7\\) in thread"},
    {"illegal", [] { std::raise(SIGILL); }, SIGILL, "fatal signal SIGILL \\(4\\) in thread"},
    {"two at once", raiseTwoAtOnce, SIGBUS, "fatal signal SIGBUS \\(7\\) in thread"},
};

TEST(FatalSignalsTest, AProcessThatDiesOfASignalSaysWhichAndWhereFirst) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    for (const Case& each : CASES) {
        SCOPED_TRACE(each.name);
        EXPECT_EXIT(
            {
                FatalSignals::install();
                FatalSignals::install();
                each.die();
            },
            testing::KilledBySignal(each.signal),
            std::string("error: ") + each.report + "[^;\n]*; backtrace:\n[^\n]*longwatch-engine-tests");
    }
}

// The process that the signal is sent to: its main thread holds the signal back, so that the system gives it to the
// other thread, and takes it once that thread has had time to send it on.
[[noreturn]] void holdASignalThatAnotherProcessSends(int errorOutput) {
    dup2(errorOutput, STDERR_FILENO);
    FatalSignals::install();
    sigset_t segv;
    sigemptyset(&segv);
    sigaddset(&segv, SIGSEGV);
    std::thread other([&segv] {
        pthread_sigmask(SIG_UNBLOCK, &segv, nullptr);
        for (;;)
            pause();
    });
    pthread_sigmask(SIG_BLOCK, &segv, nullptr);
    const pid_t self = getpid();
    if (fork() == 0) {
        kill(self, SIGSEGV);
        _exit(0);
    }
    wait(nullptr);
    usleep(200'000);
    pthread_sigmask(SIG_UNBLOCK, &segv, nullptr);
    for (;;)
        pause();
}

// Whichever thread the system gives it to, a fatal signal from another process is reported by the main thread.
bool theMainThreadReportsASignalFromOutside() {
    int output[2];
    if (pipe(output) != 0)
        return false;
    const pid_t target = fork();
    if (target == 0) {
        close(output[0]);
        holdASignalThatAnotherProcessSends(output[1]);
    }
    close(output[1]);
    std::string report;
    char buffer[4096];
    for (ssize_t got; (got = read(output[0], buffer, sizeof buffer)) > 0;)
        report.append(buffer, std::size_t(got));
    int status = 0;
    waitpid(target, &status, 0);
    std::fprintf(stderr, "%s", report.c_str());
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGSEGV &&
           report.find("in thread " + std::to_string(target) + ";") != std::string::npos;
}

TEST(FatalSignalsTest, ASignalFromAnotherProcessIsReportedByTheMainThread) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // In a process of its own, which has no other threads that a fork could leave holding a lock.
    EXPECT_EXIT(std::exit(theMainThreadReportsASignalFromOutside() ? 0 : 1), testing::ExitedWithCode(0), "");
}

} // namespace
} // namespace lw
