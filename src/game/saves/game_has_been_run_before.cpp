#include "game/saves/game_has_been_run_before.h"

#include "game/saves/settings_string.h"
#include "game/saves/stored_flag.h"

namespace lw {
namespace {

std::string firstRunFlag() {
    return SettingsString::plain(SettingsString::SYSTEM_SETTINGS_FILE, "hasGameRunBefore");
}

} // namespace

bool GameHasBeenRunBefore::hasBeenRunBefore() {
    gameHasBeenRunBefore = gameHasBeenRunBefore || Store::loadOr(firstRunFlag(), false);
    return gameHasBeenRunBefore;
}

void GameHasBeenRunBefore::saveGameHasBeenRun() {
    gameHasBeenRunBefore = true;
    tryToStoreFlag(firstRunFlag(), true);
}

void StoreGameHasBeenRun::start() {
    if (!GameHasBeenRunBefore::hasBeenRunBefore())
        GameHasBeenRunBefore::saveGameHasBeenRun();
}

} // namespace lw
