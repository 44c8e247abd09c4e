/*
 * Builds meshes from recipes and judges them by measured volume, area and closedness instead of by
 * their vertices. The later tests attach meshes to scene objects: joints must carry their pieces
 * along, and dents must stay local, limited and reversible. The measure function serves the
 * solids, the concave caps and the dents alike.
 */
#include "engine/graphics/dentable_mesh.h"
#include "engine/graphics/model.h"
#include "engine/scene/scene_object.h"
#include "support/engine_test.h"

namespace lw {
namespace {

using MeshTest = EngineTest;

// Sums over a mesh's faces. The volume is signed, so a closed surface turned inside out comes out
// negative.
struct Measures {
    float volume = 0;
    float area = 0;
    // The sum of the faces' areas as vectors: zero for a surface that is closed and faces one way.
    Vec3 opening{};
};

// Adds up the tetrahedra between the origin and each face, with a sixth of the triple product as
// volume. For a closed surface the parts outside cancel, so the solid may lie anywhere.
Measures measure(const Mesh& mesh) {
    Measures sum;
    for (const Mesh::Piece& piece : mesh.pieces)
        for (const Mesh::Face& face : piece.faces) {
            const Vec3 first = piece.points[face.corners[0]];
            const Vec3 normal = cross(piece.points[face.corners[1]] - first, piece.points[face.corners[2]] - first);
            sum.volume += dot(first, normal) / 6;
            sum.area += length(normal) / 2;
            sum.opening += normal / 2.0f;
        }
    return sum;
}

// An L of area 3 + 2 = 5 and perimeter 12, with its one inward corner at {1, 1}.
const MeshBuilder::Outline ELL{{0, 0}, {3, 0}, {3, 1}, {1, 1}, {1, 3}, {0, 3}};

TEST_F(MeshTest, SolidsAreClosedAndFaceOutwardsHoweverTheyAreWritten) {
    struct Case {
        const char* name;
        float volume;
        MeshRecipe recipe;
    };
    const Case cases[]{
        {"box", 24,
         [](auto& b) {
             b.box({5, 1, 0}, {2, 3, 4});
         }},
        {"chamfered box", 23.6f,
         [](auto& b) {
             // The chamfer cuts 0.15 * 0.15 / 2 from 36 units of edge, about 0.4 of the 24.
             b.box({}, {2, 3, 4}, 0.15f);
         }},
        {"pyramid", 4,
         [](auto& b) {
             b.taperedBox({}, {2, 3, 2}, {0, 0});
         }},
        {"mirrored", 2, [](auto& b) { b.mirrored([&] {
                                          // Mirroring reverses the winding of a face. Unless it is
                                          // turned back, the image would count as -1 and the two
                                          // boxes would sum to 0.
                                          b.box({3, 0, 0}, {1, 1, 1});
                                      }); }},
        {"downward cylinder", 2 * PI,
         [](auto& b) {
             b.cylinder({0, 2, 0}, {}, 1, 48);
         }},
        {"sphere", 4 * PI / 3,
         [](auto& b) {
             b.sphere({1, 2, 3}, 1, 48);
         }},
        {"dome", 2 * PI / 3,
         [](auto& b) {
             b.dome({}, {1, 1, 1}, 48);
         }},
        {"outline", 10, [](auto& b) { b.extrudeY(ELL, 0, 2); }},
        {"outline backwards", 10,
         [](auto& b) {
             // The same outline in the opposite order must still give a positive volume.
             b.extrudeX({ELL.rbegin(), ELL.rend()}, -1, 1);
         }},
        {"hull", 6,
         [](auto& b) {
             b.hull({{{0, 0, 3}, {2, 2}}, {{}, {2, 2}}}, 1);
         }},
        {"sheets", 0,
         [](auto& b) {
             // Sheets enclose nothing, and their opening is zero because faces turned one way are
             // matched by faces turned the other.
             b.ring({0, 4, 0}, 1, 2, 8, 90).disc({0, 3, 0}, 1).quad({0, 0, 2}, {1, 1});
         }},
    };
    for (const Case& shape : cases) {
        const Measures measures = measure(*makeMesh(shape.recipe));
        // The 2% allows for round shapes built of 48 flat sides; the constant gives the sheets,
        // whose volume is zero, some tolerance too.
        EXPECT_NEAR(measures.volume, shape.volume, shape.volume * 0.02f + 1e-3f) << shape.name;
        EXPECT_TRUE(isNear(measures.opening, ORIGIN)) << shape.name;
    }
}

TEST_F(MeshTest, AConcaveCapStaysInsideItsOutline) {
    MeshBuilder::Outline outline = ELL;
    for (std::size_t start = 0; start < outline.size(); ++start) {
        // Starts the outline at every corner in turn. Triangles that spill over the inward corner
        // could cancel in the signed volume but not in the area: two caps of 5 and a wall of 12 *
        // 1.
        std::ranges::rotate(outline, outline.begin() + 1);
        EXPECT_NEAR(measure(*makeMesh([&](auto& b) { b.extrudeY(outline, 0, 1); })).area, 2 * 5 + 12, 1e-3f);
    }
}

TEST_F(MeshTest, AFiguresPiecesFollowTheirJoints) {
    SceneObject& figure = SceneObject::create("figure", {10, 0, 0});
    const MeshRenderer& model = setModel(
        figure, makeMesh([](MeshBuilder& b) {
            b.joint("hips", {0, 3, 0}, [&] {
                b.mirrored([&] { b.joint("leg", {1, 3, 0}, [&] { b.limb({1, 3, 0}, {1, 0, 0}, 0.3f, 0.3f); }); });
            });
        }));
    const auto foot = [&](int piece, float x) {
        return Vec3(model.jointMatrix(model.mesh->pieces[piece].joint) * Vec4(x, 0, 0, 1));
    };

    // The mirrored leg hangs from {9, 3, 0} in the world. Turned by -90 about X, its foot swings
    // from 3 below the joint to 3 in front of it, while the other foot stays at {11, 0, 0}.
    figure.find("hips/legLeft")->setLocalEulerAngles({-90, 0, 0});
    EXPECT_TRUE(isNear(foot(0, 1), {11, 0, 0}));
    EXPECT_TRUE(isNear(foot(1, -1), {9, 3, 3}));
}

TEST_F(MeshTest, ADentIsLocalLimitedAndCanBeBeatenOut) {
    const MeshPtr shared = makeMesh([](MeshBuilder& b) { b.box({}, {10, 10, 10}); });
    SceneObject& wall = SceneObject::create("wall", {50, 0, 0}).setEulerAngles({0, 90, 0});
    const MeshRenderer& model = addModel(wall, "model", shared);
    auto& dents = wall.addChild("dents").add<DentableMesh>();
    // How far the middle of the side that faces `outwards` has sunk.
    const auto depth = [&](Vec3 outwards) {
        float deepest = 0;
        // Reads the points through model.mesh each time, since denting and repairing can put
        // another mesh there. With no point within 2 of the middle the result is 0.
        for (const Vec3 point : model.mesh->pieces[0].points) {
            const Vec3 offset = wall.toWorld(point) - wall.position();
            if (distance(offset, outwards * 5.0f) < 2)
                deepest = std::max(deepest, 5 - dot(offset, outwards));
        }
        return deepest;
    };

    // The point lies 1 outside the side at x = 55, and the push is given in world space although
    // the wall is turned by 90 degrees.
    dents.deform({56, 0, 0}, {-0.3f, 0, 0});
    EXPECT_NEAR(depth(WORLD_RIGHT), 0.3f, 1e-3f);
    EXPECT_NEAR(depth(-WORLD_RIGHT), 0, 1e-3f);
    // Still closed: the dent has torn no gap between neighbouring faces.
    EXPECT_TRUE(isNear(measure(*model.mesh).opening, ORIGIN));

    // A push of 30 is cut to maxDepth, and repairing by a half leaves half of that.
    dents.deform({56, 0, 0}, {-30, 0, 0});
    dents.repair(0.5f);
    EXPECT_NEAR(depth(WORLD_RIGHT), dents.maxDepth / 2, 1e-3f);

    dents.repair(1);
    // Full repair brings back the shared mesh itself, not an equal copy; its volume of 1000 shows
    // that the dents never touched it.
    EXPECT_EQ(model.mesh, shared);
    EXPECT_NEAR(measure(*shared).volume, 1000, 0.01f);
}

} // namespace
} // namespace lw
