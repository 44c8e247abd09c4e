/*
 * Gives structures their common body: a frame with the model, colliders, labels, trade terms and
 * looks that follow their health. The constructor must run first, then makeDamageable, then
 * makeSolid, because each uses what the one before has set up. defineHealthBandModels registers
 * the worn models by name, and useHealthBandModels builds the same names for an obstacle, so both
 * rely on WORN_LOOKS. The free functions at the end also serve callers that have no Structure.
 */
#include "content/templates/structure_kit.h"

#include "content/models/palette.h"
#include "content/models/structures.h"
#include "content/templates/effects.h"
#include "content/templates/markers.h"
#include "content/tuning/structures.h"
#include "engine/core/random.h"
#include "engine/graphics/dentable_mesh.h"
#include "engine/graphics/model.h"
#include "engine/graphics/text_mesh.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene.h"
#include "game/aliens/physical_collision_script.h"
#include "game/base/in_vicinity_of_power_source_script.h"
#include "game/base/object_placement_script.h"
#include "game/base/obstacle_script.h"
#include "game/control/game_tag_comparer.h"
#include "game/control/quake_script.h"
#include "game/layers.h"

#include <fmt/format.h>

namespace lw {
namespace {

constexpr float BAR_PIXELS = 4.5f;
// Solids reach this far below the ground, so that nothing slips under one on a slope.
constexpr float FOOTING = 3;
// How far from a structure aliens begin to look for a way round.
constexpr float VICINITY = 14;

// A look for each stretch of health bands, from the worst up to `lastBand`.
struct WornLook {
    // `lastBand` is the highest health percentage that still has this look, itself included;
    // `wear` runs from 0 for intact to 1 for wrecked.
    const char* name;
    int lastBand;
    float wear;
};
// Must stay sorted by `lastBand`, since useHealthBandModels searches it by halving, and must end
// at 100 or the top bands would find no entry.
constexpr WornLook WORN_LOOKS[] = {{"Wrecked", 30, 1}, {"Battered", 70, 0.55f}, {"Intact", 100, 0}};

// Colours a structure's health bar by how bad its state is. The bar shows from the moment the structure is built, as
// the settings' health-bar switches allow.
class HealthBarTint : public Behaviour {
public:
    Ref<ObstacleScript> obstacle;

private:
    static constexpr float WORRYING = 0.6f, CRITICAL = 0.3f;

    // Checking four times a second is enough for a colour and spares a test each frame.
    void start() override { every(0, 0.25f, "refresh", &HealthBarTint::refresh); }

    void refresh() {
        const float fraction = obstacle->healthFraction();
        TextMesh& bar = *object().get<TextMesh>();
        // The limits belong to the worse colour: exactly 0.3 is still WARNING and exactly 0.6
        // still AMBER. Only the hue changes; the bar's current alpha is kept, so a fade or a
        // hidden bar is not undone.
        const Color color = fraction <= CRITICAL ? Paint::WARNING : fraction <= WORRYING ? Paint::AMBER : Paint::SCREEN;
        bar.setColor(color.withAlpha(bar.color().a));
    }
};

TextMesh& addSlimBar(SceneObject& parent, std::string name, Vec3 position, Color color) {
    return addBarLabel(parent, std::move(name), position, color).asLabel(BAR_PIXELS);
}

void buildDebris(MeshBuilder& b, Vec3 size, float wear) {
    // The fixed seed strews the same debris each time for the same size and wear.
    Random random(4);
    // Wear 1 gives 8 pieces; 0.55 gives 4.4, rounded to 4. They lie alternately before and behind
    // the structure, 0.5 to 2.2 units clear of its face.
    for (int i = 0; i < roundToInt(wear * 8); ++i) {
        const Vec3 place{random.range(-0.5f, 0.5f) * size.x, 0.2f,
                         (i % 2 ? 1.0f : -1.0f) * (size.z / 2 + random.range(0.5f, 2.2f))};
        b.at(place, {random.range(-25, 25), random.range(0, 180), random.range(-25, 25)}, [&] {
            b.color(i % 3 ? Paint::GUNMETAL : Paint::CONCRETE)
                .taperedBox(ORIGIN, {random.range(1, 2.6f), 0.8f, 1.2f}, {0.6f, 0.6f});
        });
    }
}

Collider& addBlock(SceneObject& part, Vec3 size) {
    // The box grows downward only. For a height of 5 it is 8 tall and centred at 1, so it spans -3
    // to 5.
    return part.add<BoxCollider>(size + WORLD_UP * FOOTING, WORLD_UP * (size.y - FOOTING) / 2.0f);
}

} // namespace

Structure::Structure(SceneObject& root, const StructureDesign& design, Stance stance)
    : design(design), root(root), frame(root.setLayer(Layer::STRUCTURE).addChild("frame")),
      placement(root.add<ObjectPlacementScript>()) {
    // Cancels the pitch that the placement will give the root, and moves the frame down by the
    // height at which the root is held. The model thus stands upright on the ground even if the
    // root is tipped or raised.
    const Quat righting = euler(-stance.pitch, 0, 0);
    frame.setLocalRotation(righting * euler(0, stance.yaw, 0))
        .setLocalPosition(righting * WORLD_UP * -stance.originHeight);
    addModel(frame, "model", structureMesh(design));

    // Has to precede the power test below, which reads `objectRequiresPower` as set here.
    setTermsOfTrade(placement, Tuning::structure(design.kind));
    placement.fixRotationX = stance.pitch;
    placement.objectPlacementHeightAdjustment = stance.originHeight;
    placement.angleOfRotationSupported = 360;
    // makeSolid turns this on; a structure without a solid body blocks no path.
    placement.requiresAStarPathRecalcAfterPlacement = false;
    placement.buildProgressBarLabel = addSlimBar(frame, "buildBar", labelPoint(), Paint::AMBER).object();
    if (placement.objectRequiresPower)
        placement.powerOutageIndicator =
            addTextLabel(frame, "noPower", labelPoint(), Paint::WARNING, 2, "NO POWER").object().hide();
}

// Parts are children of the root, not of the frame. They copy the frame's pose once, so hiding or
// turning the frame later leaves them as they are.
SceneObject& Structure::addPart(std::string name, int layer) const {
    return root.addChild(std::move(name), frame.localPosition())
        .setLocalRotation(frame.localRotation())
        .setLayer(layer);
}

ObstacleScript& Structure::makeDamageable(std::string_view category) const {
    const Tuning::Structure& tuning = Tuning::structure(design.kind);
    auto& obstacle = root.add<ObstacleScript>();
    obstacle.health = obstacle.maxHealth = tuning.health;
    obstacle.percentagePointRepairCost = tuning.repairCost;
    obstacle.inventoryCategory = category;
    // Barriers fall too often for each to be worth a message.
    if (category != "structural")
        obstacle.displayName = tuning.name;
    addHealthBar(obstacle, frame, labelPoint());
    // "model" is the child that the constructor added to the frame. It becomes the obstacle's
    // current model, which makeSolid needs later.
    useHealthBandModels(obstacle, design.kind, *frame.find("model"));

    placement.isRepairable = true;
    // Rounding to whole units lets structures of similar size share a cached ring. A base of 6 by
    // 9 gives 4.5 + 2.5 = 7.
    placement.objectSelectedIndicator =
        addSelectionRing(frame, "selected", std::round(std::max(design.size.x, design.size.z) / 2 + 2.5f));
    // One unit larger on each side and on top than the structure, which makes it easier to pick.
    addBlock(addPart("objectPanelCollider", Layer::SELECTABLE), design.size + Vec3(2, 1, 2));
    return obstacle;
}

// Needs makeDamageable first: the ObstacleScript and its current model are used below without a
// test.
void Structure::makeSolid() const {
    SceneObject& solid = addPart("solid", Layer::STRUCTURE).setTag(GameTagComparer::OBSTACLE);
    addBlock(solid, design.size).sense(maskOf(Layer::ALIEN));
    solid.add<PhysicalCollisionScript>();
    SceneObject& vicinity = addPart("vicinity", Layer::SENSOR);
    // Measured from the centre, so half the width is added: a structure 10 wide is noticed from 19
    // units away.
    vicinity.add<SphereCollider>(design.size.x / 2 + VICINITY).sense(maskOf(Layer::ALIEN));
    vicinity.add<InObstacleVicinityScript>();
    placement.requiresAStarPathRecalcAfterPlacement = true;
    root.add<QuakeDamagableScrpt>();

    ObstacleScript& obstacle = *root.get<ObstacleScript>();
    obstacle.beingAttackedSound = AudioClip::named("metalHit1");
    obstacle.beingAttackedSound2 = AudioClip::named("metalHit2");
    obstacle.destroyedSound = AudioClip::named("structureCollapse");

    // A bite counts only if it strikes this core from outside, so the core lies well behind the face that is bitten.
    SceneObject& core = addPart("dents", Layer::SENSOR);
    obstacle.dentableMeshObject = core;
    // For a size of 10 by 4 by 5 the core is 7 by 4 by 1.5, plus the footing. Its front lies 1.75
    // behind the structure's face.
    obstacle.dentableMeshCollider = addBlock(core, {design.size.x - 3, design.size.y, design.size.z * 0.3f});
    obstacle.dentableMesh = core.add<DentableMesh>();
    obstacle.dentableMesh->target = obstacle.modelIntegrityCurrent->get<MeshRenderer>();
    obstacle.dentableMesh->radius = 3;
    obstacle.dentableMesh->maxDepth = 0.6f;
}

// The key is the kind alone, although the grade also shapes the mesh. Grades that look different
// therefore need kinds of their own.
MeshPtr structureMesh(const StructureDesign& design) {
    return cachedMesh(design.kind, [&](MeshBuilder& b) { design.model(b, design.grade); });
}

void defineHealthBandModels(std::string_view kind, std::function<MeshPtr()> intact, Vec3 size, bool smokes) {
    for (const WornLook& look : WORN_LOOKS) {
        const std::string name = fmt::format("{}{}", kind, look.name);
        // The mesh is built when the first model of this look is made, then reused. It sits behind
        // a shared pointer because the lambda's own captures are constant and could not be filled
        // in later.
        Scene::defineTemplate(name, [=, mesh = std::make_shared<MeshPtr>()](SceneObject& model) {
            if (!*mesh)
                *mesh = look.wear > 0 ? Models::battered(*intact(), look.wear) : intact();
            setModel(model.setLayer(Layer::STRUCTURE), *mesh);
            // A zero `size` means no debris. Smoke is for the wrecked look alone, and only if
            // `smokes` is set.
            if (look.wear > 0 && size != ORIGIN)
                addModel(model, "debris", cachedMesh(name, [&](MeshBuilder& b) { buildDebris(b, size, look.wear); }));
            if (look.wear == 1 && smokes)
                addSmoke(model, "smoke", {0, size.y * 0.6f, 0}, 2);
        });
    }
}

void useHealthBandModels(ObstacleScript& obstacle, std::string_view kind, SceneObject& model) {
    obstacle.modelChangesWithHealth = true;
    obstacle.modelIntegrityCurrent = model;
    // Names are for steps of ten per cent, worst first. Bands 10 to 30 get "Wrecked", 40 to 70
    // "Battered" and 80 to 100 "Intact". More than ten names would search past the end of the
    // table.
    for (int band = 0; std::string & name : obstacle.resource_name_model) {
        band += 10;
        name = fmt::format("{}{}", kind, std::ranges::lower_bound(WORN_LOOKS, band, {}, &WornLook::lastBand)->name);
    }
}

void addHealthBar(ObstacleScript& obstacle, SceneObject& parent, Vec3 position) {
    TextMesh& bar = addSlimBar(parent, "healthBar", position, Paint::SCREEN);
    bar.object().add<HealthBarTint>().obstacle = obstacle;
    obstacle.healthBarLabel = bar.object();
}

// Prices double as switches: a resale value or reload cost of zero turns that option off.
void setTermsOfTrade(ObjectPlacementScript& placement, const Tuning::Structure& tuning) {
    placement.objectProfileHeading = tuning.name;
    placement.objectPanelRepairHeadingValue = "Repair";
    placement.isResellable = tuning.resaleValue > 0;
    placement.resaleValue = float(tuning.resaleValue);
    placement.isReloadable = tuning.reloadCost > 0;
    placement.percentagePointReloadCost = tuning.reloadCost;
    placement.defensiveScore = tuning.defensiveScore;
    placement.objectRequiresPower = tuning.needsPower;
    // Building counts two seconds for each that passes.
    placement.buildTime = std::max(tuning.buildSeconds * 2, 1.0f);
}

TextMesh& addAmmunitionLabel(SceneObject& parent, Vec3 position) {
    return addTextLabel(parent, "ammunition", position, Paint::BONE, 1).asLabel(10);
}

void addPowerSupply(SceneObject& source, SceneObject& ringParent) {
    auto& supply = source.add<PowerSupplyScript>();
    supply.powerRange = Tuning::POWER_RANGE;
    // The ring takes the same constant as the supply, so it shows the reach that is really used.
    // It starts hidden.
    supply.powerRangeSphere = addRangeRing(ringParent, "powerRange", Tuning::POWER_RANGE, Paint::AMBER);
}

} // namespace lw
