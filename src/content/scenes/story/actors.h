#pragma once

#include "engine/scene/scene_object.h"

#include <string>

// The figures of the cut-scenes that are set on the ground: marines, aliens and miners that act out their parts with
// the game's own models and no game behind them.
namespace lw {

class DummyMarineScript;
class DummyMarineFiringScript;
class DummyAlienScript;
class DummyAlienRunningScript;
class MarineScriptSimplified;

// A bare point on the ground, as something to run to or to look at.
SceneObject& addMark(std::string name, Vec3 at, float above = 0);

// Runs to its goal and idles there. A marine whose goal is where he stands just idles.
DummyMarineScript& addRunningMarine(std::string name, Vec3 from, SceneObject& goal, bool hasLampOn = true);
// Holds its ground and fires at the target for as long as it is shown.
DummyMarineFiringScript& addRearguard(std::string name, Vec3 at, SceneObject& target, bool crouching);
// Stands at ease, facing `lookingAt`, its chest turned to `lookingAt`. An officer wears the heavier vest.
MarineScriptSimplified& addSpeakingMarine(std::string name, Vec3 at, Vec3 lookingAt, bool isOfficer = false);
// A miner at ease, facing `lookingAt`.
SceneObject& addSpeakingMiner(std::string name, Vec3 at, Vec3 lookingAt);

DummyAlienScript& addLurkingAlien(Vec3 at, float yaw);
DummyAlienRunningScript& addChargingAlien(Vec3 at, SceneObject& victim, float speed);

} // namespace lw
