/*
 * Models an alien as a jointed mesh and hangs it, with an animator and a hidden set of plating, on
 * a parent object. The helpers draw one body part each in the alien's own coordinates, with +z to
 * the front, and buildAlien nests them in joints under the thorax. Both castes go through the same
 * helpers, and a Look carries their colours and the choice of queen's parts. The joint names are a
 * contract with the poses in alien_animations.cpp, so renaming one means changing both.
 */
#include "content/models/alien.h"

#include "content/models/palette.h"
#include "engine/animation/animator.h"
#include "engine/graphics/model.h"

namespace lw {
namespace {

using namespace Paint;

// The thorax turns about this point. The plating is drawn in the same coordinates as the body but
// hangs from the thorax, so addAlienFigure shifts it back by this amount.
constexpr Vec3 BODY_PIVOT{0, 1.7f, 0};
constexpr Color QUEEN_GLOW = Color::hex(0xd8409f);

// The flag changes shape as well as colour: it adds the crest and the glowing sacs, and it swells
// the abdomen.
struct Look {
    Color shell;
    Color seam;
    bool isQueen;
};

// A shield of shell that slopes up to a ridge at its back, with the light of the body showing under the ridge.
void tergite(MeshBuilder& b, const Look& look, Vec3 centre, float width, float length) {
    b.color(look.shell.shaded(1.25f)).taperedBox(centre, {width, 0.7f, length}, {0.45f, 0.7f}, {0, -0.3f * length});
    // Slightly wider than the shield and set further back, so that the glow sticks out behind it.
    // With a length of 1.2 the shield ends 0.6 behind its centre, and the light reaches about 0.9.
    b.glow(look.seam).taperedBox(centre + Vec3(0, 0.05f, -0.55f * length), {width * 1.08f, 0.8f, 0.5f}, {0.55f, 0.9f});
}

// A flat spade, split by a burning seam, with a pair of shears beneath it.
void head(MeshBuilder& b, const Look& look) {
    b.color(look.shell.shaded(1.15f))
        .extrudeY({{0, 3.7f}, {0.75f, 3.1f}, {1.25f, 1.5f}, {0, 1.2f}, {-1.25f, 1.5f}, {-0.75f, 3.1f}}, 1.45f, 2.05f,
                  0.7f);
    b.glow(look.seam).beam({0, 2.1f, 1.5f}, {0, 2, 3.3f}, {0.6f, 0.25f}, {0.15f, 0.2f});
    if (look.isQueen)
        for (const float fan : {-1.0f, -0.5f, 0.0f, 0.5f, 1.0f}) {
            // Five spines fan out, the middle one highest: its tip is at 4.1, and the outermost
            // tips are at 3.2. Shell covers the first 70% of each, and the rest glows.
            const Vec3 root{fan * 0.8f, 1.9f, 1.9f}, tip{fan * 2, 4.1f - std::abs(fan) * 0.9f, 0.7f};
            b.color(look.shell)
                .limb(root, lerp(root, tip, 0.7f), 0.32f, 0.16f, 3)
                .glow(look.seam)
                .cone(lerp(root, tip, 0.7f), tip, 0.16f, 3);
        }
    b.mirrored([&] {
        if (!b.isCoarse())
            b.glow(look.seam.shaded(1.3f)).beam({0.95f, 1.75f, 2.3f}, {0.68f, 1.72f, 3.05f}, {0.16f, 0.16f});
        // The joint is made in the coarse mesh too, only without a shape, so that a pose finds the
        // same joints at both levels of detail.
        b.joint("jaw", {0.6f, 1.4f, 2.7f}, [&] {
            if (!b.isCoarse())
                b.color(PLATING.shaded(0.7f))
                    .tube({{{0.6f, 1.4f, 2.6f}, 0.24f}, {{1, 1.25f, 3.6f}, 0.18f}, {{0.3f, 1.2f, 4.4f}, 0.02f}}, 3);
        });
    });
}

void abdomen(MeshBuilder& b, const Look& look) {
    // Also stretches the abdomen: its tail end lies at z -3.7 for a runner and at about -5 for a
    // queen.
    const float girth = look.isQueen ? 1.35f : 1;
    b.color(look.shell)
        .hull({{{0, 1.7f, -0.9f}, {1.2f, 0.9f}},
               {{0, 1.9f, -2}, Vec2(2.1f, 1.4f) * girth},
               {{0, 2.3f, -3.7f * girth}, {0.3f, 0.3f}}},
              0.8f);
    tergite(b, look, {0, 2.3f + girth * 0.2f, -1.9f}, 1.9f * girth, 1.2f);
    if (look.isQueen)
        b.mirrored([&] { b.glow(look.seam, 0.8f).ellipsoid({0.85f, 1.9f, -2.9f}, {0.5f, 0.5f, 0.9f}, 5); });
}

// The knees stand higher than the back. `splay` is how far forward the foot falls.
void leg(MeshBuilder& b, const Look& look, std::string_view name, float z, float splay) {
    // The foreleg, with z 1 and splay 2.1, has its foot at z 3.1; the hind leg mirrors that
    // backwards, from -0.7 to -2.8.
    const Vec3 hip{0.8f, 1.6f, z}, knee{2.1f, 2.8f, z + splay * 0.45f}, foot{3.1f, 0, z + splay};
    b.joint(name, hip, [&] {
        b.color(look.shell).limb(hip, knee, 0.38f, 0.28f, 3);
        if (!b.isCoarse())
            b.glow(look.seam).cone(knee, knee + Vec3(0.15f, 0.6f, -0.2f), 0.2f, 3);
        // The shin is nested in the leg's joint, so lifting the leg carries it along. For "fore"
        // the name becomes "foreShin", which the poses address with a side added.
        b.joint(std::string(name) + "Shin", knee, [&] {
            b.glow(look.seam.shaded(0.7f), 0.45f).fadeTo(look.shell, knee, foot).cone(knee, foot, 0.36f, 3);
        });
    });
}

void buildAlien(MeshBuilder& b, const Look& look) {
    b.joint("thorax", BODY_PIVOT, [&] {
        b.color(look.shell)
            .hull({{{0, 1.6f, -1.1f}, {1.4f, 0.9f}}, {{0, 1.7f, 0.3f}, {2.2f, 1.3f}}, {{0, 1.7f, 1.6f}, {1.4f, 0.8f}}},
                  0.8f);
        tergite(b, look, {0, 2.45f, 0.75f}, 2.2f, 1.1f);
        tergite(b, look, {0, 2.4f, -0.45f}, 1.9f, 1);
        b.joint("head", {0, 1.7f, 1.4f}, [&] { head(b, look); });
        b.joint("abdomen", {0, 1.7f, -1}, [&] { abdomen(b, look); });
        b.mirrored([&] {
            leg(b, look, "fore", 1, 2.1f);
            leg(b, look, "middle", 0.1f, 0);
            leg(b, look, "hind", -0.7f, -2.1f);
        });
    });
}

void buildPlating(MeshBuilder& b) {
    b.color(PLATING).taperedBox({0, 2.75f, 0.8f}, {2.9f, 0.8f, 1.3f}, {0.4f, 0.7f}, {0, -0.3f});
    b.taperedBox({0, 2.7f, -0.5f}, {2.6f, 0.8f, 1.1f}, {0.4f, 0.7f}, {0, -0.3f});
    b.mirrored([&] {
        b.cone({1, 2.5f, 1}, {2, 3.1f, 2.2f}, 0.45f, 3).cone({0.4f, 3, -0.4f}, {0.8f, 4, -1.5f}, 0.35f, 3);
    });
}

} // namespace

AlienFigure addAlienFigure(SceneObject& parent, Caste caste) {
    // The castes need different cache names, because their meshes differ in shape and not only in
    // colour.
    const MeshPtr mesh = caste == Caste::Queen ? cachedMesh("queen",
                                                            [](MeshBuilder& b) {
                                                                buildAlien(b, {Color::hex(0x523c58), QUEEN_GLOW, true});
                                                            })
                                               : cachedMesh("alien", [](MeshBuilder& b) {
                                                     buildAlien(b, {CHITIN, VIOLET, false});
                                                 });
    SceneObject& model = addModel(parent, "rig_Hips", mesh).object();
    // Hung on the thorax, so that it follows the body through each animation even though it is a
    // mesh of its own.
    SceneObject& plating =
        addModel(*model.find("thorax"), "plating", cachedMesh("alien plating", buildPlating), -BODY_PIVOT)
            .object()
            .hide();
    return {model, model.add<Animator>(alienAnimations(caste), "idle1"), plating};
}

} // namespace lw
