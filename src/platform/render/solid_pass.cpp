/*
 * Turns the frame's opaque faces into vertex lists on the processor, then draws them in three
 * passes: faces of blended colours, faces of one colour, and the terrain. Models are lit here face
 * by face and reach the shaders as packed colours, while the terrain's facets are lit in their
 * vertex shader. The lists and the terrain's origin are kept between calls, so gather must run for
 * a view before draw does. Each pixel adds sunlight, where no shadow falls, to its shaded colour,
 * and then applies the ground map through the pooled colour.
 */
#include "platform/render/solid_pass.h"

#include "engine/scene/scene_object.h"

namespace lw {
namespace {

// Models, but not the ground, get this much white light from the camera's side, to stand out from it.
constexpr float FILL_LIGHT = 0.14f;
// A level face of a large model, this near the ground, is a floor, and is lit as the ground is.
constexpr float FLOOR_HEIGHT = 1.2f;
constexpr float LEAST_FLOOR_RADIUS = 6;

// As a pooled colour this switches the ground map off: its alpha of 0 cancels the map's dimming
// and darkening, and its black adds no light.
constexpr PackedColor NOTHING{0, 0, 0, 0};
// The terrain is sent in about this many calls.
constexpr std::size_t TERRAIN_PARTS = 4;

// The faces of blended colours.
constexpr std::string_view VERTEX_SHADER = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec4 shadedIn;
layout(location = 2) in vec4 sunlitIn;
layout(location = 3) in vec4 pooledIn;
uniform mat4 worldToClip, worldToShadow;
uniform vec3 worldToGround, eye, fogColor;
uniform float fogStart, fogRate, fullLight;
out vec3 shaded;
out vec3 shadowPoint;
out vec2 groundPoint;
flat out vec3 sunlit;
flat out vec4 pooled;
void main() {
    float fog = clamp((distance(position, eye) - fogStart) * fogRate, 0.0, 1.0) * shadedIn.a;
    shaded = mix(shadedIn.rgb, fogColor, fog);
    sunlit = sunlitIn.rgb * (1.0 - fog);
    pooled = vec4(pooledIn.rgb * fullLight, pooledIn.a) * (1.0 - fog);
    groundPoint = position.xz * worldToGround.z + worldToGround.xy;
    // Models look up their shadow from a little nearer the sun, as their parts are thinner than the map's texels.
    shadowPoint = (worldToShadow * vec4(position, 1)).xyz * 0.5 + 0.5;
    shadowPoint.z += worldToShadow[1].z * 0.5 * mix(1.3, 0.03, pooledIn.a);
    gl_Position = worldToClip * vec4(position, 1);
})";

constexpr std::string_view FRAGMENT_SHADER = R"(
in vec3 shaded;
in vec3 shadowPoint;
in vec2 groundPoint;
flat in vec3 sunlit;
flat in vec4 pooled;
uniform sampler2D groundMap;
uniform sampler2DShadow shadowMap;
out vec4 result;
void main() {
    vec4 ground = texture(groundMap, groundPoint);
    vec3 color = shaded;
#ifdef SHADOWS
    color += sunlit * texture(shadowMap, shadowPoint);
#else
    color += sunlit;
#endif
    // A pool drives out some of the sky's colour, or a warm lamp on a blue night would look pink.
    color *= 1.0 - ground.r * pooled.a * 0.75;
    result = vec4((color + pooled.rgb * ground.rgb) * (1.0 - ground.a * pooled.a), 1);
})";

// The faces of one colour and the terrain, whose colours are the triangle's own, all flat. A software renderer pays
// for each value that it carries across a triangle, so the corner brings only its place and its fog, and the
// colours come as one flat set of words; the pixel finds its places in the maps from its place in the world.
// The terrain's corners bring their facet's colour and normal instead, and are lit here as SolidPass::addModel lights
// a face, so that they stay the same from frame to frame.
constexpr std::string_view FACETED_VERTEX_SHADER = R"(
layout(location = 0) in vec3 position;
#ifdef TERRAIN
layout(location = 1) in vec3 normal;
layout(location = 2) in vec3 facetColor;
uniform vec3 origin, skyLight, groundLight, sunLight, towardsSun;
uniform float pallor;

uint bitsOf(vec4 color) {
    uvec4 bytes = uvec4(clamp(color, 0.0, 1.0) * 255.0 + 0.5);
    return bytes.r | bytes.g << 8 | bytes.b << 16 | bytes.a << 24;
}
#else
layout(location = 1) in uint shadedIn;
layout(location = 2) in uint sunlitIn;
layout(location = 3) in uint pooledIn;
#endif
uniform mat4 worldToClip;
uniform vec3 eye;
uniform float fogStart, fogRate;
out vec4 pointAndFog;
flat out uvec4 colorsAndFog;
void main() {
#ifdef TERRAIN
    vec3 point = position + origin;
    vec3 pale = mix(facetColor, vec3(dot(facetColor, vec3(0.36, 0.52, 0.18))), pallor);
    vec3 ambient = mix(groundLight, skyLight, normal.y * 0.5 + 0.5);
    // Under lamps a facet shows its tilt too, which the ground map cannot know.
    float relief = 1.0 + 0.6 * (normal.x + normal.z);
    uint shadedIn = bitsOf(vec4(pale * ambient, 1));
    uint sunlitIn = bitsOf(vec4(pale * sunLight * max(dot(normal, towardsSun), 0.0), 0));
    uint pooledIn = bitsOf(vec4(mix(facetColor, pale, 0.45) * relief, 1));
#else
    vec3 point = position;
#endif
    float fog = clamp((distance(point, eye) - fogStart) * fogRate, 0.0, 1.0);
    pointAndFog = vec4(point, fog * float(shadedIn >> 24) / 255.0);
    colorsAndFog = uvec4(shadedIn, sunlitIn, pooledIn, floatBitsToUint(pointAndFog.w));
    gl_Position = worldToClip * vec4(point, 1);
})";

// Fog on the shaded colour varies across the triangle, while sunlight and pooled light fade by the
// last corner's fog, which travels as float bits in the fourth flat word. The byte order in
// unpacked must match bitsOf, with red lowest.
constexpr std::string_view FACETED_FRAGMENT_SHADER = R"(
// Whole words: a medium-precision integer may have only 16 bits.
precision highp int;
in vec4 pointAndFog;
flat in uvec4 colorsAndFog;
uniform mat4 worldToShadow;
uniform vec3 worldToGround, fogColor;
uniform float fullLight;
uniform sampler2D groundMap;
uniform sampler2DShadow shadowMap;
out vec4 result;

vec4 unpacked(uint bits) {
    return vec4(uvec4(bits, bits >> 8, bits >> 16, bits >> 24) & 255u) / 255.0;
}

void main() {
    // As the last corner has it.
    float clearing = 1.0 - uintBitsToFloat(colorsAndFog.w);
    vec3 sunlit = unpacked(colorsAndFog.y).rgb * clearing;
    vec4 pooledIn = unpacked(colorsAndFog.z);
    vec4 pooled = vec4(pooledIn.rgb * fullLight, pooledIn.a) * clearing;

    vec3 point = pointAndFog.xyz;
    vec4 ground = texture(groundMap, point.xz * worldToGround.z + worldToGround.xy);
    vec3 color = mix(unpacked(colorsAndFog.x).rgb, fogColor, pointAndFog.w);
#ifdef SHADOWS
    // Models look up their shadow from a little nearer the sun, as their parts are thinner than the map's texels.
    vec3 shadowPoint = (worldToShadow * vec4(point, 1)).xyz * 0.5 + 0.5;
    shadowPoint.z += worldToShadow[1].z * 0.5 * mix(1.3, 0.03, pooledIn.a);
    color += sunlit * texture(shadowMap, shadowPoint);
#else
    color += sunlit;
#endif
    // A pool drives out some of the sky's colour, or a warm lamp on a blue night would look pink.
    color *= 1.0 - ground.r * pooled.a * 0.75;
    result = vec4((color + pooled.rgb * ground.rgb) * (1.0 - ground.a * pooled.a), 1);
})";

} // namespace

// The order must follow Kind, with the shadowed program second in each pair, because draw computes
// the index from it: faceted faces with shadows are 1 * 2 + 1 = 3.
SolidPass::SolidPass()
    : programs{{{VERTEX_SHADER, FRAGMENT_SHADER},
                {VERTEX_SHADER, FRAGMENT_SHADER, "#define SHADOWS"},
                {FACETED_VERTEX_SHADER, FACETED_FRAGMENT_SHADER},
                {FACETED_VERTEX_SHADER, FACETED_FRAGMENT_SHADER, "#define SHADOWS"},
                {FACETED_VERTEX_SHADER, FACETED_FRAGMENT_SHADER, "#define TERRAIN"},
                {FACETED_VERTEX_SHADER, FACETED_FRAGMENT_SHADER, "#define TERRAIN\n#define SHADOWS"}}} {}

// Starts from empty lists, so nothing carries over from the last view. Without a visible terrain
// its lists stay empty, and drawTerrain finds no parts to draw.
void SolidPass::gather(const View& view, const Lighting& lighting, std::span<const PlacedModel> models) {
    vertices.clear();
    facetedVertices.clear();
    facetedIndices.clear();
    terrainVertices.clear();
    terrainIndices.clear();
    terrainParts.clear();
    for (const PlacedModel& model : models) {
        if (!model.isSolid() || !view.frustum.touches(model.sphere))
            continue;
        if (model.renderer->material.lit)
            addModel(model, view, lighting);
        else
            addUnlitModel(model, view);
    }
    if (const Ref<Terrain> terrain = Terrain::active(); terrain && view.shows(terrain->object()))
        addTerrain(*terrain, view);
}

void SolidPass::addModel(const PlacedModel& model, const View& view, const Lighting& lighting) {
    lighting.chooseLamps(model.sphere, lamps);
    const Vec3 tint = rgbOf(model.renderer->material.color);
    const Vec3 towardsEye = normalized(view.towardsEye(model.sphere.centre));
    const bool mayHaveFloor = model.sphere.radius > LEAST_FLOOR_RADIUS;

    // The same mesh may be the next model's too, placed elsewhere.
    sharedPiece = nullptr;
    model.forEachSeenFace(view, [&](const Mesh::Piece& piece, const Mesh::Face& face, const auto& corners,
                                    Vec3 outwards) {
        const Vec3 normal = glm::normalize(outwards);
        const Vec3 centre = (corners[0] + corners[1] + corners[2]) * (1.0f / 3);
        // A normal.y above 0.95 means a tilt of less than about 18 degrees. With the model's
        // ground at 10, a level face centred at 11 is a floor and one at 11.5 is not.
        const bool isFloor = mayHaveFloor && normal.y > 0.95f && centre.y - model.ground < FLOOR_HEIGHT && !face.glow;
        const float glow = face.glow * (1.0f / 255);

        Vec3 ambient = lighting.ambientOn(normal);
        Vec3 lampLight{};
        // A floor takes its lamplight from the ground map in the shader, so adding the lamps here
        // too would count them twice.
        if (!isFloor) {
            ambient += FILL_LIGHT * std::max(dot(normal, towardsEye), 0.0f);
            for (const Lamp* lamp : lamps)
                lampLight += lamp->lightOn(centre, normal);
            // Squeezes bright lamplight so that each channel stays below FULL_LIGHT: a sum equal
            // to FULL_LIGHT comes out as half of it, and three times as much as three quarters.
            lampLight /= 1.0f + lampLight * (1 / GroundLightPass::FULL_LIGHT);
        }

        Vertex vertex{};
        // Glowing faces stay out of the faceted list because corners there are shared. That shader
        // scales the fog by each corner's own alpha, which glow lowers, so a borrowed corner would
        // bring another face's fog. Without glow the alpha is 1 for all of them.
        const bool isFaceted = face.colors[0] == face.colors[1] && face.colors[1] == face.colors[2] && !face.glow;
        for (int i = 0; i < 3; ++i) {
            // The vertex keeps its colours from one corner to the next, so they are worked out
            // again just where the face's colour changes. Corners of red, red and blue need it
            // twice.
            if (i == 0 || face.colors[i] != face.colors[i - 1]) {
                const Vec3 color = Vec3(face.colors[i].channels()) * tint;
                // Models keep more of their colour than the ground, so that sides can be told apart at night.
                const Vec3 pale = (lighting.paled(color) + color) * 0.5f;
                // Glow moves the face towards its plain colour and lowers the alpha that scales
                // the fog. At a full glow of 1 the alpha is 0.5, so even the thickest fog hides no
                // more than half of it.
                vertex.shaded =
                    PackedColor::of({glm::mix(pale * ambient + color * lampLight, color, glow), 1 - glow / 2});
                // Kept apart from the shaded colour, as the pixel decides whether a shadow takes
                // it away.
                vertex.sunlit = PackedColor::of({pale * lighting.sunOn(normal) * (1 - glow), 0});
                vertex.pooled = isFloor ? PackedColor::of({color, 1}) : NOTHING;
            }
            vertex.position = corners[i];
            if (!isFaceted)
                vertices.push_back(vertex);
        }
        // The loop leaves the vertex at the third corner, which is the one that addFacetedFace
        // must get as the face's own.
        if (isFaceted)
            addFacetedFace(piece, face, corners, vertex, isFloor);
    });
}

// Flat values come from a triangle's last corner, so each face needs a new vertex there but can
// borrow the other two. A borrowed vertex holds the colours of the face that made it, which do not
// show on this one.
void SolidPass::addFacetedFace(const Mesh::Piece& piece, const Mesh::Face& face, const PlacedModel::Triangle& corners,
                               const Vertex& own, bool isFloor) {
    // A corner is shared only with faces that place it the same way; a floor's lies deeper in the shadow map.
    const auto slotOf = [&](int i) { return std::size_t(face.corners[i]) * 2 + std::size_t(isFloor); };
    // Corner numbers have a meaning within one piece alone, so the table starts afresh with each
    // new piece. It has two slots for a point: point 5 uses slot 10, or 11 on a floor.
    if (&piece != sharedPiece) {
        sharedPiece = &piece;
        sharedCorners.assign(piece.points.size() * 2, NOT_SHARED);
    }
    const auto ownIndex = std::uint32_t(facetedVertices.size());
    facetedVertices.push_back(own);
    // Later faces may borrow this vertex as their first or second corner. If the slot is taken,
    // the earlier vertex stays in it and this one serves its own face alone.
    if (sharedCorners[slotOf(2)] == NOT_SHARED)
        sharedCorners[slotOf(2)] = ownIndex;
    for (int i = 0; i < 2; ++i) {
        std::uint32_t& shared = sharedCorners[slotOf(i)];
        if (shared == NOT_SHARED) {
            shared = std::uint32_t(facetedVertices.size());
            facetedVertices.push_back({corners[i], own.shaded, own.sunlit, own.pooled});
        }
        facetedIndices.push_back(shared);
    }
    // Going last keeps the face's winding and makes this the corner that supplies the flat
    // colours.
    facetedIndices.push_back(ownIndex);
}

// The tint's alpha of 0 clears the alpha by which the shader scales the fog, so fog does not hide
// these faces. With no sunlit or pooled part either, the tinted colour reaches the screen as it
// is.
void SolidPass::addUnlitModel(const PlacedModel& model, const View& view) {
    const Vec4 tint{rgbOf(model.renderer->material.color), 0};
    model.forEachSeenFace(view, [&](const Mesh::Piece&, const Mesh::Face& face, const auto& corners, Vec3) {
        for (int i = 0; i < 3; ++i)
            vertices.push_back({corners[i], PackedColor::of(face.colors[i].channels() * tint), NOTHING, NOTHING});
    });
}

void SolidPass::addTerrain(const Terrain& terrain, const View& view) {
    terrainOrigin = terrain.position();
    const std::vector<const FacetMesh*>& meshes = terrainFacets.seenFrom(view, terrain);
    std::size_t indexCount = 0;
    for (const FacetMesh* mesh : meshes)
        indexCount += mesh->indices.size();
    // The added 1 keeps the size above zero and four parts' worth above the total, so the loop
    // closes at most three parts and any remainder makes the fourth.
    const std::size_t partSize = indexCount / TERRAIN_PARTS + 1;

    for (const FacetMesh* mesh : meshes) {
        const auto first = std::uint32_t(terrainVertices.size());
        terrainVertices.insert(terrainVertices.end(), mesh->corners.begin(), mesh->corners.end());
        const std::size_t end = terrainIndices.size();
        terrainIndices.resize(end + mesh->indices.size());
        std::ranges::transform(mesh->indices, terrainIndices.begin() + std::ptrdiff_t(end),
                               [&](std::uint32_t index) { return first + index; });
        // A part ends on a whole mesh, the first to reach the next multiple of partSize. Four
        // meshes of 300 indices give a partSize of 301 and parts that end at 600, 900 and 1200.
        if (terrainIndices.size() >= (terrainParts.size() + 1) * partSize)
            terrainParts.push_back(terrainIndices.size());
    }
    // Without an end of their own, the meshes after the last full part would not be drawn.
    if (terrainParts.empty() || terrainParts.back() != terrainIndices.size())
        terrainParts.push_back(terrainIndices.size());
}

void SolidPass::draw(const View& view, const Lighting& lighting, const GroundLightPass& groundLight,
                     const ShadowPass* shadows, FrameCost& cost) {
    groundLight.texture().bind();
    if (shadows)
        shadows->texture().bind(1);
    // The terrain last, so that the ground behind a model is never shaded.
    for (const Kind kind : {Kind::Blended, Kind::Faceted, Kind::Terrain}) {
        const Gl::Program& program = programs[int(kind) * 2 + int(shadows != nullptr)];
        program.use();
        program.set("worldToClip", view.worldToClip);
        program.set("eye", view.eye);
        program.set("fogColor", lighting.fogColor);
        program.set("fogStart", lighting.fogStart);
        program.set("fogRate", lighting.fogRate);
        program.set("fullLight", GroundLightPass::FULL_LIGHT);
        program.set("worldToGround", groundLight.worldToMap());
        if (shadows) {
            program.set("worldToShadow", shadows->worldToMap());
            program.set("shadowMap", 1);
        }
        if (kind == Kind::Blended)
            stream.draw(vertices, cost);
        else if (kind == Kind::Faceted)
            facetedStream.draw(facetedVertices, facetedIndices, cost);
        else
            drawTerrain(program, lighting, cost);
        glFlush();
    }
}

// Expects draw to have put the program in use and set the uniforms that all kinds share.
void SolidPass::drawTerrain(const Gl::Program& program, const Lighting& lighting, FrameCost& cost) {
    program.set("origin", terrainOrigin);
    program.set("skyLight", lighting.skyLight);
    program.set("groundLight", lighting.groundLight);
    program.set("sunLight", lighting.sunLight);
    program.set("towardsSun", lighting.towardsSun);
    program.set("pallor", lighting.pallor);
    terrainStream.upload(terrainVertices, terrainIndices);
    // Facets wind clockwise seen from above, and a slope turned away is hidden by the ground before it.
    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CW);
    std::size_t first = 0;
    for (const std::size_t end : terrainParts) {
        // Sends the previous part on before the next is issued. The last part needs no flush here,
        // as draw flushes after each kind.
        if (first > 0)
            glFlush();
        terrainStream.drawIndexed(first, end - first, cost);
        first = end;
    }
    // Puts back GL's defaults, counter-clockwise fronts and no culling, so that what is drawn
    // later does not inherit the terrain's settings.
    glFrontFace(GL_CCW);
    glDisable(GL_CULL_FACE);
}

} // namespace lw
