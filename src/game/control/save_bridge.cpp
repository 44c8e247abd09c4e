/*
 * Carries the state of a game between the controller, the blast door, the drone and the game-state
 * record that goes into a save. Saving copies the live values into the records and then writes the
 * file. Loading goes the other way: it finds or makes a record, points the shared links at it,
 * copies its fields back and redraws what shows them.
 */
#include "engine/scene/scene.h"
#include "engine/ui/toggle.h"
#include "game/base/obstacle_script.h"
#include "game/control/game_settings_script.h"
#include "game/control/game_state_fields.h"
#include "game/control/level_start_state_script.h"
#include "game/interface/menu_options_controller_script.h"
#include "game/saves/drone_definition.h"
#include "game/saves/game_state_definition.h"
#include "game/saves/unique_save_manager.h"
#include "game/scene_paths.h"
#include "game/support/drone_script.h"

namespace lw {

void SaveLinks::setupSaveGameHandlerReferencesIfNull() {
    if (saveGameHandler)
        return;
    // The lookup happens once, since a link that is already set returns above. The scene must hold
    // the handler at the first call, because the next line dereferences it.
    saveGameHandler = Scene::find(ScenePath::SAVE_GAME_HANDLER);
    uniqueSaveManagerScript = saveGameHandler->get<UniqueSaveManager>();
}

void SaveLinks::saveGame(std::string_view saveName) {
    setupSaveGameHandlerReferencesIfNull();
    // All the copying comes before Save(), or the file would hold the values of an earlier sync.
    syncFieldsCopiedAtSave(CONTROLLER_FIELDS, *gameStateScript);
    syncFieldsCopiedAtSave(*Game::baseEntrance->get<ObstacleScript>(), *gameStateScript);
    Game::droneScript->syncValuesToFlyWeight();
    uniqueSaveManagerScript->Save(UniqueSaveManager::fileNameOf(saveName), *Game::droneScript->droneDefinition);
}

void GameSettingsScript::setValuesFromGameStateDefinition() {
    const Ref<SceneObject> reloaded = Scene::find(ScenePath::GAME_STATE_RECORD);
    // A record already in the scene wins. Otherwise a new one is created, and its initial values
    // become the controller's.
    setValuesFromFlyWeight(reloaded ? *reloaded : createRecordObject("GameStateDefinition"));
    setDroneHUDTransparency();
    // The loaded flag must reach both the rotors and the menu's toggle, or the two would disagree.
    droneRotors->setActive(displayRotorBlades);
    settingsDroneDisplayRotorBladesToggle->setOn(displayRotorBlades);
}

void GameSettingsScript::setValuesFromFlyWeight(SceneObject& gameStateDefinitionObject) {
    // Both links move to the new record before any field is read, so later writes through
    // gameStateScript land in the record that was loaded.
    gameStateObj = gameStateDefinitionObject;
    gameStateScript = gameStateObj->get<GameStateDefinition>();
    loadMirroredFields(CONTROLLER_FIELDS, *gameStateScript);
    ObstacleScript& blastDoor = *baseEntrance->get<ObstacleScript>();
    loadMirroredFields(blastDoor, *gameStateScript);
    // The bar is redrawn only once the door has its loaded values.
    blastDoor.updateHealthBar();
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
