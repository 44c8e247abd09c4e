#include "engine/core/fatal_signals.h"

#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstring>
#include <execinfo.h>
#include <string_view>
#include <sys/syscall.h>
#include <time.h>
#include <unistd.h>

namespace lw::FatalSignals {
namespace {

struct Fatal {
    int signal;
    const char* name;
};

constexpr std::array<Fatal, 5> FATALS{
    {{SIGSEGV, "SIGSEGV"}, {SIGBUS, "SIGBUS"}, {SIGFPE, "SIGFPE"}, {SIGILL, "SIGILL"}, {SIGABRT, "SIGABRT"}}};
bool installed = false;
// The thread that is writing the report, or 0. A fault within the report ends the program at once (with the fatal
// signals held, the system sees to that).
std::atomic<pid_t> reporter{0};
static_assert(std::atomic<pid_t>::is_always_lock_free);
// How long another thread's fatal signal waits for the report before it ends the program itself.
constexpr timespec REPORT_TIME{2, 0};
// A stack overflow leaves no room on the thread's own stack for the report.
std::array<char, 64 * 1024> alternateStack;

// Only calls that are safe in a signal handler from here on: no allocation, no locks, no stdio.
void put(std::string_view text) {
    while (!text.empty()) {
        const ssize_t written = ::write(STDERR_FILENO, text.data(), text.size());
        if (written <= 0)
            return;
        text.remove_prefix(std::size_t(written));
    }
}

void putNumber(std::uintptr_t value, unsigned base) {
    std::array<char, 24> digits{};
    std::size_t start = digits.size();
    do {
        digits[--start] = "0123456789abcdef"[value % base];
        value /= base;
    } while (value != 0 && start > 0);
    if (base == 16)
        put("0x");
    put({digits.data() + start, digits.size() - start});
}

// A second fatal signal, such as the same one sent again to the whole process group, may come to another thread
// while the first thread writes its report: it lets the report end the program, unless the report hangs.
void waitForTheReport() {
    timespec left = REPORT_TIME;
    while (nanosleep(&left, &left) != 0 && errno == EINTR) {
    }
}

// A fatal signal that another process sends, as kill or timeout do, goes to whichever thread the system picks, often
// one of the renderer's, whose stack tells nothing of the game: it is sent on to the main thread, where the game was.
// A fault, and a signal that the program raises itself, as abort() does, stay with the thread that met them.
bool sentOnToTheMainThread(int signal, const siginfo_t* info, pid_t self) {
    const pid_t process = ::getpid();
    if (!info || info->si_code > 0 || info->si_pid == process || self == process)
        return false;
    return ::syscall(SYS_tgkill, process, process, signal) == 0;
}

void report(int signal, siginfo_t* info, void*) {
    const auto self = pid_t(::syscall(SYS_gettid));
    if (sentOnToTheMainThread(signal, info, self))
        return;
    if (pid_t none = 0; !reporter.compare_exchange_strong(none, self)) {
        if (none != self)
            waitForTheReport();
        std::signal(signal, SIG_DFL);
        raise(signal);
        return;
    }
    const char* name = "?";
    for (const Fatal& fatal : FATALS)
        if (fatal.signal == signal)
            name = fatal.name;

    put("error: fatal signal ");
    put(name);
    put(" (");
    putNumber(std::uintptr_t(signal), 10);
    put(")");
    // A fault names the address it could not use; a signal sent by a process or by abort() has none.
    if (info && info->si_code > 0 && signal != SIGABRT) {
        put(" at address ");
        putNumber(reinterpret_cast<std::uintptr_t>(info->si_addr), 16);
    }
    put(" in thread ");
    putNumber(std::uintptr_t(self), 10);
    put("; backtrace:\n");
    std::array<void*, 64> frames{};
    backtrace_symbols_fd(frames.data(), backtrace(frames.data(), int(frames.size())), STDERR_FILENO);

    // Dies of the signal, as it would have.
    std::signal(signal, SIG_DFL);
    raise(signal);
}

} // namespace

void install() {
    if (installed)
        return;
    installed = true;
    // The first call loads the unwinder, which may allocate: done here, not in a handler.
    std::array<void*, 4> warmUp{};
    static_cast<void>(backtrace(warmUp.data(), int(warmUp.size())));

    stack_t stack{};
    stack.ss_sp = alternateStack.data();
    stack.ss_size = alternateStack.size();
    sigaltstack(&stack, nullptr);

    // While one report is written the fatal signals wait, so that a second one, such as the same signal sent to the
    // whole process group, cannot cut it short. The raise that ends the report takes effect as the handler returns.
    struct sigaction action {};
    action.sa_sigaction = report;
    action.sa_flags = SA_SIGINFO | SA_ONSTACK;
    sigemptyset(&action.sa_mask);
    for (const Fatal& fatal : FATALS)
        sigaddset(&action.sa_mask, fatal.signal);
    for (const Fatal& fatal : FATALS)
        sigaction(fatal.signal, &action, nullptr);
}

} // namespace lw::FatalSignals
