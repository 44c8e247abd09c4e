/*
 * Prepares the class-wide state for another game, stops the current one, and answers a few
 * questions for the controller's groups: which camera is in use, which objects are the marines,
 * and what the mission clock reads. The reset calls the other classes first and the groups after
 * them. Stopping play needs INSTANCE to be set, since the timers are cancelled through it.
 */
#include "engine/scene/scene.h"
#include "game/aliens/alien_pool.h"
#include "game/aliens/defensive_sector_monitor.h"
#include "game/base/in_vicinity_of_power_source_script.h"
#include "game/control/game_settings_script.h"
#include "game/control/game_tag_comparer.h"
#include "game/control/general_dialog_window.h"
#include "game/control/quake_script.h"
#include "game/interface/all_interactable_objects_panel_script.h"
#include "game/marines/marine_script_new.h"
#include "game/marines/squad_size.h"
#include "game/marines/voice_lines.h"
#include "game/support/miner_script.h"
#include "game/support/supply_pod_script.h"

#include <fmt/format.h>

namespace lw {
namespace {

// By the mission's clock, waves are sixteen hours apart.
constexpr int SECONDS_BETWEEN_WAVES = 16 * 3600;

void resetOtherClasses() {
    RegisteredXenos::resetStatics();
    MinerScript::resetStatics();
    DefensiveSectorMonitor::resetStatics();
    InVicinityOfPowerSourceScript::resetStatics();
    AllInteractableObjectsPanelScript::resetStatics();
    GeneralDialogWindow::resetStatics();
    MarineDialogController::resetStatics();
    SupplyPodScript::resetStatics();
    QuakeScript::resetStatics();
}

} // namespace

// Class-wide fields outlive the scene, so a new group or class that holds such state needs its
// reset called from here, or the next game may begin with old values.
void GameInstance::resetStatics() {
    resetOtherClasses();
    WaveParameters::reset();
    RunState::reset();
    CreditsAndTallies::reset();
    SaveLinks::reset();
    SquadState::reset();
    DroneState::reset();
    PlacementLimits::reset();
    SelectionState::reset();
    DisplayState::reset();
    TutorialLocks::reset();
}

Ref<Camera> SceneLinks::getMainCamera() {
    return Game::gameControlMode == Game::GAME_CONTROL_MODE_MAP ? gameControlMapCameraSt : mainCamera;
}

void GameInstance::stopPlay() {
    Game::hasPlayStopped = true;
    Game::isGamePaused = true;
    INSTANCE->cancelTimers();
}

void SquadState::initializeMarineReferences() {
    for (const Ref<SceneObject>& candidate : Scene::findAllTagged(GameTagComparer::MARINE)) {
        const Ref<MarineScriptNew> script = candidate->get<MarineScriptNew>();
        // Marine numbers start at 1 and the slots at 0, so this check keeps the indexes below
        // within the arrays. If two marines share a number, the one found later takes the slot; a
        // slot without a match keeps what it held.
        if (!script || script->marineNumber < 1 || script->marineNumber > SQUAD_SIZE)
            continue;
        marine[script->marineNumber - 1] = candidate;
        marineScripts[script->marineNumber - 1] = script;
    }
}

std::string RunState::getMissionTimeValue() {
    // In wave 3, 75 seconds after its start and with an offset of 0, this is 75 + 2 * 57600 =
    // 115275, shown as 32:01:15. Hours are not wrapped at 24.
    const int seconds = roundToInt(Time::now() - waveStartedTime) + (Game::waveNumber - 1) * SECONDS_BETWEEN_WAVES +
                        missionTimerRandomSecondsOffset;
    return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds % 3600 / 60, seconds % 60);
}

} // namespace lw
