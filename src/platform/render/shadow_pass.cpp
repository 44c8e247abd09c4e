#include "platform/render/shadow_pass.h"

#include "engine/graphics/quality.h"

namespace lw {
namespace {

constexpr std::array<int, 4> MAP_SIDES{1024, 1536, 2048, 4096};
// Above and below the patch.
constexpr float HEIGHT_RANGE = 400;
// The sine of the lowest that the sun may stand, which bounds the length of a shadow.
constexpr float LOWEST_SUN = 0.25f;
// A piece must cover more than a texel to leave a shadow worth its triangles.
constexpr float DETAIL_PER_TEXEL = 0.5f;

constexpr std::string_view VERTEX_SHADER = R"(
layout(location = 0) in vec3 position;
uniform mat4 worldToMap;
void main() { gl_Position = worldToMap * vec4(position, 1); })";

Mat4 projectionOnto(const GroundPatch& patch, Vec3 towardsSun) {
    const Vec3 slant = towardsSun / towardsSun.y;
    const float scale = 2 / patch.side;
    Mat4 matrix{Vec4(scale, 0, 0, 0), Vec4(-slant.x * scale, -slant.z * scale, -1 / HEIGHT_RANGE, 0),
                Vec4(0, scale, 0, 0), Vec4(0, 0, 0, 1)};
    matrix[3] = matrix * Vec4(-patch.centre, 1);
    return matrix;
}

} // namespace

ShadowPass::ShadowPass() : program(VERTEX_SHADER, "void main() {}") {}

void ShadowPass::draw(const View& view, const Lighting& lighting, std::span<const PlacedModel> models,
                      FrameCost& cost) {
    const int side = MAP_SIDES[std::clamp(Quality::current().shadowResolution, 0, 3)];
    GroundPatch patch = view.nearGround().snapped(side);
    patch.centre.y = std::round(patch.centre.y / 50) * 50;
    const Vec3 towardsSun = withY(lighting.towardsSun, std::max(lighting.towardsSun.y, LOWEST_SUN));
    projection = projectionOnto(patch, towardsSun);

    // Only the faces turned from the sun are drawn, so that a lit face never shadows itself.
    vertices.clear();
    for (const PlacedModel& model : models) {
        const Vec3 landing = model.sphere.centre - towardsSun * ((model.sphere.centre.y - model.ground) / towardsSun.y);
        const float reach = model.sphere.radius / towardsSun.y;
        if (!model.castsShadow() || !patch.reaches(landing, reach) || !view.frustum.touches({landing, reach}))
            continue;
        model.forEachFace(
            std::min(float(side) / patch.side, model.detailIn(view)) * DETAIL_PER_TEXEL,
            [&](Vec3) { return -towardsSun; },
            [&](const Mesh::Piece&, const Mesh::Face&, const PlacedModel::Triangle& corners, Vec3) {
                for (const Vec3& corner : corners)
                    vertices.push_back(corner);
            });
    }

    Gl::fitTarget(target, {side, side}, Gl::Target::Kind::Shadow).bind();
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    // The border stays clear, and is what everything beyond the patch reads.
    glEnable(GL_SCISSOR_TEST);
    glScissor(1, 1, side - 2, side - 2);
    program.use();
    program.set("worldToMap", projection);
    stream.draw(vertices, cost);
    glDisable(GL_SCISSOR_TEST);
}

} // namespace lw
