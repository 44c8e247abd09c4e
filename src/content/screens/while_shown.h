#pragma once

#include "content/screens/kit.h"

namespace lw::Kit {

// Runs `refresh` at the end of every frame in which the object is active.
void whileShown(Parent object, Action refresh);
// Keeps a text current in the same way.
Text& keepCurrent(Text& text, std::function<std::string()> words);
// Hides `covered` for as long as `cover`, drawn in its place, is active, so that nothing is left under it.
void standsInFor(Parent cover, SceneObject& covered);

} // namespace lw::Kit
