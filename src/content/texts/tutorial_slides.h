#pragma once

#include "engine/ui/icon.h"

#include <string>
#include <vector>

namespace lw {

struct TutorialSlide {
    Icon icon;
    std::string title;
    std::string text;
};

// The tutorial's 24 slides, in order. Those on which the player has the console say what to try.
[[nodiscard]] std::vector<TutorialSlide> allTutorialSlides();

} // namespace lw
