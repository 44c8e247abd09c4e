#pragma once

#include <fmt/format.h>

#include <string_view>

// The log goes to standard error. The error level is for real failures: one fails a test or a driver run.
namespace lw::Log {

enum class Level { Trace, Info, Warning, Error };

// Lines below this level are dropped. Info to begin with.
void setLevel(Level lowest);
void write(Level level, std::string_view message);
// Errors logged since the program started.
[[nodiscard]] int errorCount();

template <class... Args>
void trace(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::Trace, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void info(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void warning(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void error(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

} // namespace lw::Log
