#pragma once

#include "engine/scene/object_name.h"

#include <string_view>

// The objects that the game still finds by path: those that its own on-use look-ups find again while their reference
// is empty, and those that a template or the scene being left makes. Whoever makes any other object sets the fields
// that point to it.
namespace lw::ScenePath {

inline constexpr std::string_view SAVE_GAME_HANDLER = "/SaveGameHandler";
inline constexpr std::string_view GAME_STATE_RECORD = "/GameStateDefinition(Clone)";
inline constexpr std::string_view SCENE_SELECTOR = "/SceneSelector";
inline constexpr std::string_view BUTTON_CLICK_SOUND = "/ButtonClickSound";
inline constexpr std::string_view TARGET_MARKER = "/targetMarker";
inline constexpr std::string_view TARGET_MARKER_ICON = "/targetMarker/targetMarkerIcon";
inline constexpr std::string_view LIGHTNING = "/lightning(Clone)";

} // namespace lw::ScenePath

// The names that the game compares an object's name with, or finds objects by: what a ray or a trigger met, a unit's
// sight probes, what a wave's end clears away and what a reload clears before it rebuilds. The placed kinds are named
// by their templates (game/base/placed_kinds.h).
namespace lw::Names {

// The world.
inline constexpr ObjectName TERRAIN{"Terrain"};
inline constexpr ObjectName BASE_BUILDING{"baseBuilding1"};
inline constexpr ObjectName BASE_VISIBLE_TO_DRONE{"baseVisibleToDrone"};
inline constexpr ObjectName OBJECT_PANEL_COLLIDER{"objectPanelCollider"};
inline constexpr ObjectName MINE_ENTRANCE_PHYSICAL_COLLIDER{"mineEntrancePhysicalCollider"};
// The start of each crashed truck's name.
inline constexpr ObjectName BROKEN_MILITARY_TRUCK{"BrokenMilitaryTruck"};

// Marines, aliens and nests, and the probes at which sight rays aim.
inline constexpr ObjectName MARINE{"Marine(Clone)"};
inline constexpr ObjectName ALIEN_NEST{"alienNest"};
inline constexpr ObjectName ALIEN_NEST_COPY{"alienNest(Clone)"};
inline constexpr ObjectName ALIEN_EGG{"AlienEgg"};
inline constexpr ObjectName CAN_SEE_ALIEN{"canSeeAlien"};
inline constexpr ObjectName IS_VISIBLE{"isVisible"};
inline constexpr ObjectName IS_VISIBLE_MARINE{"isVisibleMarine"};
inline constexpr ObjectName XENOMORPH{"Xenomorph(Clone)"};
inline constexpr ObjectName SUPPLY_POD{"SupplyPod(Clone)"};

// Records that a save brings with it, besides those of the placed objects.
inline constexpr ObjectName GAME_STATE_RECORD{"GameStateDefinition(Clone)"};
inline constexpr ObjectName MARINE_RECORD{"MarineDefinition(Clone)"};
inline constexpr ObjectName ALIEN_NEST_RECORD{"alienNestDefinition(Clone)"};
inline constexpr ObjectName XENOMORPH_RECORD{"XenomorphDefinition(Clone)"};
inline constexpr ObjectName SUPPLY_POD_RECORD{"SupplyPodDefinition(Clone)"};

} // namespace lw::Names
