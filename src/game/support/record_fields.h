#pragma once

#include "engine/scene/scene_object.h"

// Save records keep a place as separate numbers, under the same names in each.
namespace lw {

template <class Record>
void storePosition(Record& record, Vec3 position) {
    record.positionX = position.x;
    record.positionY = position.y;
    record.positionZ = position.z;
}

// Euler angles, or the x, y and z parts of a quaternion.
template <class Record, class Rotation>
void storeRotation(Record& record, Rotation rotation) {
    record.rotationX = rotation.x;
    record.rotationY = rotation.y;
    record.rotationZ = rotation.z;
}

// For a record that holds three parts of a quaternion. The object keeps its own fourth.
template <class Record>
void placeAsRecorded(SceneObject& object, const Record& record) {
    object.setPosition({record.positionX, record.positionY, record.positionZ});
    object.setRotation(Quat(object.rotation().w, record.rotationX, record.rotationY, record.rotationZ));
}

} // namespace lw
