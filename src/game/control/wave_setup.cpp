/*
 * Sets up a wave in the loaded scene, from the player's effect settings to the start of the build
 * phase. startNextWave runs the steps in a fixed order: the tallies are cleared,
 * applyWaveParameters fills the shared wave parameters according to the run type, and the pools,
 * lighting, drone and timers are then set from those parameters. A retry skips the tables and the
 * counting up of the wave, so it plays with the parameters already in place.
 */
#include "engine/core/random.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/image_effect.h"
#include "engine/graphics/text_mesh.h"
#include "engine/paths/path_finder.h"
#include "engine/scene/scene.h"
#include "game/aliens/alien_pool.h"
#include "game/base/ground_dust_explosion_pool.h"
#include "game/base/handle_object_selection.h"
#include "game/base/obstacle_script.h"
#include "game/base/schematic_camera_script.h"
#include "game/control/game_settings_script.h"
#include "game/control/game_state_fields.h"
#include "game/control/general_dialog_window.h"
#include "game/control/level_start_state_script.h"
#include "game/control/quake_script.h"
#include "game/control/wave_table.h"
#include "game/frontend/print_screen_resolutions_script.h"
#include "game/frontend/survival_start_game_parameters.h"
#include "game/interface/advice_windows.h"
#include "game/interface/console_services.h"
#include "game/interface/menu_buttons_controller_script.h"
#include "game/interface/menu_options_controller_script.h"
#include "game/saves/drone_definition.h"
#include "game/saves/game_state_definition.h"
#include "game/support/drone_script.h"
#include "game/support/missile_pool.h"
#include "game/support/vehicle_script.h"

namespace lw {
namespace {

// Sizes the missile pool and the pool of ground explosions alike.
constexpr int MISSILES_IN_FLIGHT = 4;
constexpr int FIRST_WAVE_WITH_AN_ENGINEER = 7;
constexpr int UNBREAKABLE_HEALTH = 99999999;
// Being other than 0, it also keeps applyWaveParameters from replacing the sandbox's count with
// the one from the table.
constexpr int SANDBOX_MINERS_AT_BASE = 99999;

bool isRun(std::string_view runType) {
    return SurvivalStartGameParameters::type == runType;
}

// Any setting other than "MIN" or "MED" gets the full camera. The new camera is stored both for
// the game and for object selection, so the two always work with the same one.
void createMapCamera() {
    const std::string& level = Game::mapEffects;
    const char* name = level == "MIN" ? "MapCameraMin" : level == "MED" ? "MapCameraMed" : "MapCameraMax";
    SceneObject& camera = Scene::instantiate(name);
    Game::gameControlMapCameraObjectSt = camera;
    HandleObjectSelection::schematicCamera = Game::gameControlMapCameraSt = camera.get<Camera>();
    HandleObjectSelection::schematicCameraScript = Game::schematicCameraScript = camera.get<SchematicCameraScript>();
}

// The wave's own start, not the reset's: a reload has brought back the record's tallies, and the clock, the early
// bonus and the count of miners out repairing outlive the reset.
void resetTallies() {
    Game::waveTallies = {};
    syncGameState(Game::waveTallies);
    Game::waveProgress = {};
    Game::waveElapsedTime = Game::WAVE_CLOCK_START;
    Game::waveEarlyCompletionBonus = Game::NO_EARLY_COMPLETION_BONUS;
    Game::countMinersCurrentlyDeployedForVehicleRepair = Game::NO_MINERS_OUT_REPAIRING;
}

// Every wave starts with the truck where it was left, and as good as new.
void restoreTruck() {
    const GameStateDefinition& record = *Game::gameStateScript;
    VehicleScript& truck = *Game::mainTruckVehicleScript;
    truck.object()
        .setPosition({record.truckPositionX, record.truckPositionY, record.truckPositionZ})
        .setEulerAngles({record.truckRotationX, record.truckRotationY, record.truckRotationZ});
    truck.vehicleIsRepaired();
    truck.setInTipTopCondition();
}

void makeBlastDoorUnbreakable() {
    ObstacleScript& blastDoor = *Game::baseEntrance->get<ObstacleScript>();
    // The maximum rises with the health, so the door still counts as undamaged.
    blastDoor.health = blastDoor.maxHealth = UNBREAKABLE_HEALTH;
}

// The sizes come from the wave's parameters, so this must run after applyWaveParameters. Campaign
// wave 17, with 5 nests of 6 queens, gets room for 30 queens and 27 other aliens.
void fillPools() {
    AlienPool::initializeWithSize(Game::waveNumberConcurrentXenomorphs);
    AlienQueenPool::initializeWithSize(Game::waveNestCount * Game::countQueensInEachNest);
    MissilePool::initializeWithSize(MISSILES_IN_FLIGHT);
    GroundDustExplosionPool::initializeWithSize(MISSILES_IN_FLIGHT);
}

// Puts a drone that was lost earlier back as a wreck, at the place and angle in its record, with
// its feed off, no health and the crashed blades in place of the turning ones.
void layWreckWhereItFell(DroneScript& wreck) {
    const DroneDefinition& record = *wreck.droneDefinition;
    DroneScript::state = DroneScript::STATE_OFFLINE;
    wreck.disableRotorsAndCamFeed();
    wreck.theMainCameraObject->setPosition({record.positionX, record.positionY, record.positionZ})
        .setEulerAngles({record.rotationX, record.rotationY, record.rotationZ});
    wreck.health = 0;
    wreck.healthbarLabel->setText("");
    wreck.rotorBlades->hide();
    wreck.rotorBladesWhenCrashed->show();
}

} // namespace

void GameSettingsScript::startNextWave() {
    isGamePaused = true;
    isObjectPlacementMode = false;
    ConsoleServices::fitTruckSentryGun(gameStateScript->truckGunTurretInstalled);
    applyEffectSettings();
    prepareDrone();
    mainCanvas->show();

    // The number goes up before applyWaveParameters, which looks up the campaign's wave by it. A
    // retry plays the same number again.
    if (!isRun(RunType::RETRY_WAVE))
        ++waveNumber;
    syncGameState(waveNumber);
    missionTimerRandomSecondsOffset = roundToInt(Random::decoration().range(15, 59));
    waveStartedTime = Time::now();
    // Clearing comes before the parameters are applied; the other way round it would wipe the
    // early bonus that the table has just given.
    resetTallies();
    applyWaveParameters();

    restoreTruck();
    fillPools();
    setTimeOfDayLightingForWave();
    launchDrone();
    initializeMarineReferences();
    hideOrShowExtraDetail();
    startBuildPhase();
    startDroneBreakdown();

    menuOptionsControllerScript->displayWaveNumber(waveNumber);
    if (waveNumber == FIRST_WAVE_WITH_AN_ENGINEER)
        AdviceWindows::displayAdviceWindowTruckRepairable();
    // The scan comes last, when the truck and the tutorial's sentry gun already stand in their
    // places.
    PathFinder::active()->scan();
}

// Reads the saved settings first, since the weather, the map camera and the drone's picture are
// all built from them below.
void GameSettingsScript::applyEffectSettings() {
    using Settings = PrintScreenResolutionsScript;
    mapEffects = Settings::getMapEffectsFromFile();
    weatherEffects = Settings::getWeatherEffectsFromFile();
    droneCameraEffects = Settings::getDroneCameraEffectsFromFile();
    marineHeadcamEffects = Settings::getMarineHeadcamEffectsFromFile();
    alienBloodEffects = Settings::getAlienBloodEffectsFromFile();

    if (weatherEffects == 1) {
        Scene::instantiate("lightning");
        // The lightning must exist before the menu buttons look for it.
        MenuButtonsControllerScript::setLightningRef();
        cameraRainFX->show();
    } else {
        MenuButtonsControllerScript::clearLightningRef();
        cameraRainFX->destroy();
    }
    createMapCamera();
    droneCamEffectTvArcade->setEnabled(true);
    // Each level adds to the one below: "MIN" has the arcade effect alone, "MED" adds the glitch,
    // and a higher one adds the vignetting too.
    droneCamEffectGlitch->setEnabled(droneCameraEffects != "MIN");
    droneCamEffectVignetting->setEnabled(droneCameraEffects != "MIN" && droneCameraEffects != "MED");
}

void GameSettingsScript::prepareDrone() {
    // Showing them once has their components created.
    for (const Ref<SceneObject>& panel : {panelDroneLookaroundMaximized, panelDroneMovementMaximized, panelRotation})
        panel->show().hide();
    droneScript->isTemporarilyDead = waveDroneOutOfAction;
    DroneScript::hudActive = !droneScript->isOutOfAction();
    DroneScript::randomizeDroneStartRotation();
    droneScript->positionAtLandingSiteImmediate();
}

// Picks one source of parameters by run type. The tutorial, the benchmark and the sandbox have
// their own, a retry matches no branch and keeps what it has, and what is left is a campaign wave.
void GameSettingsScript::applyWaveParameters() {
    isTutorialMode = isRun(RunType::TUTORIAL);
    // A retry keeps every parameter of its save, this one too.
    if (!isRun(RunType::RETRY_WAVE))
        isSandBoxGame = isRun(RunType::SANDBOX);
    if (!isTutorialMode && tutorial)
        tutorial->destroy();

    if (isTutorialMode) {
        WaveTable::applyTutorial();
        makeBlastDoorUnbreakable();
        LevelStartStateScript::placeTutorialSentryGun();
        tutorial->show();
    } else if (isRun(RunType::BENCHMARK)) {
        WaveTable::applyBenchmark();
        makeBlastDoorUnbreakable();
    } else if (isRun(RunType::SANDBOX)) {
        WaveTable::applySandbox();
        gameStateScript->totalNumberOfMiners = SANDBOX_MINERS_AT_BASE;
        AdviceWindows::save_hasEverPlayedGame(true);
    } else if (!isRun(RunType::RETRY_WAVE)) {
        WaveTable::applyCampaignWave(waveNumber);
        if (waveNumber == 1)
            AdviceWindows::save_hasEverPlayedGame(true);
    }

    // Zero stands for a count not yet set. A record without one that starts at wave 10 gets 4
    // miners; before wave 7 the table itself gives 0.
    if (gameStateScript->totalNumberOfMiners == 0)
        gameStateScript->totalNumberOfMiners = WaveTable::minersAtBaseBefore(waveNumber);
    waveNestCountStatic = waveNestCount;
    maxNumberOfAliensPermitted = waveNumberConcurrentXenomorphs;
}

void GameSettingsScript::launchDrone() {
    // Set again after prepareDrone, because applyWaveParameters has run since then and may have
    // changed it.
    droneScript->isTemporarilyDead = waveDroneOutOfAction;
    showCorrectNumberOfMissilesOnDrone();
    // A lost drone is tested for first, so it lies as a wreck even in a wave that also has a
    // malfunction. A drone that is merely out of action, or in the tutorial, stays at the landing
    // site.
    if (droneScript->isDead)
        layWreckWhereItFell(*droneScript);
    else if (!droneScript->isTemporarilyDead && !isTutorialMode)
        droneTakeOffSequence();
    refreshDroneWeaponsDisplay();
    every(0.1f, 0.1f, "droneTrackingMarine", DroneConsole::droneTrackingMarine);
}

void GameSettingsScript::startBuildPhase() {
    // The phase is set before buildPhaseComplete, which the tutorial and the benchmark call at
    // once instead of showing the prompt.
    gamePhase = GAME_PHASE_BUILD;
    menuOptionsControllerScript->displayWaveCompletionPercentage(waveElapsedTime, waveDurationSeconds);
    every(30, 20, "checkForPrematureWaveCompletion", &GameSettingsScript::checkForPrematureWaveCompletion);
    if (isTutorialMode || isRun(RunType::BENCHMARK))
        buildPhaseComplete();
    else
        buildPhasePromptSt->show();
}

void GameSettingsScript::startDroneBreakdown() {
    // A wreck gets neither the message nor the repair timer. In campaign wave 5 a drone that still
    // exists is repaired after 60 seconds.
    if (!waveDroneOutOfAction || droneScript->isDead)
        return;
    GeneralDialogWindow::displayMessage("DRONE MALFUNCTION",
                                        "Drone is currently out of action. We're working on it...");
    after(waveDroneOutOfActionDuration, "droneFixedTemporaryBreakdown", DroneConsole::droneFixedTemporaryBreakdown);
}

void GameSettingsScript::initializeGeneralWaveStuff() {
    // Copies the damage from the wave's parameters, which must be in place by now.
    quakeScript->percentageDamageToInflict = waveQuakeDamagePercentage;
    timedEvents = {};
    waveElapsedTime = WAVE_CLOCK_START;
    setTimeOfDayLightingForWave();
}

// The names are compared exactly, in lower case. Night is whatever remains, so an unknown name
// still lights the scene and exactly one light is on.
void GameSettingsScript::setTimeOfDayLightingForWave() {
    lightDawn->setActive(waveTimeOfDay == "dawn");
    lightDay->setActive(waveTimeOfDay == "day");
    lightDusk->setActive(waveTimeOfDay == "dusk");
    lightNight->setActive(!lightDawn->isActiveSelf() && !lightDay->isActiveSelf() && !lightDusk->isActiveSelf());
}

} // namespace lw
