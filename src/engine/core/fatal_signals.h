#pragma once

// A program that has installed this report writes one line for a fatal signal, SIGSEGV, SIGBUS, SIGFPE, SIGILL or
// SIGABRT, to standard error, where the log goes, and a backtrace after it, and then dies of that signal as it would
// have: so that a crash says which it was, and where, even when nothing else is logged.
//
//     error: fatal signal SIGSEGV (11) at address 0x10 in thread 4242; backtrace:
//     build/longwatch(+0x1a2b3c)[0x55d0c0a2b3c]
//     ...
namespace lw::FatalSignals {

// Replaces whatever handled those signals before, a sanitizer's handler too. Safe to call more than once.
void install();

} // namespace lw::FatalSignals
