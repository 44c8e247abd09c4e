#pragma once

#include "engine/core/math.h"

#include <LinearMath/btQuaternion.h>
#include <LinearMath/btVector3.h>

// For this folder's source files only: Bullet stays out of the engine's public headers.
namespace lw {

inline btVector3 toBullet(Vec3 vector) {
    return {vector.x, vector.y, vector.z};
}

inline btQuaternion toBullet(Quat rotation) {
    return {rotation.x, rotation.y, rotation.z, rotation.w};
}

inline Vec3 fromBullet(const btVector3& vector) {
    return {vector.x(), vector.y(), vector.z()};
}

} // namespace lw
