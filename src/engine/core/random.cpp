/*
 * Keeps two separate random streams, one for play and one for decoration, so that extra decorative
 * draws never shift the numbers that the game's logic gets. Every draw ends in next(), which
 * advances one 64-bit state and scrambles a copy of it.
 */
#include "engine/core/random.h"

#include "engine/core/class_wide.h"

namespace lw {

namespace {

constinit Random playGenerator(1);
LW_CLASS_WIDE(playGenerator);
constinit Random decorationGenerator(2);
LW_CLASS_WIDE(decorationGenerator);

} // namespace

Random& Random::play() {
    return playGenerator;
}

Random& Random::decoration() {
    return decorationGenerator;
}

void Random::seedAll(std::uint64_t seed) {
    Random seeds(seed);
    play() = Random(seeds.next());
    decoration() = Random(seeds.next());
}

std::uint64_t Random::next() {
    std::uint64_t bits = state += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return bits ^ (bits >> 31);
}

// The top 24 bits fit a float exactly, and dividing by 2^24 - 1 makes the largest of them give
// exactly 1.
float Random::value() {
    return static_cast<float>(next() >> 40) / static_cast<float>((1 << 24) - 1);
}

float Random::range(float min, float max) {
    return lerp(min, max, value());
}

int Random::rangeInt(int min, int end) {
    return end <= min ? min : min + static_cast<int>(next() % static_cast<std::uint64_t>(end - min));
}

// Points in the square's corners are thrown away and drawn again, so one call may advance the
// generator several times.
Vec2 Random::insideUnitCircle() {
    for (;;) {
        const Vec2 point{range(-1, 1), range(-1, 1)};
        if (dot(point, point) <= 1)
            return point;
    }
}

Vec3 Random::insideUnitSphere() {
    for (;;) {
        const Vec3 point{range(-1, 1), range(-1, 1), range(-1, 1)};
        if (dot(point, point) <= 1)
            return point;
    }
}

Vec3 Random::onUnitSphere() {
    for (;;) {
        const Vec3 direction = normalized(insideUnitSphere());
        if (direction != ORIGIN)
            return direction;
    }
}

} // namespace lw
