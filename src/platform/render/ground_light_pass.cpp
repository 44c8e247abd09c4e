/*
 * Draws a square map of the ground near the camera from above, with lamplight in its colour and
 * the models' shade in its alpha. draw() chooses the patch and the resolution, gathers the lamps
 * and models that reach it into one vertex list, and sends that in a single call through one
 * shader. worldToMap() follows the patch that was chosen, both here and for whoever reads the map.
 * draw() has to run before texture(), since `drawn` is null until then.
 */
#include "platform/render/ground_light_pass.h"

#include "engine/scene/scene_object.h"
#include "engine/terrain/terrain.h"

namespace lw {
namespace {

// The small map is for cameras that render into a texture.
constexpr int LARGE_SIDE = 768;
constexpr int SMALL_SIDE = 256;
// Pools of light are seen from further off than shadows.
constexpr float PATCH_SCALE = 1.35f;
// A pool follows the terrain at this many cells a side.
constexpr int POOL_CELLS = 4;

constexpr float BLOB_SHADE = 0.45f;
constexpr float BLOB_SPREAD = 1.35f;
constexpr float BLOB_MARGIN = 1.6f;
constexpr float LEAST_BLOB_RADIUS = 1.2f;
constexpr float GREATEST_BLOB_RADIUS = 60;
// The height above the ground at which a model's blob has faded away.
constexpr float BLOB_FADE_HEIGHT = 14;

// Two triangles that share the diagonal from (0, 0) to (1, 1).
constexpr std::array<glm::ivec2, 6> QUAD{{{0, 0}, {1, 0}, {1, 1}, {0, 0}, {1, 1}, {0, 1}}};

constexpr std::string_view VERTEX_SHADER = R"(
layout(location = 0) in vec2 ground;
layout(location = 1) in vec3 offsetIn;
layout(location = 2) in vec3 directionIn;
layout(location = 3) in vec2 coneIn;
layout(location = 4) in vec4 colorIn;
uniform vec3 worldToMap;
out vec3 offset;
flat out vec3 direction;
flat out vec2 cone;
flat out vec4 color;
void main() {
    offset = offsetIn;
    direction = directionIn;
    cone = coneIn;
    color = colorIn;
    gl_Position = vec4((ground * worldToMap.z + worldToMap.xy) * 2.0 - 1.0, 0, 1);
})";

// `offset` is in units of the lamp's range: halfway out, falloff is 0.75 and the light 0.5625.
// Ground straight below the lamp is lit fully, ground level with it at 0.45. The 1e-6 avoids a
// division by zero at the lamp itself. Alpha ignores facing and cone, so shade depends on distance
// alone.
constexpr std::string_view FRAGMENT_SHADER = R"(
in vec3 offset;
flat in vec3 direction;
flat in vec2 cone;
flat in vec4 color;
out vec4 result;
void main() {
    float squared = dot(offset, offset) + 1e-6;
    float falloff = max(1.0 - squared, 0.0);
    vec3 ray = offset * inversesqrt(squared);
    float facing = clamp(0.45 - 0.65 * ray.y, 0.0, 1.0);
    vec3 light = color.rgb * (facing * smoothstep(cone.x, cone.y, dot(ray, direction)));
    result = vec4(light, color.a) * (falloff * falloff);
})";

} // namespace

GroundLightPass::GroundLightPass() : program(VERTEX_SHADER, FRAGMENT_SHADER) {}

// With a centre of x = 100 and a side of 200, the offset is 0 and the scale 0.005, so x = 150
// lands at 0.75.
Vec3 GroundLightPass::worldToMap() const {
    return {0.5f - Vec2(patch.centre.x, patch.centre.z) / patch.side, 1 / patch.side};
}

void GroundLightPass::draw(const View& view, const Lighting& lighting, std::span<const PlacedModel> models,
                           FrameCost& cost) {
    const bool isSmall = view.camera.targetTexture != nullptr;
    const int side = isSmall ? SMALL_SIDE : LARGE_SIDE;
    patch = view.nearGround();
    // Small maps and orthographic cameras keep the patch as it is.
    patch.side *= isSmall || view.camera.orthographic ? 1 : PATCH_SCALE;
    patch = patch.snapped(side);

    vertices.clear();
    for (const Lamp& lamp : lighting.lamps)
        if (patch.reaches(lamp.position, lamp.range))
            addPool(lamp);
    for (const PlacedModel& model : models)
        if (model.castsShadow() && patch.reaches(model.sphere.centre, model.sphere.radius))
            addBlob(model);

    // Each size has a slot of its own, so that switching between cameras doesn't rebuild a target
    // every time.
    drawn = &Gl::fitTarget(isSmall ? small : large, {side, side}, Gl::Target::Kind::Color);
    drawn->bind();
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    // Pools add up ever more slowly, and of several blobs the darkest counts. The border stays clear.
    glEnable(GL_BLEND);
    // Colour becomes new + old * (1 - new): two pools of 0.5 give 0.75, and the sum can't pass 1.
    // GL_MAX ignores the factors. Blending stays on in this mode after draw(), so a later pass has
    // to choose its own.
    glBlendEquationSeparate(GL_FUNC_ADD, GL_MAX);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_COLOR);
    glEnable(GL_SCISSOR_TEST);
    // The texture clamps at its edges, so a clear border keeps light and shade from smearing
    // beyond the map. The clear comes before the scissor, or the border would keep old contents.
    glScissor(1, 1, side - 2, side - 2);
    program.use();
    program.set("worldToMap", worldToMap());
    stream.draw(vertices, cost);
    glDisable(GL_SCISSOR_TEST);
}

void GroundLightPass::addPool(const Lamp& lamp) {
    // A narrow spot lights no more than a ball about the middle of its reach.
    const bool isNarrow = lamp.coneEdge > 0.8f;
    // A radius of 0.62 about a point 0.6 of the range along the axis reaches back to the lamp and
    // beyond the far end. Lamps that aren't spots have a negative coneEdge and take the full ball.
    const Vec3 middle = lamp.position + lamp.direction * (isNarrow ? lamp.range * 0.6f : 0);
    const float radius = lamp.range * (isNarrow ? 0.62f : 1);

    std::array<std::array<Vertex, POOL_CELLS + 1>, POOL_CELLS + 1> grid{};
    for (int z = 0; z <= POOL_CELLS; ++z)
        for (int x = 0; x <= POOL_CELLS; ++x) {
            const Vec3 point = Terrain::onGround(middle + (Vec3(x, 0, z) * (2.0f / POOL_CELLS) - 1.0f) * radius);
            // Dividing by FULL_LIGHT fits brighter light into 8-bit channels, which stop at 1;
            // light of 0.8 is stored as 0.5. An alpha of 0 leaves the shade alone.
            grid[z][x] = {{point.x, point.z},
                          (point - lamp.position) / lamp.range,
                          lamp.direction,
                          {lamp.coneEdge, lamp.coneCore},
                          {lamp.color / FULL_LIGHT, 0}};
        }
    for (int z = 0; z < POOL_CELLS; ++z)
        for (int x = 0; x < POOL_CELLS; ++x)
            for (const glm::ivec2 corner : QUAD)
                vertices.push_back(grid[z + corner.y][x + corner.x]);
}

void GroundLightPass::addBlob(const PlacedModel& model) {
    const SceneObject& object = model.renderer->object();
    const Vec3 half = model.renderer->mesh->bounds.size() * glm::abs(object.worldScale()) / 2.0f;
    // From the underside of the model to the ground. At 7 the shade is half as strong, and a model
    // sunk into the ground counts as 0, giving the full shade.
    const float clearance = model.sphere.centre.y - half.y - model.ground;
    const float shade = BLOB_SHADE * (1 - clamp01(clearance / BLOB_FADE_HEIGHT));
    if (shade <= 0 || model.sphere.radius < LEAST_BLOB_RADIUS || model.sphere.radius > GREATEST_BLOB_RADIUS)
        return;

    const Vec3 heading = normalized(withY(object.forward(), 0));
    const Vec3 along = heading * (half.z * BLOB_SPREAD + BLOB_MARGIN);
    const Vec3 across = cross(WORLD_UP, heading) * (half.x * BLOB_SPREAD + BLOB_MARGIN);
    for (const glm::ivec2 corner : QUAD) {
        const Vec2 offset = Vec2(corner) * 2.0f - 1.0f;
        const Vec3 point = model.sphere.centre + across * offset.x + along * offset.y;
        // The corners have a squared offset of 2, where falloff is 0, so the rectangle shows as an
        // ellipse, darkest in the middle. The cone's two values must differ, because smoothstep is
        // undefined for equal edges.
        vertices.push_back({{point.x, point.z}, {offset.x, 0, offset.y}, {}, {0, 1}, {0, 0, 0, shade}});
    }
}

} // namespace lw
