#pragma once

#include "engine/ui/icon.h"

#include <string>
#include <vector>

namespace lw {

struct Tip {
    Icon icon;
    std::string title;
    std::string text;
};

// What a newcomer needs first comes first.
[[nodiscard]] std::vector<Tip> allTips();

} // namespace lw
