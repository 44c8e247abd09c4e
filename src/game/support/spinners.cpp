/*
 * Turns an object by its speed times the frame time about the first axis chosen, forward before
 * right before up.
 */
#include "game/support/spinners.h"

namespace lw {

void Spinner::spin() {
    const Vec3 axis = dirForward ? WORLD_FORWARD : dirRight ? WORLD_RIGHT : dirUp ? WORLD_UP : ORIGIN;
    object().turnBy(axis * (rotationSpeed * Time::frameTime()));
}

void rotateObject::frame() {
    rotationSpeed = moveTowards(rotationSpeed, maxSpeed, Time::frameTime() * speedIncrement);
    spin();
}

} // namespace lw
