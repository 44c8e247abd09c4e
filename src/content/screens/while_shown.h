#pragma once

#include "content/screens/kit.h"

namespace lw::Kit {

// Runs `refresh` at the end of every frame in which the object is active.
void whileShown(Parent object, Action refresh);
// Keeps a text current in the same way.
Text& keepCurrent(Text& text, std::function<std::string()> words);
// Keeps a control of the console that belongs to no window beside whichever of the player's windows would cover it
// at its place `home`, as near its place as it can be; where no place beside them is free it waits above the
// screen until there is.
void makesWayForOpened(SceneObject& object, Place home);
// Keeps a control of the console that belongs to no window, and whose showing is another's business, out of sight
// for as long as one of the player's windows lies over its place: it waits above the screen.
void hidesUnderOpened(SceneObject& object);
// Hides `covered` for as long as `cover`, drawn in its place, is active, so that nothing is left under it.
void standsInFor(Parent cover, SceneObject& covered);

} // namespace lw::Kit
