/*
 * Sorts objects into kinds by comparing their tag with a fixed text. Each tag is a named constant,
 * which also serves searches by tag, and each has a matching KindTest constant that is called like
 * a function. A new kind needs both: the tag text and the test built from it.
 */
#pragma once

#include "engine/scene/scene_object.h"

#include <string_view>

// Tells by its tag what kind of thing an object is. An empty reference is of no kind.
namespace lw::GameTagComparer {

// These texts must agree with the tags the objects carry. Their capitals follow no one pattern, as
// "obstacle" and "base" show, so do not even them out.
inline constexpr const char* MARINE = "Marine";
inline constexpr const char* ALIEN = "Alien";
inline constexpr const char* MINER = "Miner";
inline constexpr const char* MAIN_CAMERA = "MainCamera";
inline constexpr const char* DRONE = "Drone";
inline constexpr const char* OBSTACLE = "obstacle";
inline constexpr const char* BASE_ENTRANCE = "BaseEntrance";
inline constexpr const char* MINE_ENTRANCE = "MineEntrance";
inline constexpr const char* ALIEN_NEST = "AlienNest";
inline constexpr const char* BASE = "base";
inline constexpr const char* LANDMINE = "landmine";
inline constexpr const char* TERRAIN = "Terrain";
inline constexpr const char* VEHICLE = "Vehicle";
inline constexpr const char* SALVAGABLE_VEHICLE = "SalvagableVehicle";

// The test for one kind, called as a function: `GameTagComparer::isMarine(object)`.
struct KindTest {
    // A view does not own its text. The tags here are string literals, which last as long as the
    // program; a test built from a temporary string would be left dangling.
    std::string_view tag;

    [[nodiscard]] bool operator()(const SceneObject& object) const { return object.hasTag(tag); }
    // The reference is checked first, so an empty one gives false and is not dereferenced.
    [[nodiscard]] bool operator()(const Ref<SceneObject>& object) const { return object && object->hasTag(tag); }
};

inline constexpr KindTest isMarine{MARINE};
inline constexpr KindTest isAlien{ALIEN};
inline constexpr KindTest isMiner{MINER};
inline constexpr KindTest isMainCamera{MAIN_CAMERA};
inline constexpr KindTest isDrone{DRONE};
inline constexpr KindTest isObstacle{OBSTACLE};
inline constexpr KindTest isBaseEntrance{BASE_ENTRANCE};
inline constexpr KindTest isMineEntrance{MINE_ENTRANCE};
inline constexpr KindTest isAlienNest{ALIEN_NEST};
inline constexpr KindTest isBase{BASE};
inline constexpr KindTest isLandmine{LANDMINE};
inline constexpr KindTest isTerrain{TERRAIN};
inline constexpr KindTest isVehicle{VEHICLE};
inline constexpr KindTest isSalvagableVehicle{SALVAGABLE_VEHICLE};

} // namespace lw::GameTagComparer
