/*
 * Builds a window for each tip that TipWindowsScript has room for, and a short notice that tips
 * are off. All windows are made up front, start hidden and are stored by index in the one script,
 * whose methods their buttons call. Moving between tips is thus the script's work, and no window
 * knows its neighbours.
 */
#include "content/scenes/game/game_scene.h"

#include "content/screens/battle_layout.h"
#include "content/screens/kit.h"
#include "content/texts/tips.h"
#include "game/control/button_click_sound.h"
#include "game/control/tip_windows_script.h"
#include "game/frontend/timer_components.h"

#include <fmt/format.h>

namespace lw {
namespace {

void addTipButtons(SceneObject& body, TipWindowsScript& script) {
    SceneObject& row = Kit::row(body, "Buttons", Place::bottomRight(0, 0, 248, Theme::CONTROL_HEIGHT));
    Kit::iconButton(row, "Previous", Place::cell(60), Icon::ChevronLeft, "Previous tip",
                    [&script] { script.prevTip(); });
    Kit::button(row, "Random", Place::cell(), "Random", [&script] { script.showRandomTip(); });
    Kit::iconButton(row, "Next", Place::cell(60), Icon::ChevronRight, "Next tip", [&script] { script.nextTip(); });
    Kit::button(body, "TurnOff", Place::bottomLeft(0, 0, 160, Theme::CONTROL_HEIGHT), "Turn tips off",
                [&script] { script.cancelHints(); });
}

// The number shown counts from 1 while the script's array counts from 0, so tipWindow[0] is headed
// "TIP 1". The window's close button calls closeHints, which is a different call from the
// cancelHints behind "Turn tips off".
SceneObject& addTipWindow(SceneObject& panel, TipWindowsScript& script, int number, const Tip& tip) {
    const Kit::Window window = Kit::window(
        panel, fmt::format("tipWindow{}", number), Place::top(0, 150, 600, 276), tip.title,
        [&script] { script.closeHints(); }, Theme::TEAL);
    Image& badge = Kit::disc(window.body, "Badge", Place::topLeft(0, 4, 96, 96), Theme::CONTROL, Theme::EDGE);
    Kit::icon(badge, "Icon", Place::fill(22), tip.icon, Theme::AMBER);
    Kit::label(window.body, "Number", Place::topLeft(0, 106, 96, 18),
               fmt::format("TIP {}/{}", number, TipWindowsScript::numberTipWindows), Theme::CAPTION.centred());
    // The left margin of 116 clears the badge, which is 96 wide, by 20, and the bottom margin of
    // 56 keeps the text above the buttons.
    Kit::label(window.body, "Text", Place::fill(116, 4, 0, 56), tip.text, Theme::BODY);
    addTipButtons(window.body, script);
    return window.root.hide();
}

SceneObject& addTurnedOffNotice(SceneObject& canvas) {
    SceneObject& notice = Kit::panel(canvas, "tipWindowsDisabled", BattleLayout::NOTICE);
    Kit::label(notice, "Text", Place::fill(12, 4, 12, 4),
               "Tips are off. The main menu's Settings can turn them back on.", Theme::BUTTON.sized(17));
    // The notice has no button to close it, so this component is what takes it away again.
    notice.add<TimedObjectSetInactive>().delay = 4;
    return notice.hide();
}

} // namespace

void addTips(GameScene& scene) {
    SceneObject& canvas = Kit::canvas("CanvasTips", BattleLayout::TIP_ORDER);
    SceneObject& panel = Kit::group(canvas, "tips");
    auto& script = panel.add<TipWindowsScript>();
    script.buttonClickSound = scene.click;
    // The notice hangs from the canvas and not from the tips panel, so it does not depend on that
    // panel being shown.
    script.tipWindowsDisabled = addTurnedOffNotice(canvas);
    const std::vector<Tip> tips = allTips();
    // The script's count sets the number of windows, not the list. With fewer tips than windows,
    // at() throws std::out_of_range; tips beyond the count get no window.
    for (int i = 0; i < TipWindowsScript::numberTipWindows; ++i)
        script.tipWindow[i] = addTipWindow(panel, script, i + 1, tips.at(i));
}

} // namespace lw
