#pragma once

#include "engine/scene/scene_object.h"

#include <array>
#include <string_view>

namespace lw {

// A marine's body, six units tall and facing +z, with all that it can carry and wear but no behaviour. Its hands keep
// to whatever they hold. The rifle is shown to begin with, and everything else hidden.
//
// The animator's states are "idle1", "idle_crouching", "idleWithTracker", "walking", "running1", "runningWithTracker",
// "aiming", "attack1", "attack_crouching", "blocking", "blocking_crouching", "death1", "death_crouching" and
// "death_instant", with the transitions of marine_animations.cpp.
struct MarineFigure {
    // A chest that looks at a point, and is then turned by these Euler angles, has its weapon trained on that point.
    static const Vec3 CHEST_AIM_OFFSET;

    Ref<SceneObject> body;
    Ref<Animator> animator;
    Ref<SceneObject> chest;
    Ref<SceneObject> head;

    Ref<SceneObject> pulseRifle;
    Ref<SceneObject> flameThrower;
    Ref<SceneObject> handHeldScanner;
    Ref<SceneObject> armourMedium;
    Ref<SceneObject> armourHeavy;
    // Left arm, right arm, left thigh and right thigh.
    std::array<Ref<SceneObject>, 4> heavyPads;

    // Each of these plays while it is shown.
    Ref<SceneObject> muzzleFlash;
    Ref<SceneObject> flame;

    // Bare points, each looking along +z: the flame's source, the lamp's lens, the helmet's camera and the middle of
    // the scanner's screen.
    Ref<SceneObject> nozzle;
    Ref<SceneObject> lamp;
    Ref<SceneObject> helmetCamera;
    Ref<SceneObject> scannerScreen;
};

// On a new child named "body", on the parent's layer.
MarineFigure addMarineFigure(SceneObject& parent, std::string_view firstState = "idle1");

// A new child whose own children are placed in the units of rig_poses.h: one at `rigPosition` is at `position` in the
// parent's space.
SceneObject& addRigMount(SceneObject& parent, std::string name, Vec3 position, Vec3 rigPosition);

} // namespace lw
