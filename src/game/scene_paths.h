#pragma once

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

// The names that the game compares an object's name with, or finds objects by: what a ray or a trigger met, the
// placed object just bought, a unit's sight probes and what a wave's end clears away.
namespace lw::ObjectName {

// The world.
inline constexpr std::string_view TERRAIN = "Terrain";
inline constexpr std::string_view BASE_BUILDING = "baseBuilding1";
inline constexpr std::string_view BASE_VISIBLE_TO_DRONE = "baseVisibleToDrone";
inline constexpr std::string_view OBJECT_PANEL_COLLIDER = "objectPanelCollider";
inline constexpr std::string_view MINE_ENTRANCE_PHYSICAL_COLLIDER = "mineEntrancePhysicalCollider";
// The start of each crashed truck's name.
inline constexpr std::string_view BROKEN_MILITARY_TRUCK = "BrokenMilitaryTruck";

// Placed objects.
inline constexpr std::string_view POWER_SUBSTATION = "PowerSubstation(Clone)";
inline constexpr std::string_view SENTRY_GUN_1 = "sentryGun1(Clone)";
inline constexpr std::string_view SENTRY_GUN_2 = "sentryGun2(Clone)";

// Aliens and nests, and the probes at which sight rays aim.
inline constexpr std::string_view ALIEN_NEST = "alienNest";
inline constexpr std::string_view ALIEN_EGG = "AlienEgg";
inline constexpr std::string_view CAN_SEE_ALIEN = "canSeeAlien";
inline constexpr std::string_view IS_VISIBLE = "isVisible";
inline constexpr std::string_view IS_VISIBLE_MARINE = "isVisibleMarine";
inline constexpr std::string_view XENOMORPH = "Xenomorph(Clone)";
inline constexpr std::string_view XENOMORPH_RECORD = "XenomorphDefinition(Clone)";
inline constexpr std::string_view SUPPLY_POD_RECORD = "SupplyPodDefinition(Clone)";

} // namespace lw::ObjectName
