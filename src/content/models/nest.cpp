/*
 * Builds the nest in pieces: a stump with roots, a glowing heart, and numbered plates with a
 * membrane behind each. plateOf() turns a number into a tier and a direction, and the plate, its
 * membrane and its position all go through it, so the three agree. A membrane is the same scale as
 * its plate, but further in and wider, so its glow fills the gaps between plates.
 */
#include "content/models/nest.h"

#include "content/models/palette.h"
#include "engine/core/random.h"
#include "engine/graphics/model.h"

#include <fmt/format.h>

namespace lw::Models {
namespace {

using namespace Paint;

constexpr Color SHELL = Color::hex(0x3b3550);

struct Tier {
    int plates;
    float bottom, top;
    float radius;
};

// Each tier grows out of the one below, like the scales of a cone.
constexpr Tier TIERS[] = {
    {4, 62, NEST_HEIGHT, 3.2f}, {6, 53, 70, 5.8f}, {7, 43, 61, 8.2f}, {8, 33, 51, 10.4f}, {8, 20, 41, 13}};

struct Plate {
    Tier tier;
    float yaw;
};

Plate plateOf(int number) {
    // Number 12 passes the tiers of 4 and 6 and is left as plate 2 of the tier of 7. The step
    // round the tier must share no factor with its count, or plates would land on each other: a
    // step of 3 among 6 would reach two places, so that tier uses 5. From 33 on, the loop runs out
    // and throws.
    for (const Tier& tier : TIERS) {
        if (number < tier.plates)
            // In threes, so that neighbours do not fall one after the other.
            return {tier,
                    360.0f / float(tier.plates) * float(number * (tier.plates % 3 == 0 ? 5 : 3)) + tier.bottom * 7};
        number -= tier.plates;
    }
    throw std::out_of_range("a nest has no such plate");
}

// A leaf shape: broad and thick at the middle of its height, and running out to a point that curls outwards.
void buildScale(MeshBuilder& b, const Plate& plate, float inset, float widthShare) {
    const Tier& tier = plate.tier;
    // Half of a plate's share of the circumference. A widthShare of 0.92 leaves gaps between
    // neighbours, and 1.08 makes them overlap.
    const float halfWidth = PI * tier.radius / float(tier.plates) * widthShare, radius = tier.radius - inset;
    const auto section = [&](float share, float out, float width, float ridge) {
        const float y = lerp(tier.bottom, tier.top, share), z = radius * out;
        return MeshBuilder::Ring{
            {-halfWidth * width, y, z - 0.8f}, {0, y, z + ridge}, {halfWidth * width, y, z - 0.8f}};
    };
    b.at(ORIGIN, {0, plate.yaw, 0}, [&] {
        // The inset also lowers the tip: a membrane, at 1.2, stops at 0.88 of the height, short of
        // its plate's point.
        b.loft(
            {section(0, 0.9f, 0.75f, 0.6f), section(0.45f, 1, 1, 1.7f), section(1 - inset * 0.1f, 0.92f, 0.04f, 0.1f)});
    });
}

void buildRoot(MeshBuilder& b, Random& random) {
    const float reach = random.range(30, 46), bend = random.range(-9, 9);
    const Vec3 elbow{bend * 0.4f, NEST_GROUND + 11, reach * 0.5f};
    b.color(SHELL.shaded(0.8f))
        .tube({{{0, NEST_GROUND + 8, 7}, 4.2f},
               {elbow, 2.8f},
               {{bend, NEST_GROUND + 6, reach * 0.8f}, 1.9f},
               {{bend * 1.6f, NEST_GROUND - 3, reach}, 0.8f}});
    b.color(SHELL).cone(elbow, elbow + Vec3(0, random.range(7, 13), 4), 1.5f, 4);
}

} // namespace

MeshPtr nestStump() {
    return cachedMesh("nest stump", [](MeshBuilder& b) {
        // A fixed seed gives the same stump each time. Roots and spikes draw from this one
        // sequence, so an added or moved draw changes everything drawn after it.
        Random random(8);
        b.grain(0.1f)
            .color(SHELL.shaded(0.6f))
            .lathe(ORIGIN,
                   {{6, 0}, {22, NEST_GROUND - 2}, {14, NEST_GROUND + 8}, {9, NEST_GROUND + 13}, {5, NEST_GROUND + 9}},
                   9);
        b.around(7, [&] { buildRoot(b, random); });
        b.around(5, [&] {
            b.color(SOOT).cone({0, NEST_GROUND + 8, 6.5f}, {1, NEST_GROUND + random.range(18, 29), 4.5f}, 2.4f, 4);
        });
    });
}

MeshPtr nestHeart() {
    return cachedMesh("nest heart", [](MeshBuilder& b) {
        b.grain(0.22f)
            .glow(VIOLET, 0.9f)
            .lathe(ORIGIN, {{4, 30}, {7.4f, 39}, {4.4f, 47}, {5, 53}, {2.4f, 60}, {2.4f, 66}, {0.3f, 75}}, 7);
        // The egg sacs between the roots.
        b.around(7, [&] {
            // Seven roots are about 51 degrees apart, so 26 puts each sac midway between two.
            b.at(ORIGIN, {0, 26, 0}, [&] { b.ellipsoid({0, NEST_GROUND + 5.5f, 18}, {2.2f, 3.4f, 2.2f}, 6); });
        });
    });
}

MeshPtr nestPlate(int number) {
    return cachedMesh(fmt::format("nest plate {}", number), [=](MeshBuilder& b) {
        const Plate plate = plateOf(number);
        b.grain(0.1f)
            .color(SHELL.shaded(0.8f))
            .fadeTo(Color::hex(0x7d7092), {0, plate.tier.bottom, 0}, {0, plate.tier.top, 0});
        buildScale(b, plate, 0, 0.92f);
    });
}

MeshPtr nestMembrane(int number) {
    return cachedMesh(fmt::format("nest membrane {}", number),
                      [=](MeshBuilder& b) { buildScale(b.glow(VIOLET, 0.8f), plateOf(number), 1.2f, 1.08f); });
}

Vec3 nestPlatePosition(int number) {
    const Plate plate = plateOf(number);
    // Half way up the plate and 1 outside its tier's radius: for a plate of the second tier, 61.5
    // high and 6.8 from the axis.
    return euler(0, plate.yaw, 0) * Vec3(0, (plate.tier.bottom + plate.tier.top) / 2, plate.tier.radius + 1);
}

} // namespace lw::Models
