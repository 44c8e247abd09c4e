/*
 * Runs the panel of tips: it waits a while, shows the first tip and then lets the buttons step
 * through the rest in a circle. The buttons that turn the page go through turnToTip(), which
 * clicks and then swaps the window. Whether tips are offered at all is a flag kept in a file,
 * while hasBeenClosed concerns only the present wave.
 */
#include "game/control/tip_windows_script.h"

#include "engine/core/random.h"
#include "engine/store/store.h"
#include "game/control/button_click_sound.h"
#include "game/control/run_state.h"
#include "game/interface/first_time_flag.h"
#include "game/saves/settings_string.h"
#include "game/saves/store_failure_notice.h"

namespace lw {
namespace {

constexpr float FIRST_TIP_DELAY = 25;

std::string tipsFlag() {
    return SettingsString::stored(SettingsString::FLAGS_FILE, TipWindowsScript::ENABLED_TAG);
}

void storeTipsFlag(bool enabled) {
    StoreFailureNotice::tryToStore("The tips' flag",
                                   [enabled] { storeInFlagsFile(TipWindowsScript::ENABLED_TAG, enabled); });
}

} // namespace

bool TipWindowsScript::areTipWindowsEnabled() {
    // The fallback is true, so tips are offered until a stored flag turns them off.
    return Store::loadOr(tipsFlag(), true);
}

void TipWindowsScript::setAndStoreTipWindowsEnabled() {
    storeTipsFlag(true);
}

void TipWindowsScript::setAndStoreTipWindowsDisabled() {
    storeTipsFlag(false);
}

void TipWindowsScript::start() {
    // The flag is static and would otherwise still be set from an earlier wave. In the tutorial
    // close() sets it again at once.
    hasBeenClosed = false;
    if (RunState::isTutorialMode)
        close();
    else
        after(FIRST_TIP_DELAY, "startDelayed", &TipWindowsScript::startDelayed);
}

void TipWindowsScript::startDelayed() {
    // The benchmark is in combat from its start.
    if (areTipWindowsEnabled() && RunState::gamePhase == RunState::GAME_PHASE_BUILD)
        showTipWindow(0);
    else
        object().hide();
}

void TipWindowsScript::nextTip() {
    turnToTip((currentTipNumber + 1) % numberTipWindows);
}

void TipWindowsScript::prevTip() {
    // Adding numberTipWindows first keeps the remainder from going negative: from tip 0, (0 + 19 -
    // 1) % 19 gives 18.
    turnToTip((currentTipNumber + numberTipWindows - 1) % numberTipWindows);
}

void TipWindowsScript::showRandomTip() {
    // The offset runs from 1 to 18, as the upper bound is excluded, so the same tip never comes up
    // twice running. From tip 15 an offset of 6 gives 21 % 19, which is tip 2.
    turnToTip((currentTipNumber + Random::decoration().rangeInt(1, numberTipWindows)) % numberTipWindows);
}

void TipWindowsScript::closeHints() {
    buttonClickSound->playClickSound();
    close();
}

// Closed for this wave in any case; the notice that they are off for good only if the file says so.
void TipWindowsScript::cancelHints() {
    setAndStoreTipWindowsDisabled();
    if (!areTipWindowsEnabled())
        tipWindowsDisabled->show();
    closeHints();
}

void TipWindowsScript::turnToTip(int index) {
    buttonClickSound->playClickSound();
    showTipWindow(index);
}

// Makes no click, which is why startDelayed() calls it directly for the first tip. An index from 0
// to 18 leaves exactly one window active.
void TipWindowsScript::showTipWindow(int index) {
    currentTipNumber = index;
    for (int i = 0; i < numberTipWindows; ++i)
        tipWindow[i]->setActive(i == index);
}

void TipWindowsScript::close() {
    hasBeenClosed = true;
    object().hide();
}

} // namespace lw
