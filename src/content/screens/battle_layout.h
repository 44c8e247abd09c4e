#pragma once

#include "engine/ui/ui_rect.h"

// Where each part of the battle screen may draw, so that none covers another at any aspect from 4:3 to 2.2:1.
namespace lw::BattleLayout {

inline const Place STATUS_BAR = Place::top(0, 0, 0, 40);
inline const Place MENU_BAR = Place::bottom(0, 0, 0, 60);
// What a page opened from the menu bar can use.
inline const Place PAGE = Place::fill(16, 48, 16, 68);

// Down the left.
inline const Place HELMET_CAMERA_LEFT = Place::topLeft(16, 52, 264, 190);
inline const Place FLY_TO_LIST = Place::bottomLeft(16, 68, 232, 392);
// Wide enough for a long surname at full size beside its heart monitor and camera button.
inline const Place MARINES_DROP_DOWN = Place::bottomLeft(16, 68, 300, 392);
inline const Place MOVEMENT_PANEL = Place::bottomLeft(16, 68, 232, 212);
// The console's settings, and in their place the screen resolution that they open.
inline const Place SETTINGS_PAGE = Place::bottomLeft(16, 68, 560, 348);

// Down the middle. Notices, questions, advice and tips share a column below the countdown, and in a fight above the
// centre of the view, which places them; these give their sizes.
inline const Place COUNTDOWN = Place::top(0, 52, 320, 92);
inline const Place NOTICE = Place::top(0, 150, 360, 60);
inline const Place QUESTION = Place::top(0, 150, 360, 170);
inline const Place ADVICE = Place::top(0, 150, 360, 210);
// The column ends above it.
inline const Place SIGNAL_LOST = Place::top(0, 376, 400, 110);
// Beside the marines drop-down, from which a marine's camera is chosen.
inline const Place HELMET_CAMERA_LARGE = Place::fill(332, 150, 304, 188);
inline const Place MESSAGE_WINDOW{{0.5f, 1}, {0.9f, 1}, {-224, -152}, {-304, -68}};

// Down the right. The second panel is the tactical one or the truck gun's. Maximized, a unit's panel is opaque and
// covers the drone's controls.
inline const Place UNIT_PANEL = Place::topRight(16, 52, 280, 140);
inline const Place SECOND_UNIT_PANEL = Place::topRight(16, 198, 280, 54);
inline const Place TACTICAL_PANEL = Place::topRight(16, 198, 280, 260);
inline const Place UNIT_PANEL_MAXIMIZED = Place::topRight(16, 52, 440, 600);
// The placement controls, or a mortar's fire control. It is opaque too.
inline const Place WORK_PANEL = Place::topRight(16, 52, 320, 404);
// The placement controls keep to whichever side the object being placed is not on: on the left they end above the
// movement pad.
inline const Place PLACEMENT_PANEL = Place::topRight(16, 52, 320, 388);
inline const Place PLACEMENT_PANEL_LEFT = Place::topLeft(16, 52, 320, 388);
inline const Place ALTITUDE_SLIDER = Place::topRight(16, 258, 56, 200);
inline const Place HELMET_CAMERA_RIGHT = Place::topRight(80, 258, 264, 190);
inline const Place LOOK_PANEL = Place::bottomRight(16, 68, 168, 188);
inline const Place WEAPONS_PANEL = Place::bottomRight(192, 68, 200, 112);

// Sorting orders of the game scene's canvases.
inline constexpr int CONSOLE_ORDER = 0;
inline constexpr int WORK_PANEL_ORDER = 6;
inline constexpr int UPGRADE_VIEW_ORDER = 10;
inline constexpr int PICTURE_GALLERY_ORDER = 12;
inline constexpr int TIP_ORDER = 20;
inline constexpr int TUTORIAL_ORDER = 30;
inline constexpr int END_WINDOW_ORDER = 40;

} // namespace lw::BattleLayout
