/*
 * Takes the game scene from its first moment to a wave ready to play. start() links the scene's
 * objects, applies the stored display settings, then either reloads the save that the run type
 * names or sets up a new mission, and both paths meet again at startNextWave(). The run type,
 * first wave and optional credits come from SurvivalStartGameParameters. The game stays paused
 * until start() has finished, and afterwards physicsStep() and lateFrame() keep the console and
 * the pause flag in line with the state of play.
 */
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/graphics/camera.h"
#include "engine/scene/object_pool.h"
#include "engine/scene/scene.h"
#include "engine/store/store.h"
#include "engine/terrain/terrain.h"
#include "engine/ui/image.h"
#include "game/control/game_settings_script.h"
#include "game/control/general_dialog_window.h"
#include "game/control/level_start_state_script.h"
#include "game/control/quake_script.h"
#include "game/control/wave_table.h"
#include "game/frontend/print_screen_resolutions_script.h"
#include "game/frontend/scene_selector_script.h"
#include "game/frontend/survival_start_game_parameters.h"
#include "game/interface/advice_windows.h"
#include "game/interface/console_panels.h"
#include "game/interface/menu_options_controller_script.h"
#include "game/interface/overlay_settings.h"
#include "game/interface/tactical_panel_script.h"
#include "game/marines/squad_size.h"
#include "game/saves/game_state_definition.h"
#include "game/saves/unique_save_manager.h"
#include "game/support/drone_script.h"
#include "game/support/main_camera_ref.h"
#include "game/support/main_camera_script.h"

namespace lw {
namespace {

constexpr int NEW_MISSION_CREDITS = 300;
constexpr Vec3 TRUCK_START_POSITION{396.7f, 34.8f, 777.7f};
constexpr Vec3 CAMERA_START_POSITION{807, 101, 419};
constexpr Vec3 CAMERA_START_ANGLES{45, 177, 0};
// For each value of the draw-distance setting.
constexpr std::array<float, 4> BASE_MAP_DISTANCES{0, 250, 400, 550};

void readDisplaySettings() {
    using Settings = PrintScreenResolutionsScript;
    // With no stored resolution, the width and height keep the values they had.
    if (const std::optional<Resolution> stored = storedResolution()) {
        Game::screenResolutionWidth = stored->width;
        Game::screenResolutionHeight = stored->height;
    }
    Game::terrainHasBoulders = Settings::getTerrainHasBouldersFromFile();
    Game::terrainAdditionalBaseTheming = Settings::getTerrainHasAdditionalBaseThemingFromFile();
    Game::structuresDeform = Settings::getStructuresDeformFromFile();
    Game::terrainTextureDrawDistance = Settings::getTerrainTextureDrawDistanceFromFile();
    // The range check guards the array index. A choice of 2 gives a distance of 400, while -1 or 4
    // leaves the terrain's own distance alone.
    if (const int choice = Game::terrainTextureDrawDistance; choice >= 0 && choice < std::ssize(BASE_MAP_DISTANCES))
        Game::mainTerrain->get<Terrain>()->baseMapDistance = BASE_MAP_DISTANCES[choice];
}

void placeMainCamera() {
    // A camera that is already registered is kept and moved; the scene's main camera is only the
    // fallback.
    if (!MainCameraRef::INSTANCE)
        MainCameraRef::INSTANCE = Game::mainCamera;
    SceneObject& camera = MainCameraRef::INSTANCE->object();
    camera.setPosition(CAMERA_START_POSITION).setLocalEulerAngles(CAMERA_START_ANGLES);
    // The starting heading of 177 degrees is kept apart from the camera, whose own angles can
    // change later.
    Game::mainCameraOrigRotationY = CAMERA_START_ANGLES.y;
}

// Empty for a run that starts afresh.
std::string_view saveNameOfRunType(std::string_view type) {
    // Slots count from 1 but the run types are stored from 0, so SLOT[0] belongs to slot 1.
    for (int slot = 1; slot <= UniqueSaveManager::SLOT_COUNT; ++slot)
        if (type == RunType::SLOT[slot - 1])
            return UniqueSaveManager::slotSaveName(slot);
    if (type == RunType::NEXT_WAVE)
        return UniqueSaveManager::NEXT_WAVE;
    return type == RunType::RETRY_WAVE ? UniqueSaveManager::RETRY_WAVE : std::string_view{};
}

// Some of a row's values outlast its wave; a breakdown of the drone does not.
void skipWavesBefore(int firstWave) {
    // Stops one short of the first wave, because start() calls startNextWave() afterwards. From
    // wave 0 with a first wave of 4, rows 1, 2 and 3 are applied and waveNumber ends at 3. A first
    // wave of 0 or 1 applies no row.
    while (Game::waveNumber + 1 < firstWave)
        WaveTable::applyCampaignWave(++Game::waveNumber);
    Game::waveDroneOutOfAction = false;
}

} // namespace

void GameSettingsScript::start() {
    INSTANCE = this;
    // Static members outlive a change of scene, so what the last run left in them is cleared
    // before anything below can read it.
    DroneConsole::reset();
    ControlModes::reset();
    isGamePaused = true;
    sceneStart = {};

    // Must come before the steps below that use these links. The scene's own references, such as
    // mainTerrain, have to be set by then.
    findSceneObjects();
    ConsolePanels::prepareConsolePanels();
    AdviceWindows::readAdviceFlags();
    readDisplaySettings();
    LevelStartStateScript::setDefaultTeamMemberValues();
    showCustomProfilePhotos();
    placeMainCamera();

    // A failed load ends the start-up here. No wave is started, no retry file is written over, and
    // the game stays paused.
    if (!reloadSaveForRunType()) {
        SceneSelectorScript::abandonGame("The saved game is missing or damaged, and could not be loaded.");
        return;
    }
    // Runs for a fresh start too, since it also sets gameStateScript, which startNewMission()
    // writes through.
    setValuesFromGameStateDefinition();
    // Zero means that no wave has been played yet. A save from a later wave skips this block and
    // so keeps its own credits and truck.
    if (waveNumber == 0) {
        startNewMission();
        LevelStartStateScript::initialize();
        skipWavesBefore(SurvivalStartGameParameters::firstWave);
    }
    OverlaySettings::settingsDroneVideoGlitchSliderChanged();
    TacticalPanelScript::setInstance(tacticalPanel->get<TacticalPanelScript>());

    startNextWave();
    // Applied after startNextWave(), so a given amount replaces whatever balance the wave starts
    // with. Without one the balance is unchanged.
    creditBalance = SurvivalStartGameParameters::firstWaveCredits.value_or(creditBalance);
    menuOptionsControllerScript->redisplayCreditAmount();
    // Saved after the credits are settled, so that a retry begins with the same balance.
    saveRetryWave();
    // Cleared last, because the wave clock ignores its ticks while the game is paused.
    isGamePaused = false;
}

void GameSettingsScript::findSceneObjects() {
    setupSaveGameHandlerReferencesIfNull();
    audioSourceStatic = object().get<AudioSource>();
    quakeScript = mainTerrain->get<QuakeScript>();
    mainCameraScript = mainCameraStarsSkyBox->get<MainCameraScript>();

    pingPool = ObjectPool::numbered(3);
    supplyPodPingPool = ObjectPool::numbered(8);
    supplyPodDirectionIndicatorPool = ObjectPool::numbered(9);
}

void GameSettingsScript::showCustomProfilePhotos() const {
    for (int i = 0; i < SQUAD_SIZE; ++i) {
        const PicturePtr& photo = LevelStartStateScript::customProfilePhotoMarine[i];
        // A marine without a custom photo keeps the pictures that the scene gave him.
        if (!photo)
            continue;
        // The first entry is an object whose image has to be fetched, and the other three are
        // images already. The null test below lets a marine lack some of the four.
        for (const Ref<RawImage>& image : {marineProfilePhoto[i]->get<RawImage>(), allMarinesMarinePhoto[i],
                                           editMarineMarinePhoto[i], dialogMessageWindowMarinePhoto[i]})
            if (image)
                image->picture = photo;
    }
}

bool GameSettingsScript::reloadSaveForRunType() {
    const std::string_view saveName = saveNameOfRunType(SurvivalStartGameParameters::type);
    // Having nothing to load counts as success, so false means only that a named save could not be
    // reloaded.
    return saveName.empty() || menuOptionsControllerScript->reloadGame(saveName);
}

void GameSettingsScript::startNewMission() {
    creditBalance = NEW_MISSION_CREDITS;
    // The truck's values go straight into the record, so gameStateScript must be set before this
    // runs.
    gameStateScript->truckPositionX = TRUCK_START_POSITION.x;
    gameStateScript->truckPositionY = TRUCK_START_POSITION.y;
    gameStateScript->truckPositionZ = TRUCK_START_POSITION.z;
    gameStateScript->truckIsDead = true;
}

void GameSettingsScript::saveRetryWave() {
    // A retry was loaded from this wave's own file, which a failed save leaves whole.
    canRetryWave = SurvivalStartGameParameters::type == RunType::RETRY_WAVE;
    // A tutorial writes no retry file, and canRetryWave keeps the value set above.
    if (isTutorialMode)
        return;
    try {
        // Control reaches the next line only if the save succeeded, since a failure throws. The
        // player is told of a failure only when there is no earlier file of this wave to fall back
        // on.
        saveGame(UniqueSaveManager::RETRY_WAVE);
        canRetryWave = true;
    } catch (const Store::Error& failure) {
        Log::error("The start of the wave could not be saved: {}", failure.what());
        if (!canRetryWave)
            GeneralDialogWindow::displayMessage("SAVE FAILED", "This wave cannot be retried if it is lost.");
    }
}

void GameSettingsScript::physicsStep() {
    // Repeated at each step of the build phase. buildPhaseComplete() hides the prompt and changes
    // the phase in the same call, or the next step would bring it back.
    if (gamePhase == GAME_PHASE_BUILD)
        buildPhasePromptSt->show();
    menuOptionsControllerScript->redisplayCreditAmount();
    ConsolePanels::displayCountMinersText();

    // Also repeated, so a panel that is opened while the drone is out of action disappears again
    // at the next step.
    if (droneScript->isOutOfAction() && gameControlMode == GAME_CONTROL_MODE_DRONE)
        for (const Ref<SceneObject>& panel :
             {panelRotation, panelWeaponsSystemMinimized, panelDroneLookaroundMaximized, panelDroneLookaroundMinimized,
              panelDroneMovementMaximized, panelDroneMovementMinimized})
            panel->hide();
}

// Many of the console's handlers clear the pause. This runs after them and before the next physics step.
void GameSettingsScript::lateFrame() {
    if (hasPlayStopped)
        isGamePaused = true;
}

} // namespace lw
