#include "content/templates/marine_overlays.h"

#include "content/models/palette.h"
#include "content/templates/markers.h"
#include "engine/graphics/model.h"
#include "engine/graphics/text_mesh.h"
#include "engine/physics/collider.h"
#include "game/control/game_tag_comparer.h"
#include "game/interface/selection_state.h"
#include "game/layers.h"
#include "game/marines/marine_script_new.h"

namespace lw {
namespace {

// Just clear of the helmet, so that a name reads as this marine's.
constexpr Vec3 OVERHEAD{0, 6.9f, 0};
// The game scales a marine's labels and bars by about this much.
constexpr float LABEL_SCALE = 74;

// Shows a ring for as long as its object is the selected marine.
class SelectionHighlight : public Behaviour {
public:
    Ref<SceneObject> ring;

private:
    void frame() override { ring->setActive(SelectionState::currentlySelectedMarine == object()); }
};

// A name also gets a plate, so that it reads on white tanks by day as on the dark ground by night.
TextMesh& scaled(TextMesh& label) {
    label.backing = Paint::SOOT.withAlpha(0.6f);
    label.size /= LABEL_SCALE;
    label.object().setLocalScale(LABEL_SCALE);
    return label;
}

// A hold on the name selects the marine.
TextMesh& addLivingName(SceneObject& root, std::string name, Color color) {
    TextMesh& label = scaled(addTextLabel(root, std::move(name), OVERHEAD, color, 1));
    label.object().setTag(GameTagComparer::MARINE).add<SphereCollider>(3 / LABEL_SCALE, WORLD_UP / LABEL_SCALE);
    return label;
}

void addNames(SceneObject& root, MarineScriptNew& marine) {
    marine.nameLabelAliveTextMesh = addLivingName(root, "nameLabelAlive", Paint::BONE);
    marine.nameLabelAliveSelectedTextMesh = addLivingName(root, "nameLabelAliveSelected", Paint::SCREEN);
    marine.miniNameLabelAliveTextMesh =
        addLivingName(root, "miniNameLabelAlive", Paint::BONE.withAlpha(0.8f)).asLabel(9);
    marine.nameLabelDeadTextMesh = scaled(addTextLabel(root, "nameLabelDead", {0, 3, 0}, Paint::WARNING, 1));
    marine.nameLabelAlive = marine.nameLabelAliveTextMesh->object();
    marine.nameLabelAliveSelected = marine.nameLabelAliveSelectedTextMesh->object();
    marine.miniNameLabelAlive = marine.miniNameLabelAliveTextMesh->object();
    marine.nameLabelDead = marine.nameLabelDeadTextMesh->object();
}

// The game also moves the health bar in its parent's units, which the mount makes too small to see.
void addBars(SceneObject& root, MarineScriptNew& marine) {
    SceneObject& mount = root.addChild("bars", OVERHEAD).setLocalScale(1 / LABEL_SCALE);
    marine.healthBarLabelTextMesh = addBarLabel(mount, "healthBarLabel", ORIGIN, Paint::SCREEN).asLabel(6.5f);
    marine.armourHealthBarLabelTextMesh =
        addBarLabel(mount, "armourHealthBarLabel", ORIGIN, Paint::AMBER).asLabel(6.5f);
    marine.healthBarLabel = marine.healthBarLabelTextMesh->object().setLocalScale(LABEL_SCALE);
    marine.armourHealthBarLabel = marine.armourHealthBarLabelTextMesh->object().setLocalScale(LABEL_SCALE);
}

SceneObject& addMark(SceneObject& parent, const std::string& name, int layer, Color color, const MeshRecipe& recipe) {
    MeshRenderer& mark = addModel(parent, name, cachedMesh("marine's " + name, recipe), {0, 0.5f, 0});
    mark.material = Material::overlay(color);
    return mark.object().setLayer(layer);
}

// Upright, because the game lays it flat.
void leadersChevrons(MeshBuilder& b) {
    for (const float y : {4.6f, 5.8f})
        b.grain(0).mirrored([&] { b.sheet({{0, y + 1, 0}, {1.6f, y, 0}, {1.6f, y + 0.6f, 0}, {0, y + 1.6f, 0}}); });
}

void addMarks(SceneObject& root, MarineScriptNew& marine) {
    root.add<SelectionHighlight>().ring = addSelectionRing(root, "selectionRing", 3.3f);
    marine.formationLabel = addMark(root, "formationLabel", Layer::WORLD_LABEL, Paint::AMBER, leadersChevrons).hide();
    marine.combatHotZoneIndicator =
        addMark(root, "combatHotZoneIndicator", Layer::MAP_ONLY, Paint::WARNING.withAlpha(0.8f), [](MeshBuilder& b) {
            b.grain(0).ring(ORIGIN, 11, 13);
        }).hide();

    // It is part of the body that goes when the marine falls.
    marine.mapSymbol =
        addMark(*marine.objectSelectionObject, "mapSymbol", Layer::MAP_ONLY, Paint::SCREEN, [](MeshBuilder& b) {
            b.grain(0).mirrored([&] { b.sheet({{0, 0, 5.5f}, {4, 0, -4}, {0, 0, -2}}); });
        }).get<MeshRenderer>();
    marine.nameLabelAliveMapViewTextMesh =
        scaled(addTextLabel(root, "nameLabelAliveMapView", OVERHEAD, Paint::BONE, 1));
    marine.nameLabelAliveMapViewTextMesh->object().setLayer(Layer::MAP_ONLY);
}

} // namespace

void addMarineOverlays(MarineScriptNew& marine) {
    addNames(marine.object(), marine);
    addBars(marine.object(), marine);
    addMarks(marine.object(), marine);
}

} // namespace lw
