/*
 * Makes repeatable noise by hashing the corners of a square lattice and blending between them.
 * fractalNoise() adds up octaves of smoothNoise(), and nothing is stored, so equal arguments give
 * equal results.
 */
#include "content/models/noise.h"

namespace lw {
namespace {

float latticeValue(int x, int y, int seed) {
    std::uint32_t bits =
        std::uint32_t(x) * 0x8da6b343u ^ std::uint32_t(y) * 0xd8163841u ^ std::uint32_t(seed) * 0xcb1ab31fu;
    bits = (bits ^ bits >> 15) * 0x2c1b3c6du;
    bits = (bits ^ bits >> 13) * 0x297a2d39u;
    // The top 24 bits, which a float holds exactly, are brought into the range from -1 to just
    // under 1.
    return float(bits >> 8) / (1 << 23) - 1;
}

} // namespace

float smoothNoise(Vec2 point, float wavelength, int seed) {
    // Turned, so that the lattice does not line up with the terrain's.
    const Vec2 place = Vec2(0.8f * point.x + 0.6f * point.y, 0.8f * point.y - 0.6f * point.x) / wavelength;
    const Vec2 cell = glm::floor(place), within = place - cell;
    const Vec2 weight = within * within * (3.0f - 2.0f * within);
    const int x = int(cell.x), y = int(cell.y);
    return glm::mix(glm::mix(latticeValue(x, y, seed), latticeValue(x + 1, y, seed), weight.x),
                    glm::mix(latticeValue(x, y + 1, seed), latticeValue(x + 1, y + 1, seed), weight.x), weight.y);
}

float fractalNoise(Vec2 point, float wavelength, int octaves, int seed) {
    float sum = 0, total = 0, amplitude = 1;
    for (int octave = 0; octave < octaves; ++octave) {
        sum += amplitude * smoothNoise(point, wavelength, seed + octave * 101);
        total += amplitude;
        amplitude *= 0.5f;
        wavelength *= 0.47f;
    }
    // Keeps the sum within -1 to 1: three octaves weigh 1 + 0.5 + 0.25 = 1.75. Without octaves
    // this is 0 / 0, so ask for at least one.
    return sum / total;
}

} // namespace lw
