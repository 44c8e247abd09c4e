#pragma once

#include "engine/ui/text.h"

// The console's colours, lettering and measures. Sizes are in interface units, 720 to the screen's height.
namespace lw::Theme {

inline constexpr Color PANEL = Color::hex(0x0b1418, 0.85f);
// For windows, whose text has to stay readable over anything.
inline constexpr Color SOLID_PANEL = Color::hex(0x0b1418, 0.97f);
inline constexpr Color BACKDROP = Color::hex(0x070d10);
inline constexpr Color SCRIM = Color::hex(0x020507, 0.55f);
inline constexpr Color CONTROL = Color::hex(0x132127, 0.95f);
inline constexpr Color EDGE = Color::hex(0x2b4a52);
inline constexpr Color TEXT = Color::hex(0xd6ecef);
inline constexpr Color DIM = Color::hex(0x7f9fa6);
// Text on a bright fill.
inline constexpr Color INK = Color::hex(0x0b1418);
// Selection, and whatever is friendly.
inline constexpr Color TEAL = Color::hex(0x4fd6c8);
// Credits, warnings and the main action.
inline constexpr Color AMBER = Color::hex(0xffb547);
// Danger.
inline constexpr Color RED = Color::hex(0xff5c57);
// Helmet cameras and scanners.
inline constexpr Color PHOSPHOR = Color::hex(0x8cf5a0);
inline constexpr Color CLEAR{0, 0, 0, 0};

inline constexpr float CONTROL_HEIGHT = 44;
// Between neighbours, and between a panel and the screen's edge or its own contents.
inline constexpr float GAP = 8;
inline constexpr float MARGIN = 16;
inline constexpr float PANEL_CUT = 12;
inline constexpr float CONTROL_CUT = 8;
// The battle screen's two strips.
inline constexpr float TOP_BAR_HEIGHT = 40;
inline constexpr float MENU_BAR_HEIGHT = 60;

// Vary these with sized(), coloured(), centred(), rightAligned() and fitted().
inline constexpr TextStyle DISPLAY{Font::TitleBold, 56, TEXT, Align::Centre};
inline constexpr TextStyle TITLE{Font::TitleBold, 28, TEAL};
inline constexpr TextStyle HEADING{Font::Title, 21, TEAL};
inline constexpr TextStyle LABEL{Font::Title, 19, TEXT};
inline constexpr TextStyle BUTTON{Font::Title, 20, TEXT, Align::Centre, Align::Centre, TextFit::Wrap};
inline constexpr TextStyle BODY{Font::Title, 19, TEXT, Align::Start, Align::Start, TextFit::Wrap};
inline constexpr TextStyle READOUT{Font::Mono, 16, TEXT};
inline constexpr TextStyle CREDITS{Font::MonoBold, 16, AMBER};
inline constexpr TextStyle CAPTION{Font::Mono, 13, DIM};
// Ten cells are 160 wide; with an icon, 184.
inline constexpr TextStyle BAR{Font::Bar, 18.3f, TEAL};

inline constexpr ControlStyle CONTROLS{CONTROL, EDGE, TEAL, TEXT, DIM, Font::Title, 19, CONTROL_CUT};

} // namespace lw::Theme
