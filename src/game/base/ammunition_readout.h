#pragma once

#include "game/control/run_state.h"

#include <fmt/format.h>

#include <optional>
#include <string>

namespace lw {

enum class AmmunitionLevel { Empty, Critical, Enough };

// What the read-out above a gun says; nothing at a critical level, when it keeps its last figure.
[[nodiscard]] inline std::optional<std::string> ammunitionReadout(AmmunitionLevel level, float percentage) {
    if (RunState::isTutorialMode)
        return "[ 51 % ]";
    if (level == AmmunitionLevel::Critical)
        return std::nullopt;
    return level == AmmunitionLevel::Empty ? "[ EMPTY ]" : fmt::format("[ {} % ]", roundToInt(percentage));
}

} // namespace lw
