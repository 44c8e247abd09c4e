#pragma once

#include "content/screens/kit.h"

namespace lw::Kit {

// Runs `refresh` at the end of every frame in which the object is active.
void whileShown(Parent object, Action refresh);
// Keeps a text current in the same way.
Text& keepCurrent(Text& text, std::function<std::string()> words);

} // namespace lw::Kit
