/*
 * Prints each message that reaches the threshold to standard error as one "level: message" line,
 * and counts errors for errorCount.
 */
#include "engine/core/log.h"

#include "engine/core/class_wide.h"

#include <array>
#include <cstdio>

namespace lw::Log {
namespace {

Level lowestLevel = Level::Info;
LW_CLASS_WIDE(lowestLevel);
int errors = 0;
LW_CLASS_WIDE(errors);

} // namespace

void setLevel(Level lowest) {
    lowestLevel = lowest;
}

void write(Level level, std::string_view message) {
    // Indexed by the value of Level, so the order must match the enum.
    static constexpr std::array NAMES{"trace", "info", "warning", "error"};
    if (level == Level::Error)
        ++errors;
    if (level >= lowestLevel)
        std::fputs(fmt::format("{}: {}\n", NAMES[static_cast<std::size_t>(level)], message).c_str(), stderr);
}

int errorCount() {
    return errors;
}

} // namespace lw::Log
