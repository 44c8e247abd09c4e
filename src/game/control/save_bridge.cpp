#include "engine/scene/scene.h"
#include "engine/ui/toggle.h"
#include "game/base/obstacle_script.h"
#include "game/control/game_settings_script.h"
#include "game/control/level_start_state_script.h"
#include "game/interface/menu_options_controller_script.h"
#include "game/saves/drone_definition.h"
#include "game/saves/game_state_definition.h"
#include "game/saves/unique_save_manager.h"
#include "game/support/drone_script.h"

namespace lw {
namespace {

// Calls `visit(live, saved)` for the values that reach the record only when the game is saved.
template <class Visit>
void forEachValueCopiedAtSave(GameStateDefinition& record, Visit visit) {
    visit(Game::isSandBoxGame, record.isSandBoxGame);
    visit(Game::waveNumber, record.waveNumber);
    visit(Game::creditBalance, record.creditBalance);
    visit(Game::waveDurationSeconds, record.waveDurationSeconds);
    visit(Game::wavePreparationSeconds, record.wavePreparationSeconds);
    visit(Game::waveTimeOfDay, record.waveTimeOfDay);
    visit(Game::waveNumberConcurrentXenomorphs, record.waveNumberConcurrentXenomorphs);
    visit(Game::waveNumberConcurrentBerserkers, record.waveNumberConcurrentBerserkers);
    visit(Game::waveBerserkerSpawnFrequency, record.waveBerserkerSpawnFrequency);
    visit(Game::waveNestCount, record.waveNestCount);
    visit(Game::waveNestDestructionReward, record.waveNestDestructionReward);
    visit(Game::waveNestStartHealth, record.waveNestStartHealth);
    visit(Game::waveCompletionReward, record.waveCompletionReward);
    visit(Game::waveQuakeOccurenceSeconds, record.waveQuakeOccurenceSeconds);
    visit(Game::waveQuakeDamagePercentage, record.waveQuakeDamagePercentage);
    visit(Game::waveQuakeDuration, record.waveQuakeDuration);
    visit(Game::waveRecoverSupplyPodOccurenceSeconds, record.waveRecoverSupplyPodOccurenceSeconds);
    visit(Game::waveRecoverSupplyPodReward, record.waveRecoverSupplyPodReward);
    visit(Game::waveRecoverPodLocationNumber, record.waveRecoverPodLocationNumber);
    visit(Game::waveNumberOfMinersToRescue, record.waveNumberOfMinersToRescue);

    ObstacleScript& blastDoor = *Game::baseEntrance->get<ObstacleScript>();
    visit(blastDoor.health, record.baseHealth);
    visit(blastDoor.maxHealth, record.baseMaxHealth);
}

// The values that are written into the record whenever they change.
void takeMirroredValues(const GameStateDefinition& record) {
    Game::hudTransparencyValue = record.hudTransparencyValue;
    Game::displayRotorBlades = record.displayRotorBlades;
    Game::missileCount = record.missileCount;
    Game::droneWeaponsSystemEnabled = record.droneWeaponsSystemEnabled;
    Game::lazarusChamberEnabled = record.lazarusChamberEnabled;
    Game::hasNestBeenDiscoveredYet = record.hasNestBeenDiscoveredYet;
    Game::countActiveAliens = record.countActiveAliens;
    Game::xenomorphsRetreat = record.xenomorphsRetreat;
    Game::countHostilesDispatchedDuringWave = record.countHostilesDispatchedDuringWave;
    Game::creditsEarnedDuringWave = record.creditsEarnedDuringWave;
    Game::creditsSpentDuringWave = record.creditsSpentDuringWave;
    Game::haveHadQuake = record.haveHadQuake;
    Game::haveHadSupplyPodPending = record.haveHadSupplyPodPending;
    Game::haveHadSupplyPodLand = record.haveHadSupplyPodLand;
    Game::waveElapsedTime = record.waveElapsedTime;
}

} // namespace

void SaveLinks::setupSaveGameHandlerReferencesIfNull() {
    if (saveGameHandler)
        return;
    saveGameHandler = Scene::find("/SaveGameHandler");
    uniqueSaveManagerScript = saveGameHandler->get<UniqueSaveManager>();
}

void SaveLinks::saveGame(std::string_view saveName) {
    setupSaveGameHandlerReferencesIfNull();
    forEachValueCopiedAtSave(*gameStateScript, [](const auto& live, auto& saved) { saved = live; });
    gameStateScript->waveRescueMinersOccurenceSeconds = Game::waveRescueMinersOccurenceSeconds;
    Game::droneScript->syncValuesToFlyWeight();
    uniqueSaveManagerScript->Save(UniqueSaveManager::fileNameOf(saveName), *Game::droneScript->droneDefinition);
}

void GameSettingsScript::setValuesFromGameStateDefinition() {
    const Ref<SceneObject> reloaded = Scene::find("/GameStateDefinition(Clone)");
    setValuesFromFlyWeight(reloaded ? *reloaded : createRecordObject("GameStateDefinition"));
    setDroneHUDTransparency();
    droneRotors->setActive(displayRotorBlades);
    settingsDroneDisplayRotorBladesToggle->setOn(displayRotorBlades);
}

void GameSettingsScript::setValuesFromFlyWeight(SceneObject& gameStateDefinitionObject) {
    gameStateObj = gameStateDefinitionObject;
    gameStateScript = gameStateObj->get<GameStateDefinition>();
    takeMirroredValues(*gameStateScript);
    forEachValueCopiedAtSave(*gameStateScript, [](auto& live, const auto& saved) { live = saved; });
    baseEntrance->get<ObstacleScript>()->updateHealthBar();
}

void GameSettingsScript::reInitializeFollowingLoadGame() {
    LevelStartStateScript::clearStartObjects();
    initializeGeneralWaveStuff();
    returnDroneToBase();
    menuOptionsControllerScript->displayCreditAmount(creditBalance);
    initializeMarineReferences();
    showCorrectNumberOfMissilesOnDrone();
}

} // namespace lw
