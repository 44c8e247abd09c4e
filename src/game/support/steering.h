#pragma once

#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"

namespace lw {

// One step of turning an object's forward axis towards a point, which leaves it without roll.
inline void turnTowards(SceneObject& object, Vec3 point, float radiansPerSecond) {
    const float maxTurn = degrees(radiansPerSecond * Time::frameTime());
    object.lookAlong(rotateTowards(object.forward(), point - object.position(), maxTurn));
}

// Leaves an object only its turn about the vertical axis.
inline void keepLevel(SceneObject& object) {
    const Quat rotation = object.rotation();
    object.setRotation(Quat(rotation.w, 0, rotation.y, 0));
}

} // namespace lw
