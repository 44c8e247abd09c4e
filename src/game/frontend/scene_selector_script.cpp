/*
 * Carries the player between scenes and clears what one run would leave to the next. Hops go
 * through goToSceneNumber, whose routine waits and then loads. A reset during a running game is
 * split: the start parameters go at once, the run's state only when the selector is destroyed with
 * its scene.
 */
#include "game/frontend/scene_selector_script.h"

#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "engine/ui/text.h"
#include "game/aliens/keeping_it_interesting_xeno_force_generator.h"
#include "game/aliens/requesting_permission_to_engage_nest_script.h"
#include "game/control/game_instance.h"
#include "game/frontend/string_constants.h"
#include "game/frontend/survival_start_game_parameters.h"
#include "game/interface/advice_windows.h"
#include "game/interface/menu_buttons_controller_script.h"
#include "game/saves/unique_save_manager.h"
#include "game/support/drone_script.h"

namespace lw {
namespace {

constexpr float HOP_DELAY = 0.5f;
constexpr int WAVE_BEFORE_TRUCK_CONVERSATION = 6;

void resetStateOfLastRun() {
    KeepingItInterestingXenoForceGenerator::resetStatics();
    DroneScript::resetStatics();
    GameInstance::resetStatics();
    RequestingPermissionToEngageNestScript::resetStatics();
    MenuButtonsControllerScript::resetLastButtonClicked();
}

} // namespace

Routine SceneSelectorScript::goToSceneNumberLogic(int sceneNumber) {
    co_await waitSeconds(HOP_DELAY);
    co_await nextFrame();
    Scene::load(sceneNumber);
}

void SceneSelectorScript::goToGameMode() {
    resetStatics();
    goToSceneNumber(SCENE_GAME_MODE);
}

void SceneSelectorScript::goToOperationsManual() {
    unloadAllLevels();
    goToSceneNumber(SCENE_OPERATIONS_MANUAL);
}

// One scene runs at a time and the hop replaces it, and the meshes are kept for the next scene that shows them, so
// there is nothing to unload first: only the trace of what the manual leaves behind.
void SceneSelectorScript::unloadAllLevels() {
    Log::trace("loadedLevel [{}{}", Scene::currentIndex(), StringConstants::CLOSING_SQUARE_BRACKET);
    Log::trace("removing scene [0]");
}

void SceneSelectorScript::startTutorialGame() {
    SurvivalStartGameParameters::type = RunType::TUTORIAL;
    AdviceWindows::save_hasEverPlayedTutorial(true);
    goToInitialisingScreen();
}

void SceneSelectorScript::goToWaveAfter(int finishedWave) {
    // After wave 6 the miners' screen comes first; after wave 5 or 7 the game goes straight to
    // initialising.
    if (finishedWave == WAVE_BEFORE_TRUCK_CONVERSATION)
        goToMinersCanRepairTruckScreen();
    else
        goToInitialisingScreen();
}

void SceneSelectorScript::continueFromSlot(int slotNumber) {
    // Has to precede setTypeSaveGameSlot, because it resets the start parameters that hold the
    // slot.
    resetStatics();
    SurvivalStartGameParameters::setTypeSaveGameSlot(slotNumber);
    goToWaveAfter(UniqueSaveManager::getGameSlotMetadata(slotNumber).waveNumber);
}

void SceneSelectorScript::startGame() {
    Scene::loadInBackground(SCENE_GAME);
}

void SceneSelectorScript::resetStatics() {
    SurvivalStartGameParameters::resetStatics();
    if (GameInstance::INSTANCE) {
        GameInstance::stopPlay();
        // The game's objects live on until the hop loads the next scene, so their state is left
        // for onDestroy to reset.
        isResetPending = true;
    } else {
        resetStateOfLastRun();
    }
}

void SceneSelectorScript::onDestroy() {
    // Leaves the start parameters alone, since by now they may describe the next game.
    if (isResetPending)
        resetStateOfLastRun();
}

void SceneSelectorScript::abandonGame(std::string reason) {
    // Nothing of the half-built scene may run for even the rest of this frame.
    for (const Ref<SceneObject>& root : Scene::roots())
        if (root && !root->isKeptAcrossScenes())
            root->destroyNow();
    SurvivalStartGameParameters::resetStatics();
    // Reset directly, without waiting for onDestroy, and after the objects are gone so that they
    // cannot alter the state again.
    resetStateOfLastRun();
    // Class-wide, so it survives the change of scene until the menu's notice reads it.
    AbandonedGameNotice::pendingReason = std::move(reason);
    Scene::load(SCENE_GAME_MODE);
}

void AbandonedGameNotice::start() {
    text->setText(pendingReason);
    object().setActive(!pendingReason.empty());
    // Cleared once shown, so that the next visit to the menu does not repeat it.
    pendingReason.clear();
}

} // namespace lw
