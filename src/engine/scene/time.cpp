/*
 * Reads and sets the one clock held by the world, with both setters raising values that are too
 * low to a minimum.
 */
#include "engine/scene/time.h"

#include "engine/scene/world.h"

namespace lw::Time {

float now() {
    return static_cast<float>(world().clock.now);
}

float frameTime() {
    return world().clock.frameTime;
}

float unscaledNow() {
    return static_cast<float>(world().clock.unscaledNow);
}

float unscaledFrameTime() {
    return world().clock.unscaledFrameTime;
}

float scale() {
    return world().clock.scale;
}

void setScale(float scale) {
    // A scale of -1 is stored as 0, so time can stand still but not run backwards.
    world().clock.scale = std::max(scale, 0.0f);
}

std::uint64_t frameCount() {
    return world().clock.frames;
}

std::uint64_t stepCount() {
    return world().clock.steps;
}

int targetFrameRate() {
    return world().clock.targetFrameRate;
}

void setTargetFrameRate(int framesPerSecond) {
    world().clock.targetFrameRate = std::max(framesPerSecond, 1);
}

} // namespace lw::Time
