/*
 * Collects see-through and additive geometry into one vertex list, puts it in drawing order and
 * draws it. gather() goes object by object, and closeRun() turns the vertices an object has added
 * into a run with a depth and a texture. sortRuns() then copies the runs into a second list and
 * joins neighbours, and that list is what gets uploaded. draw() replays one layer of it, so it
 * needs a gather() for the same view first.
 */
#include "platform/render/blended_pass.h"

#include "engine/graphics/screen_box.h"
#include "engine/graphics/text_mesh.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/scene_object.h"

namespace lw {
namespace {

constexpr std::string_view VERTEX_SHADER = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 uvIn;
layout(location = 2) in vec4 colorIn;
uniform mat4 worldToClip;
out vec3 uv;
out vec4 color;
void main() {
    uv = uvIn;
    color = colorIn;
    gl_Position = worldToClip * vec4(position, 1);
})";

// Without TEXTURED, a disc's cover falls from 1 at the centre to 0 at radius 1, while a ring's
// peaks where the squared radius is 0.75 and is gone at 0.5 and 1. A uv of zero gives full cover,
// so model faces without a picture keep their plain colour. Scaling all four channels keeps the
// result premultiplied. The bias of -0.6 favours a sharper mip level.
constexpr std::string_view FRAGMENT_SHADER = R"(
in vec3 uv;
in vec4 color;
uniform sampler2D picture;
out vec4 result;
void main() {
#ifdef TEXTURED
    result = color * texture(picture, uv.xy, -0.6);
#else
    float squared = dot(uv.xy, uv.xy);
    float cover = max(1.0 - mix(squared, abs(squared - 0.75) * 4.0, uv.z), 0.0);
    result = color * (cover * cover);
#endif
})";

// A mesh with next to no height is mapped by z instead of y. With bounds 2 wide and 4 high, a
// point 1 across and 1 up gets (0.5, 0.75). The lower limit on the size prevents a division by
// zero.
Vec3 pictureUv(const Bounds& bounds, Vec3 point) {
    const Vec3 size = bounds.size();
    const Vec3 within = (point - bounds.min) / glm::max(size, 1e-6f);
    return {within.x, 1 - (size.y < size.z * 0.01f ? within.z : within.y), 0};
}

} // namespace

BlendedPass::BlendedPass()
    : shapes(VERTEX_SHADER, FRAGMENT_SHADER), textured(VERTEX_SHADER, FRAGMENT_SHADER, "#define TEXTURED") {}

void BlendedPass::gather(const View& view, const Lighting& lighting, std::span<const PlacedModel> models) {
    vertices.clear();
    runs.clear();
    for (const PlacedModel& model : models)
        if (!model.isSolid() && model.renderer->material.color.a > 0 && view.frustum.touches(model.sphere))
            addModel(model, view, lighting);
    for (const Renderer* renderer : Renderer::live())
        if (renderer->kind() == Renderer::Kind::Text && view.shows(renderer->object()))
            addText(static_cast<const TextMesh&>(*renderer), view);
    for (ParticleSystem* system : ParticleSystem::live())
        if (view.shows(system->object()))
            addParticles(*system, view, lighting);
    for (const Lamp& lamp : lighting.lamps) {
        addBeam(lamp, view);
        addGlare(lamp, view);
    }
    sortRuns();
    stream.upload(sorted);
}

// The run starts where the last one ended: after a single run of 6 vertices, a list of 18 gives
// first 6 and count 12. This holds only until sortRuns(), after which the runs index the sorted
// list.
void BlendedPass::closeRun(Run run) {
    run.first = runs.empty() ? 0 : runs.back().first + runs.back().count;
    run.count = vertices.size() - run.first;
    if (run.count > 0)
        runs.push_back(std::move(run));
}

// The two corners off the shared diagonal take their z from uvMin, so a ring must pass the same z
// in both.
void BlendedPass::addQuad(Vec3 centre, Vec3 halfWidth, Vec3 halfHeight, PackedColor color, Vec3 uvMin, Vec3 uvMax) {
    const Vertex low{centre - halfWidth - halfHeight, uvMin, color};
    const Vertex high{centre + halfWidth + halfHeight, uvMax, color};
    vertices.insert(vertices.end(), {low,
                                     {centre + halfWidth - halfHeight, {uvMax.x, uvMin.y, uvMin.z}, color},
                                     high,
                                     low,
                                     high,
                                     {centre - halfWidth + halfHeight, {uvMin.x, uvMax.y, uvMin.z}, color}});
}

void BlendedPass::addModel(const PlacedModel& model, const View& view, const Lighting& lighting) {
    const Material& material = model.renderer->material;
    const Vec4 tint{rgbOf(material.color), material.color.a};
    // Fog thins the alpha instead of tinting the colour: a fog of 0.5 leaves 0.75 of it.
    const float fog = material.lit ? lighting.fogAt(distance(view.eye, model.sphere.centre)) : 0;
    model.forEachSeenFace(view, [&](const Mesh::Piece& piece, const Mesh::Face& face, const auto& corners,
                                    Vec3 outwards) {
        const Vec3 normal = glm::normalize(outwards);
        const float glow = material.lit ? face.glow / 255.0f : 1;
        const Vec4 light{glm::mix(lighting.ambientOn(normal) + lighting.sunOn(normal), Vec3(1), glow), 1 - fog * fog};
        for (int i = 0; i < 3; ++i)
            vertices.push_back(
                {corners[i],
                 material.picture ? pictureUv(model.renderer->mesh->bounds, piece.points[face.corners[i]]) : ORIGIN,
                 paint(face.colors[i].channels() * tint * light, material.blending == Blending::Additive)});
    });
    closeRun({material.onTop, false, view.depthOf(model.sphere.centre), material.picture});
}

void BlendedPass::addText(const TextMesh& text, const View& view) {
    const TextPlane plane = textPlaneOf(text, view.camera);
    const float em = length(plane.up);
    const float depth = view.depthOf(plane.origin);
    // Leaving here adds no vertices, so no run is left open. The last test also protects the use
    // of the first quad below.
    if (em * view.pixelsPerUnit(depth) < TextMesh::LEAST_PIXELS ||
        !view.frustum.touches({plane.origin, em * float(text.text().size())}) || text.quads().empty())
        return;

    const auto add = [&](const TextQuad& quad, Vec2 shift, Color color) {
        const Vec2 half = (quad.max - quad.min) / 2.0f;
        addQuad(plane.at(quad.min + half + shift), plane.across * half.x, plane.up * half.y,
                paint({rgbOf(color), color.a}, text.material.blending == Blending::Additive), {quad.uvMin, 0},
                {quad.uvMax, 0});
    };
    const Color color = text.material.color;
    if (text.backing.a > 0) {
        // Both corners share one uv, so the whole plate samples a single point of the atlas.
        const Vec2 solid = worldTextAtlas().solidUv();
        TextQuad plate{text.quads()[0].min, text.quads()[0].max, solid, solid};
        for (const TextQuad& quad : text.quads()) {
            plate.min = glm::min(plate.min, quad.min - TextMesh::BACKING_MARGIN);
            plate.max = glm::max(plate.max, quad.max + TextMesh::BACKING_MARGIN);
        }
        add(plate, {}, text.backing.withAlpha(text.backing.a * color.a));
    } else {
        for (const TextQuad& quad : text.quads())
            add(quad, TextMesh::SHADOW_OFFSET, {0, 0, 0, color.a * 0.85f});
    }
    // Added last because order within a run is drawing order, which puts the letters over their
    // plate or shadow.
    for (const TextQuad& quad : text.quads())
        add(quad, {}, color);
    closeRun({text.material.onTop, true, depth});
}

void BlendedPass::sortRuns() {
    // Far runs come first within each group, as blending needs, and equal depths keep the order of
    // gathering.
    std::ranges::stable_sort(runs, {}, [](const Run& run) { return std::tuple(run.onTop, run.isText, -run.depth); });
    sorted.clear();
    std::vector<Run> merged;
    for (const Run& run : runs) {
        // Only neighbours may join, or the depth order would break: pictures A, B, A stay three
        // draws, while A, A, B become two.
        if (merged.empty() || merged.back().onTop != run.onTop || merged.back().isText != run.isText ||
            merged.back().picture != run.picture)
            merged.push_back({run.onTop, run.isText, run.depth, run.picture, sorted.size(), 0});
        merged.back().count += run.count;
        const auto own = std::span(vertices).subspan(run.first, run.count);
        sorted.insert(sorted.end(), own.begin(), own.end());
    }
    runs = std::move(merged);
}

void BlendedPass::draw(const View& view, bool onTop, FrameCost& cost) {
    Gl::setBlending(true);
    for (const Run& run : runs) {
        if (run.onTop != onTop)
            continue;
        if (run.isText)
            textures.glyphs().bind();
        else if (run.picture)
            textures.of(run.picture).bind();
        const Gl::Program& program = run.isText || run.picture ? textured : shapes;
        program.use();
        program.set("worldToClip", view.worldToClip);
        stream.draw(run.first, run.count, cost);
    }
}

} // namespace lw
