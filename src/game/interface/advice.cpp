/*
 * Opens advice windows and keeps the flags that say what this installation has already seen. One
 * table ties each once-only window to its flag; displayOnce looks a window up there, shows it if
 * the run allows it and its flag is unset, then sets the flag. The same table supplies the flags
 * to restore and the tags to list, so a new entry is picked up by all of these. Three more flags,
 * for the game, the tutorial and the manual, stand outside the table and have their own save and
 * restore calls.
 */
#include "engine/core/class_wide.h"
#include "game/control/run_state.h"
#include "game/control/tip_windows_script.h"
#include "game/frontend/survival_start_game_parameters.h"
#include "game/interface/advice_windows.h"
#include "game/interface/first_time_flag.h"

#include <algorithm>

namespace lw {

namespace {

// constinit makes the compiler reject any initialiser that would have to run at startup, so these
// flags are ready before other static objects are built.
constinit FirstTimeFlag hasEverPlayedGame{"hasEverPlayedGame"};
LW_CLASS_WIDE(hasEverPlayedGame);
constinit FirstTimeFlag hasEverPlayedTutorial{"hasEverPlayedTutorial"};
LW_CLASS_WIDE(hasEverPlayedTutorial);
constinit FirstTimeFlag hasEverOpenedOperationsManual{"hasEverOpenedOperationsManual"};
LW_CLASS_WIDE(hasEverOpenedOperationsManual);

// The advice windows that open once in the life of an installation, each with the flag that records it. The openers,
// the reading ahead and the table of stored tags all walk this list.
struct Advice {
    // Points to the static reference, not to the window itself, so the table can be built before a
    // scene has filled that reference in. The address also serves as the key for displayOnce.
    Ref<SceneObject>* window;
    FirstTimeFlag hasEverDisplayed;
};

constinit Advice adviceOfInstallation[] = {
    {&AdviceWindows::adviceWindowDockDrone, FirstTimeFlag("hasEverDisplayedAdviceDockDrone")},
    {&AdviceWindows::adviceWindowOutOfCredits, FirstTimeFlag("hasEverDisplayedAdviceOutOfCredits")},
    {&AdviceWindows::adviceWindowBlastDoors, FirstTimeFlag("hasEverDisplayedAdviceBlastDoors")},
    {&AdviceWindows::adviceWindowSupplyPod, FirstTimeFlag("hasEverDisplayedAdviceSupplyPod")},
    {&AdviceWindows::adviceWindowMinersLocated, FirstTimeFlag("hasEverDisplayedAdviceMinersLocated")},
    {&AdviceWindows::adviceWindowMarineLowHealth, FirstTimeFlag("hasEverDisplayedAdviceMarineLowHealth")},
    {&AdviceWindows::adviceWindowObjectNeedsRepair, FirstTimeFlag("hasEverDisplayedAdviceObjectNeedsRepair")},
    {&AdviceWindows::adviceWindowMarineKilled, FirstTimeFlag("hasEverDisplayedAdviceMarineKilled")},
    {&AdviceWindows::adviceWindowTruckRepaired, FirstTimeFlag("hasEverDisplayedAdviceTruckRepaired")},
};
LW_CLASS_WIDE(adviceOfInstallation);

// Advice is for a real game: neither the tutorial nor an unattended benchmark may use up its one showing.
void displayOnce(Ref<SceneObject>* window) {
    // The result of the search is used without a test for the end, so the window passed in must be
    // in the table.
    Advice& advice = *std::ranges::find(adviceOfInstallation, window, &Advice::window);
    if (RunState::isTutorialMode || SurvivalStartGameParameters::type == RunType::BENCHMARK ||
        advice.hasEverDisplayed.isSet())
        return;
    (*window)->show();
    // Reached only when the window was really shown, so a call during a tutorial or benchmark
    // leaves the flag unset for a later real game.
    advice.hasEverDisplayed.update(true);
}

} // namespace

std::vector<FirstTimeFlag*> firstTimeFlags() {
    // Gives twelve flags: these three, then the nine of the table in its order. The pointers stay
    // valid because all of them have static storage.
    std::vector<FirstTimeFlag*> flags{&hasEverPlayedGame, &hasEverPlayedTutorial, &hasEverOpenedOperationsManual};
    for (Advice& advice : adviceOfInstallation)
        flags.push_back(&advice.hasEverDisplayed);
    return flags;
}

std::vector<std::string_view> flagsFileTags() {
    // The tag for tip windows comes first, as it is not a FirstTimeFlag; with the twelve flags
    // that makes thirteen tags.
    std::vector<std::string_view> tags{TipWindowsScript::ENABLED_TAG};
    for (const FirstTimeFlag* flag : firstTimeFlags())
        tags.push_back(flag->tag());
    return tags;
}

void AdviceWindows::readAdviceFlags() {
    // Restores only the table's flags. The other three are restored one at a time by the methods
    // at the end.
    for (Advice& advice : adviceOfInstallation)
        advice.hasEverDisplayed.restore();
}

void AdviceWindows::displayAdviceWindowDockDrone() {
    // Passes the address of the static reference, which displayOnce matches against the table. The
    // eight openers after this one do the same, each with its own window.
    displayOnce(&adviceWindowDockDrone);
}

void AdviceWindows::displayAdviceWindowOutOfCredits() {
    displayOnce(&adviceWindowOutOfCredits);
}

void AdviceWindows::displayAdviceBlastDoors() {
    displayOnce(&adviceWindowBlastDoors);
}

void AdviceWindows::displayAdviceSupplyPod() {
    displayOnce(&adviceWindowSupplyPod);
}

void AdviceWindows::displayAdviceMinersLocated() {
    displayOnce(&adviceWindowMinersLocated);
}

void AdviceWindows::displayAdviceMarineLowHealth() {
    displayOnce(&adviceWindowMarineLowHealth);
}

void AdviceWindows::displayAdviceObjectNeedsRepair() {
    displayOnce(&adviceWindowObjectNeedsRepair);
}

void AdviceWindows::displayAdviceMarineKilled() {
    displayOnce(&adviceWindowMarineKilled);
}

void AdviceWindows::displayAdviceTruckRepaired() {
    displayOnce(&adviceWindowTruckRepaired);
}

void AdviceWindows::displayAdviceWindowTruckRepairable() {
    // This window has no flag and is not in the table, so it opens on every call outside the
    // tutorial, in a benchmark too.
    if (!RunState::isTutorialMode)
        adviceWindowTruckRepairable->show();
}

void AdviceWindows::save_hasEverPlayedGame(bool value) {
    // Takes the value from the caller, so unlike the advice flags this one can also be cleared
    // here.
    hasEverPlayedGame.update(value);
}

bool AdviceWindows::restore_hasEverPlayedGame() {
    return hasEverPlayedGame.restore();
}

void AdviceWindows::save_hasEverPlayedTutorial(bool value) {
    hasEverPlayedTutorial.update(value);
}

bool AdviceWindows::restore_hasEverPlayedTutorial() {
    return hasEverPlayedTutorial.restore();
}

void AdviceWindows::save_hasEverOpenedOperationsManual(bool value) {
    hasEverOpenedOperationsManual.update(value);
}

bool AdviceWindows::restore_hasEverOpenedOperationsManual() {
    return hasEverOpenedOperationsManual.restore();
}

} // namespace lw
