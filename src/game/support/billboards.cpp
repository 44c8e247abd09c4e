/*
 * Each call of frame() rewrites the object's angles, replacing just the axes whose flag is set.
 */
#include "game/support/billboards.h"

namespace lw {

void fixAxisRotation::frame() {
    const Vec3 angles = object().eulerAngles();
    object().setEulerAngles({fixX ? rotX : angles.x, fixY ? rotY : angles.y, fixZ ? rotZ : angles.z});
}

} // namespace lw
