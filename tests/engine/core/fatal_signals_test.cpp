#include "engine/core/fatal_signals.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>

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

} // namespace
} // namespace lw
