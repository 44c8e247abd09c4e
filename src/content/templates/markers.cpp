/*
 * Builds the flat rings, diamonds and text that overlay the world. The text functions go through
 * addLabel, which sets size and stacking, and the ring functions through addFlatMarker, which lays
 * a mesh just above the parent's origin and hides it. addMapMark combines both paths, then moves
 * the whole group to the map's layer.
 */
#include "content/templates/markers.h"

#include "content/models/palette.h"
#include "engine/graphics/model.h"
#include "engine/graphics/text_mesh.h"
#include "engine/scene/scene_object.h"
#include "game/interface/map_mark.h"
#include "game/layers.h"

#include <fmt/format.h>

namespace lw {
namespace {

constexpr float TEXT_PIXELS = 12, BAR_PIXELS = 8, LINE_PIXELS = 11;
// Words over the ground read as well on pale sand and lit concrete as on basalt.
constexpr Color LABEL_BACKING = Paint::SOOT.withAlpha(0.6f);

TextMesh& addLabel(SceneObject& parent, std::string name, Vec3 position, Color color, int line, Font font,
                   float pixels) {
    auto& label =
        parent.addChild(std::move(name), position).setLayer(Layer::WORLD_LABEL).add<TextMesh>("", 2.0f, color, font);
    label.asLabel(pixels).offset.y = float(line) * LINE_PIXELS / pixels;
    return label;
}

SceneObject& addFlatMarker(SceneObject& parent, std::string name, MeshPtr mesh, Material material) {
    MeshRenderer& marker = addModel(parent, std::move(name), std::move(mesh), {0, 0.6f, 0});
    marker.material = std::move(material);
    return marker.object().setLayer(Layer::WORLD_LABEL).hide();
}

} // namespace

TextMesh& addTextLabel(SceneObject& parent, std::string name, Vec3 position, Color color, int line, std::string text) {
    TextMesh& label = addLabel(parent, std::move(name), position, color, line, Font::Mono, TEXT_PIXELS);
    label.setText(text);
    label.backing = LABEL_BACKING;
    return label;
}

TextMesh& addBarLabel(SceneObject& parent, std::string name, Vec3 position, Color color, int line) {
    return addLabel(parent, std::move(name), position, color, line, Font::Bar, BAR_PIXELS);
}

SceneObject& addSelectionRing(SceneObject& parent, std::string name, float radius) {
    const MeshPtr mesh = cachedMesh(fmt::format("selection ring {}", radius), [=](MeshBuilder& b) {
        // Each arc fills 66 of its 90 degrees; the turn by 12 is half the remaining 24, which
        // centres the gap between corners on the axes.
        b.grain(0).around(4, [&] { b.at(ORIGIN, {0, 12, 0}, [&] { b.ring(ORIGIN, radius, radius + 0.55f, 6, 66); }); });
    });
    return addFlatMarker(parent, std::move(name), mesh, Material::overlay(Paint::SCREEN.withAlpha(0.85f)));
}

SceneObject& addRangeRing(SceneObject& parent, std::string name, float radius, Color color) {
    const MeshPtr mesh = cachedMesh(fmt::format("range ring {}", radius), [=](MeshBuilder& b) {
        // Longer circles get more dashes, within limits: radius 10 gives 6, raised to 12; radius
        // 40 gives 24; radius 120 gives 72, cut to 64.
        const int dashes = std::clamp(roundToInt(radius * 0.6f), 12, 64);
        b.grain(0).around(dashes, [&] { b.ring(ORIGIN, radius - 0.9f, radius, 2, 250.0f / float(dashes)); });
    });
    return addFlatMarker(parent, std::move(name), mesh, Material::overlay(color.withAlpha(0.7f)));
}

SceneObject& addMapMark(SceneObject& parent, Color color, float radius, std::string caption) {
    const MeshPtr mesh =
        cachedMesh("map mark", [](MeshBuilder& b) { b.grain(0).disc(ORIGIN, 0.5f, 4).ring(ORIGIN, 0.75f, 1, 4); });
    SceneObject& mark = parent.addChild("mapMark");
    addFlatMarker(mark, "diamond", mesh, Material::overlay(color)).setLocalScale(radius).show().add<MapMark>();
    if (!caption.empty())
        addTextLabel(mark, "caption", ORIGIN, color, -3, std::move(caption)).backing = Paint::SOOT.withAlpha(0.7f);
    // Must come last: the diamond and the caption were put on the label layer when they were
    // added.
    return mark.setLayerWithChildren(Layer::MAP_ONLY);
}

} // namespace lw
