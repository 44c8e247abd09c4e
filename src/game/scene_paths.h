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
