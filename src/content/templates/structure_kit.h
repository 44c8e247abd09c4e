#pragma once

#include "content/tuning/structures.h"
#include "engine/fwd.h"
#include "engine/graphics/mesh_builder.h"

#include <string_view>

// The parts from which the templates of the placeable kinds are put together.
namespace lw {

class ObjectPlacementScript;
class ObstacleScript;

// A placeable kind's model, and what makes it more than a model.
struct StructureDesign {
    std::string_view kind;
    int grade;
    void (*model)(MeshBuilder& b, int grade);
    Vec3 size;
    void (*furnish)(SceneObject& root, const StructureDesign& design);
    // Adds what moves or burns to the bare look.
    void (*dress)(SceneObject& look, int grade) = nullptr;
};

// The game holds some kinds' roots tilted, or above the ground.
struct Stance {
    float pitch = 0;
    // Of the model within the root.
    float yaw = 0;
    float originHeight = 0;
};

// A structure in the making. `frame` is a child that stands upright on the ground, as models and markers need it to.
struct Structure {
    const StructureDesign& design;
    SceneObject& root;
    SceneObject& frame;
    ObjectPlacementScript& placement;

    // Gives the root its model, its terms of trade and its building.
    Structure(SceneObject& root, const StructureDesign& design, Stance stance = {});

    // Health with its bar, repairs and damaged looks, and the means to select it. The category is the shop's tab.
    ObstacleScript& makeDamageable(std::string_view category) const;
    // Stands in everybody's way, is bitten, dented and shaken by quakes.
    void makeSolid() const;

    // A direct child of the root that lies as the frame does.
    [[nodiscard]] SceneObject& addPart(std::string name, int layer) const;
    // In the frame.
    [[nodiscard]] Vec3 labelPoint() const { return {0, design.size.y + 2, 0}; }
};

[[nodiscard]] MeshPtr structureMesh(const StructureDesign& design);

// Defines the templates of a model for each health band. Those that are badly damaged have debris round a footprint of
// that size, and can smoke.
void defineHealthBandModels(std::string_view kind, std::function<MeshPtr()> intact, Vec3 size, bool smokes);
// `model` is swapped for those templates as the obstacle's health changes.
void useHealthBandModels(ObstacleScript& obstacle, std::string_view kind, SceneObject& model);

// The name that the door's models go by.
inline constexpr std::string_view BLAST_DOOR = "blastDoor";

// A bar that keeps out of sight while there is little to report.
void addHealthBar(ObstacleScript& obstacle, SceneObject& parent, Vec3 position);
TextMesh& addAmmunitionLabel(SceneObject& parent, Vec3 position);
void setTermsOfTrade(ObjectPlacementScript& placement, const Tuning::Structure& tuning);
void addPowerSupply(SceneObject& source, SceneObject& ringParent);

// gun_templates.cpp
void furnishSentryGun(SceneObject& root, const StructureDesign& design);
void dressSentryGun(SceneObject& look, int grade);

// mortar_templates.cpp
void furnishMortar(SceneObject& root, const StructureDesign& design);
void furnishLandmine(SceneObject& root, const StructureDesign& design);
void defineOrdnanceTemplates();
inline constexpr const char* MINE_EXPLOSION = "groundDustExplosion";

} // namespace lw
