/*
 * Keeps the first-run flag in memory and in the store, and sets both when a scene starts without
 * it.
 */
#include "game/saves/game_has_been_run_before.h"

#include "engine/store/store.h"
#include "game/saves/settings_string.h"
#include "game/saves/store_failure_notice.h"

namespace lw {
namespace {

std::string firstRunFlag() {
    return SettingsString::plain(SettingsString::SYSTEM_SETTINGS_FILE, "hasGameRunBefore");
}

} // namespace

bool GameHasBeenRunBefore::hasBeenRunBefore() {
    // Once true, the flag is answered from memory; while false, each call reads the store again.
    gameHasBeenRunBefore = gameHasBeenRunBefore || Store::loadOr(firstRunFlag(), false);
    return gameHasBeenRunBefore;
}

void GameHasBeenRunBefore::saveGameHasBeenRun() {
    // Set ahead of the write, so later calls in this program see the flag whatever becomes of the
    // file.
    gameHasBeenRunBefore = true;
    StoreFailureNotice::tryToStore("The first-run flag", [] { Store::save(firstRunFlag(), true); });
}

void StoreGameHasBeenRun::start() {
    if (!GameHasBeenRunBefore::hasBeenRunBefore())
        GameHasBeenRunBefore::saveGameHasBeenRun();
}

} // namespace lw
