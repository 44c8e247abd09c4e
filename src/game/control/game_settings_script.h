#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/behaviour.h"
#include "game/interface/equipment_markers.h"
#include "game/layers.h"

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace lw {

class DroneScript;
class GameStateDefinition;
class HandleObjectSelection;
class MainCameraScript;
class MarineScriptNew;
class MenuOptionsControllerScript;
class MinerOnMissionGenerator;
class ObjectPlacementScript;
class ObstacleScript;
class QuakeScript;
class SchematicCameraScript;
class UniqueSaveManager;
class VehicleScript;
class WaveCompleteScreenScript;
class WaveFailedScreenScript;

// The game scene's controller. Its class-wide fields are the state of the game, which every subsystem reads and
// several write; they outlive the scene, and resetStatics() prepares them for the next. Its operations are spread
// over source files by job, each in the folder of the subsystem that it serves.
class GameSettingsScript : public Behaviour {
public:
    // ---- The run, its waves and its saves (control/) ----

    static constexpr int GAME_PHASE_BUILD = 0;
    static constexpr int GAME_PHASE_COMBAT = 1;
    static constexpr int GAME_CONTROL_MODE_DRONE = 0;
    static constexpr int GAME_CONTROL_MODE_MAP = 1;
    static constexpr int LAYER_SCANNER = Layer::SCANNER;
    static constexpr int LAYER_IS_VISIBLE = Layer::SCANNER_SHOWN;
    static constexpr int MARINE_COUNT = 6;
    static constexpr Vec3 POSITION_LAZARUS_CHAMBER{454.6f, 49.94f, 811.8f};
    static constexpr Vec3 POSITION_LAZARUS_RESURRECTION_POINT{486, 38.17916f, 824};

    static inline Ref<GameSettingsScript> INSTANCE;

    // The wave's parameters. Its length, its quake and its pod are timed in wave-seconds, which pass at half the
    // speed of real ones; a time of 0 means that the event does not happen.
    static inline int waveNumber = 0;
    static inline float waveDurationSeconds = 180;
    static inline int wavePreparationSeconds = 200;
    static inline int waveNumberConcurrentXenomorphs = 3;
    static inline int waveNestCount = 3;
    static inline int waveNestCountStatic = 3;
    static inline int countQueensInEachNest = 0;
    static inline float queenSpawnFrequency = 0;
    static inline float ratioOfArmouredXenos = 0;
    static inline int waveCompletionReward = 200;
    static inline int waveEarlyCompletionBonus = 0;
    static inline int waveQuakeOccurenceSeconds = 0;
    static inline int waveQuakeDamagePercentage = 0;
    static inline int waveQuakeDuration = 0;
    static inline float waveRecoverSupplyPodOccurenceSeconds = 0;
    static inline int waveRecoverSupplyPodReward = 0;
    static inline int waveRecoverPodLocationNumber = 0;
    static inline int waveNumberOfMinersToRescue = 0;
    static inline int waveNumberOfMinersGenerated = 0;
    static inline float waveRescueMinersOccurenceSeconds = 0;
    static inline std::string waveTimeOfDay = "night";
    static inline bool waveDroneOutOfAction = false;
    static inline float waveDroneOutOfActionDuration = 0;
    static inline bool waveTrucksAreRepairable = true;
    static inline int waveCountMarines = MARINE_COUNT;
    // Only the nests of a sandbox run take these two.
    static inline int waveNestStartHealth = 500;
    static inline int waveNestDestructionReward = 500;
    // Part of the save format, and of nothing else.
    static inline int waveNumberConcurrentBerserkers = 1;
    static inline float waveBerserkerSpawnFrequency = 30;

    // The state of the run. Pause is a flag that everything tests: the clock runs on.
    static inline int gamePhase = GAME_PHASE_BUILD;
    static inline int gameControlMode = GAME_CONTROL_MODE_DRONE;
    static inline bool isGamePaused = false;
    static inline bool isObjectPlacementMode = false;
    static inline bool isTutorialMode = false;
    static inline bool isSandBoxGame = false;
    static inline float waveElapsedTime = 0;
    static inline int waveCompletionPercentage = 0;
    static inline bool hasNestBeenDiscoveredYet = false;
    // An end window is open or the scene is being left: the pause holds, whoever clears it.
    static inline bool hasPlayStopped = false;
    // The retry file holds the start of this very wave.
    static inline bool canRetryWave = false;

    // How the wave ends.
    static inline bool waveCompleted = false;
    static inline bool waveFailed = false;
    static inline bool xenomorphsRetreat = false;
    static inline bool waveCompletedPrematurely = false;
    static inline std::string waveCompletedPrematurelyReason;
    static inline bool isBlastDoorBreached = false;
    static inline bool waveFailedLostTooManyMiners = false;
    static inline bool waveFailedDidNotRescueEnoughMiners = false;

    // The wave's timed events.
    static inline bool haveHadQuake = false;
    static inline bool haveHadSupplyPodPending = false;
    static inline bool haveHadSupplyPodLand = false;
    static inline bool isQuakeOccuring = false;

    // Credits and the wave's tallies.
    static inline int creditBalance = 800;
    static inline int alienBountyCredits = 2;
    static inline int creditsEarnedDuringWave = 0;
    static inline int creditsSpentDuringWave = 0;
    static inline int countHostilesDispatchedDuringWave = 0;
    static inline int countNestsDestroyedInCurrentWave = 0;
    static inline int countMinersArrivedAtBase = 0;
    static inline int countMinersLostDuringWave = 0;
    static inline int countActiveAliens = 0;
    static inline int maxNumberOfAliensPermitted = 40;

    // The squad, marine n at index n - 1, and its formation.
    static inline std::array<Ref<SceneObject>, MARINE_COUNT> marine;
    static inline std::array<Ref<MarineScriptNew>, MARINE_COUNT> marineScripts;
    static inline std::array<Ref<SceneObject>, MARINE_COUNT> flameThrowerParticlesMarine;
    static inline std::string formationCurrentlySelected = "disband";
    static inline int formationDesiredSize = 0;
    static inline Ref<SceneObject> formationLeader;
    static inline Vec3 formationTargetLocation{};
    static inline float formationCatchmentAreaRadius = 40;

    // The drone, what has been bought for it and for the base, and the miners.
    static inline int missileCount = 0;
    static inline bool droneWeaponsSystemEnabled = false;
    static inline bool lazarusChamberEnabled = false;
    static inline bool isDroneTrackingMarine = false;
    static inline bool droneTrackingMarineMovementComplete = false;
    static inline float timeMainCameraLastMoved = 0;
    static inline float mainCameraOrigRotationY = 0;
    static inline int countMinersCurrentlyDeployedForVehicleRepair = 0;
    // The mine entrance that this wave's miners are trapped in.
    static inline Ref<SceneObject> activeTrappedMiners;
    static inline bool minersLocatedForThisLevel = false;

    // Where objects may be placed, and the weather.
    static inline float maxAllowedDistanceFromBaseBuilding = 220;
    static inline float minAllowedDistanceToBaseBuilding = 50;
    static inline bool isRaining = true;

    // The drone's display, which is saved with the game.
    static inline float hudTransparencyValue = 0.5f;
    static inline bool displayRotorBlades = true;

    // The tutorial's locks on input, and the gun that it shows off.
    static inline bool blockAltitudeChange = false;
    static inline bool blockDroneAutonomousButtons = false;
    static inline bool blockMarineSelection = false;
    static inline bool blockObjectSelection = false;
    static inline bool blockTargetWaypointSelection = false;
    static inline Ref<SceneObject> tutorialSentryGun;

    // The save manager and the game-state record. Whoever changes a field that the record has too changes both.
    static inline Ref<SceneObject> saveGameHandler;
    static inline Ref<UniqueSaveManager> uniqueSaveManagerScript;
    static inline Ref<SceneObject> gameStateObj;
    static inline Ref<GameStateDefinition> gameStateScript;

    // Set in the scene: the shared objects of the game scene, and the drone's camera.
    static inline Ref<SceneObject> sceneSelector;
    static inline Ref<SceneObject> mainCanvas;
    static inline Ref<SceneObject> mainTerrain;
    static inline Ref<SceneObject> mainBaseBuilding;
    static inline Ref<SceneObject> baseEntrance;
    static inline Ref<SceneObject> drone;
    static inline Ref<SceneObject> mainCameraStarsSkyBox;
    static inline Ref<DroneScript> droneScript;
    static inline Ref<Camera> mainCamera;
    static inline Ref<MainCameraScript> mainCameraScript;
    static inline Ref<SceneObject> lightDawn;
    static inline Ref<SceneObject> lightDay;
    static inline Ref<SceneObject> lightDusk;
    static inline Ref<SceneObject> lightNight;
    static inline Ref<MenuOptionsControllerScript> menuOptionsControllerScript;
    static inline Ref<QuakeScript> quakeScript;
    static inline Ref<ObjectPool> pingPool;
    static inline Ref<ObjectPool> supplyPodPingPool;
    static inline Ref<ObjectPool> supplyPodDirectionIndicatorPool;
    // The audio source on the controller's own object.
    static inline Ref<AudioSource> audioSourceStatic;

    // The map camera, made at each wave's set-up.
    static inline Ref<SceneObject> gameControlMapCameraObjectSt;
    static inline Ref<Camera> gameControlMapCameraSt;
    static inline Ref<SchematicCameraScript> schematicCameraScript;

    // Class-wide, but set by the scene: the truck, the pointer's handler, "/CanvasVDU/border", the object that holds
    // the countdown with its Start wave button, and the squad's voice clips.
    static inline Ref<VehicleScript> mainTruckVehicleScript;
    static inline Ref<HandleObjectSelection> handleObjectSelectionSt;
    static inline Ref<SceneObject> border;
    static inline Ref<SceneObject> buildPhasePromptSt;
    static inline AudioClip audioYesSirSt;
    static inline AudioClip audioAffirmativeSt;
    static inline AudioClip audioMultipleSignalsSt;
    static inline AudioClip audioShortControlledBurstsSt;
    static inline AudioClip audioFormationSt;
    static inline AudioClip audioDisbandSt;

    // Set by the scene: the objects with a MineEntranceScript, and where the engineer comes out.
    std::array<Ref<SceneObject>, 6> mineEntrance;
    Ref<MinerOnMissionGenerator> minerOnMissionGeneratorScript;
    // Set by the scene: more places where a marine's stock portrait gives way to the player's own photo of that
    // marine, as it does in `marineProfilePhoto`. Each is optional.
    std::array<Ref<RawImage>, MARINE_COUNT> allMarinesMarinePhoto;
    std::array<Ref<RawImage>, MARINE_COUNT> editMarineMarinePhoto;
    std::array<Ref<RawImage>, MARINE_COUNT> dialogMessageWindowMarinePhoto;
    // Set by the scene: the tutorial's root (hidden), the rain on the lens, and the drone camera's effects.
    Ref<SceneObject> tutorial;
    Ref<SceneObject> cameraRainFX;
    Ref<ImageEffect> droneCamEffectGlitch;
    Ref<ImageEffect> droneCamEffectTvArcade;
    Ref<ImageEffect> droneCamEffectVignetting;
    // Set by the scene: the overlay of a breach, the two end windows' canvases and windows, and the bonus row of the
    // wave-complete window.
    Ref<SceneObject> bloodSplatterObject;
    Ref<SceneObject> waveCompleteWindow, waveFailedWindow;
    Ref<WaveCompleteScreenScript> waveCompleteScreen;
    Ref<WaveFailedScreenScript> waveFailedScreen;
    Ref<SceneObject> waveCompleteEarlyCompletionHeading;
    Ref<SceneObject> waveCompleteEarlyCompletionField;
    // Set by the scene: the pod's announcement and the four calls of a breach.
    AudioClip audioPodInbound;
    AudioClip audioDoorsBreached;
    AudioClip audioTheyreInsideTheBuilding;
    AudioClip audioTheyveFoundMe;
    AudioClip audioHorribleDeath;

    // game_state.cpp
    static void resetStatics();
    // The map camera in map mode, and otherwise the drone's.
    [[nodiscard]] static Ref<Camera> getMainCamera();
    // Pauses for good and cancels the controller's timers.
    static void stopPlay();
    static void initializeMarineReferences();
    // "HH:MM:SS", as the helmet cameras show it.
    [[nodiscard]] std::string getMissionTimeValue() const;

    // credits.cpp. Spending never refuses: the caller checks the balance.
    static void spendCredit(int spendAmount);
    static void addCredit(int addAmount, bool fromResale = false);
    static void depositBounty(int bountyAmount);
    static void incrementCountHostilesDispatchedDuringWave();
    static void incrementCountMinersArrivedBackAtBase();
    static void decrementCountActiveAliens();

    // save_bridge.cpp. A save that fails throws Store::Error and leaves the old file as it was.
    static void saveGame(std::string_view saveName);
    static void setupSaveGameHandlerReferencesIfNull();
    static void setValuesFromFlyWeight(SceneObject& gameStateDefinitionObject);
    static void reInitializeFollowingLoadGame();
    void setValuesFromGameStateDefinition();

    // wave_setup.cpp
    void startNextWave();
    static void initializeGeneralWaveStuff();
    static void setTimeOfDayLightingForWave();

    // wave_clock.cpp
    void buildPhaseCompleteButtonClicked();
    void buildPhaseComplete();
    void checkForPrematureWaveCompletion();
    void supplyPodArrival();
    void launchMinerOnMission();

    // wave_end.cpp
    void waveComingToAnEnd();
    void baseBreached();
    void hideBloodSplatter();

    // ---- The squad: formations, voice lines and equipment (marines/) ----

    // The one formation is made, reshaped and disbanded through the selected marine, who leads it.
    static void formationOneSelected() { selectFormation("one"); }
    static void formationTwoSelected() { selectFormation("two"); }
    static void formationThreeSelected() { selectFormation("three"); }
    static void selectFormation(std::string shape);
    static void reformCurrentlySelectedFormation();
    static void formationDisband();
    static void formationLeaderIsDead();
    static void formationHalt();
    static void formationResume();
    static void formationResumeIfAllHalted();
    // The selected marine counts too; riders of the truck do not.
    [[nodiscard]] static int getCountLivingMarinesWithinFormationCatchment();

    // Spoken acknowledgements, for the console's controls. They may overlap.
    static void playAudioYesSir();
    static void playAudioAffirmative();
    static void playAudioMultipleSignals();
    static void playAudioShortControlledBursts();
    static void playAudioFormation();
    static void playAudioDisband();

    // ---- Aliens and base building (aliens/, base/) ----

    // Aliens, their senses, mines and blasts stand still during a pause and while an object is being placed.
    [[nodiscard]] static bool isPausedOrPlacing() { return isGamePaused || isObjectPlacementMode; }
    [[nodiscard]] static bool isCombatRunning() { return gamePhase != GAME_PHASE_BUILD && !isPausedOrPlacing(); }

    // Heights count, and a point exactly at either limit is allowed.
    [[nodiscard]] static bool isTooFarFromBaseBuilding(Vec3 point);
    [[nodiscard]] static bool isTooCloseToBaseBuilding(Vec3 point, float minDistanceAllowed);

    // The shop's open tab: "structural", "defensive" or "misc".
    static inline std::string currentInventoryMode = "structural";

    // ---- The drone, the truck and the miners (support/) ----

    // Sending the drone somewhere, which ends following. A drone that is out of action stays where it is.
    static void returnDroneToBase();
    static void returnDroneToDock();
    static void flyDroneToMarine(int marineNumber);
    // Following the selected marine: the drone flies to him, and then the 0.1 s timer keeps it with him.
    static void toggleFollowMarineSwitch();
    static void setIsDroneFollowingMarine();
    static void unsetIsDroneFollowingMarine();
    void droneTrackingMarine();
    void droneTakeOffSequence();
    void droneFixedTemporaryBreakdown();

    // The buttons of the movement panel and of its fly-to list. On the map, two of them move the map camera instead.
    void returnToBaseClicked();
    void dockDroneClicked();
    void followMarineClicked();
    void flyToPointOfInterestClicked();
    void flyToPointOfInterestCloseClicked();
    void flyDroneToMarineWrapper(int marineNumber);
    void droneFocusMarine(int marineNumber);

    // Set in the scene: the drone's panels. `panelRotation` is the weapons panel, maximized.
    Ref<SceneObject> panelRotation, panelWeaponsSystemMinimized;
    Ref<SceneObject> panelDroneLookaroundMaximized, panelDroneLookaroundMinimized;
    Ref<SceneObject> panelDroneMovementMaximized, panelDroneMovementMinimized, panelFlyToPointOfInterestSelection;
    Ref<SceneObject> panelToBlockInteractionsWhenDroneIsDead;
    // Set in the scene: the icons of the four flight buttons, and their highlights.
    Ref<SceneObject> panelPositionWithoutBezelReturnToDockIcon, panelPositionWithoutBezelReturnToHomeIcon;
    Ref<SceneObject> panelPositionWithoutBezelFlyToMarineIcon, panelPositionWithoutBezelFollowMarineIcon;
    Ref<SceneObject> imageDockDroneCurrentState, imageReturnToBaseCurrentState;
    Ref<SceneObject> imageFlyToPointOfInterestCurrentState, imageFollowMarineCurrentState;
    // "normal", "droneDock" or "droneFlyTo". In the last, the movement panel opens as the fly-to list.
    std::string droneMovementPanelMode = "normal";

    void hideControlPanels();
    void showControlPanelsMinimized();
    // Only in combat.
    void maximizePanelRotation();
    void minimizePanelRotation();
    void hidePanelRotation();
    void maximizeDroneAttitudePanel();
    void minimizeDroneAttitudePanel();
    void hideDroneAttitudePanels();
    void maximizeDroneMovementPanel();
    void minimizeDroneMovementPanel();
    void hideDroneMovementPanels();
    void setDroneMovementPanelModeNormal() { droneMovementPanelMode = "normal"; }
    void setDroneMovementPanelModeFlyToPointOfInterest() { droneMovementPanelMode = "droneFlyTo"; }
    void setDroneMovementPanelModeDock() { droneMovementPanelMode = "droneDock"; }

    // Looking through the drone or at the map.
    [[nodiscard]] static bool isMapShown() { return gameControlMode == GAME_CONTROL_MODE_MAP; }
    void controlModeMapSelected();
    void controlModeDroneSelected();
    void controlModeDroneRedisplayStuffCorrectly();
    // Parks the drone's camera out of sight while the squad overview is open.
    void shiftCameraForAllMarinesProfile();
    void returnCameraAfterAllMarinesProfile();
    std::optional<Vec3> positionOfCameraBeforeAllMarinesProfile;
    static void turnOffAllMarineTorches();
    static void turnOnAllMarineTorches();

    // Set in the scene: the drone's two settings, its rotors, and the parts of its HUD that the slider fades, each with
    // a Renderer.
    Ref<Slider> hudTransparencySlider;
    Ref<Toggle> settingsDroneDisplayRotorBladesToggle;
    Ref<SceneObject> droneRotors;
    Ref<SceneObject> hudAltitudeScale, hudAltitudeMarker, hudAltPrompt, hudAltPrompt2;
    Ref<SceneObject> hudHealthScale, hudHealthMarker, hudHealthPrompt, hudHealthPromp2;
    Ref<SceneObject> hudHeadingValue, hudHeadingValue2, hudHeadingPrompt;
    Ref<SceneObject> hudPowerMarker, hudPowerPrompt, hudArmourMarker, hudArmourPrompt;

    void settingsDroneHUDTransparencyChanged();
    void setDroneHUDTransparency();
    void toggleDisplayOfRotorBlades();

    // Set in the scene: the missile models under the drone, the launch button, what a missile can be aimed at, and the
    // weapons panel's states, with one counter for each number of missiles from 0 to 4.
    static inline std::array<Ref<SceneObject>, 4> missile;
    static inline Ref<SceneObject> weaponsLaunchButton;
    LayerMask missileTargetLayerMask = 0;
    Ref<SceneObject> missileSystemActive, missileSystemInactive, missilesNotEquipped;
    std::array<Ref<SceneObject>, 5> missileCounterDisplay, missileCounterDisplayMinimized;

    // At whatever is in the centre of the drone's view. No missile is spent when nothing is there.
    void launchMissile();
    void refreshDroneWeaponsDisplay();
    static void showCorrectNumberOfMissilesOnDrone();
    static void incrementMissileCount();

    // Set in the scene: the two crashed vehicles, and the miners' seats on the truck.
    std::array<Ref<SceneObject>, 2> SalvagableVehicle;
    std::array<Ref<SceneObject>, 6> mainTruckMinerPosition;

    // ---- Selection, panels and advice (interface/) ----

    // The current selection: at most one of the three kinds.
    static inline Ref<SceneObject> currentlySelectedMarine;
    static inline Ref<MarineScriptNew> currentlySelectedMarineScript;
    static inline Ref<SceneObject> currentlySelectedObject;
    static inline Ref<ObjectPlacementScript> currentlySelectedObjectPlacementScript;
    static inline Ref<ObstacleScript> currentlySelectedObstacleScript;
    static inline Ref<SceneObject> currentlySelectedVehicle;
    static inline Ref<VehicleScript> currentlySelectedVehicleScript;
    // The marine whose profile panel was opened last.
    static inline Ref<MarineScriptNew> marineScript;

    // A follower in a formation hands the selection to its leader.
    static void setCurrentlySelectedMarine(Ref<SceneObject> marineObject);
    static void setCurrentlySelectedObject(Ref<SceneObject> placedObject);
    static void setCurrentlySelectedVehicle(Ref<SceneObject> vehicle);
    static void unsetCurrentlySelectedMarine();
    static void unsetCurrentlySelectedMarineIfMatchingGiven(Ref<SceneObject> marineObject);
    static void unsetCurrentlySelectedObject();
    static void unsetCurrentlySelectedVehicle();

    // The marker on the ground where the selected marine or truck is heading.
    static inline Ref<SceneObject> targetMarker;
    static inline Ref<MeshRenderer> targetMarkerMeshRenderer;

    static void setTargetMarkerIfNull();
    static void repositionTargetMarkerIcon();
    static void showTargetMarker();
    static void hideTargetMarker();
    static void showTargetMarkerIfCurrentlySelectedMarine(Ref<SceneObject> marineObject);
    static void hideTargetMarkerIfCurrentlySelectedMarine(Ref<SceneObject> marineObject);
    static void hideTargetMarkerIfCurrentlySelectedVehicle(Ref<SceneObject> vehicle);

    // Set in the scene: the unit panels and their parts.
    static inline Ref<SceneObject> profilePanel, profilePanelMinimized;
    static inline Ref<SceneObject> tacticalPanel, tacticalPanelMinimized;
    static inline Ref<SceneObject> objectPanel, objectPanelMinimized;
    static inline Ref<SceneObject> vehiclePanel, vehiclePanelMinimized;
    static inline Ref<SceneObject> vehicleMountedObjectPanel, vehicleMountedObjectPanelMinimized;
    static inline Ref<Text> profilePanelHeadingText, profilePanelMinimizedHeadingText;
    static inline Ref<Text> objectPanelHeadingText, objectPanelMinimizedHeadingText;
    static inline Ref<Text> vehiclePanelMinimizedHeadingText;
    static inline Ref<Text> marineNameTextField, marineRankTextField, marineSerialNumberTextField;
    static inline Ref<Text> marineProfileHealthBar;
    static inline EquipmentMarkers profileEquipment;
    static inline Ref<Text> countMinersRescuedTextField;
    static inline Ref<SceneObject> allMarineProfiles;
    // The follow-marine buttons of the drone's movement panel and of its fly-to list, and their lit states.
    static inline std::array<Ref<SceneObject>, 2> droneFollowMarineButtonUnselected;
    static inline std::array<Ref<SceneObject>, 2> droneFollowMarineButton;

    // Set in the scene: the profile panel's stock portraits, its custom photo and its health percentage.
    static inline std::array<Ref<SceneObject>, 6> marineProfilePhoto;
    static inline Ref<RawImage> marineCustomProfilePhoto;
    Ref<Text> healthTextField;
    // Set in the scene: the headings of the truck gun's panels, the tactical panel's toggle, the lamps that show
    // which marines are in a fight, and the two questions before a sale.
    Ref<Text> truckMountedPanelLabel, truckMountedPanelLabelMinimized;
    Ref<Toggle> toggleMarineTacticalPanelBoardTruck;
    std::array<Ref<SceneObject>, 6> combatHotZoneIndicatorMarine;
    Ref<SceneObject> confirmSaleOfItemPanel, confirmSaleOfTruckMountedObjectPanel;

    // At the start of the game scene: finds the target marker, and hides the unit panels.
    static void prepareConsolePanels();
    // The console's share of resetStatics.
    static void resetConsoleStatics();

    // A maximized profile or object panel pauses the game. Their other forms, and those of the vehicle panel, unpause.
    static void showProfilePanel(Ref<MarineScriptNew> shownMarine);
    static void showProfilePanelMinimized(Ref<MarineScriptNew> shownMarine);
    static void showProfilePanelIfMarineSelected();
    static void hideProfilePanel();
    static void hideProfilePanelIfCurrentlySelectedMarine(Ref<SceneObject> marineObject);
    static void showObjectPanel(Ref<ObjectPlacementScript> placement);
    static void showObjectPanelMinimized(Ref<ObjectPlacementScript> placement);
    static void showObjectPanelIfObjectSelected();
    static void hideObjectPanel();
    static void showVehiclePanelMinimized(Ref<VehicleScript> vehicle);
    static void showVehiclePanelIfVehicleSelected();
    static void hideVehiclePanel();
    static void showVehicleTruckMountedPanelMinimized();
    static void hideVehicleTruckMountedPanels();
    static void showTacticalPanelMaximized();
    static void showTacticalPanelMaximizedIfMarineSelected();
    static void showTacticalPanelMinimized();
    static void showTacticalPanelIfMarineSelected();
    static void hideTacticalPanel();
    static void hideTacticalPanelIfItMakesSenseToDoSo(Ref<SceneObject> marineObject);
    // What the panels' expand and minimize buttons call: they swap the forms for the current selection.
    static void maximizeProfilePanel();
    static void minimizeProfilePanel();
    static void maximizeObjectPanel();
    static void minimizeObjectPanel();
    static void pause();
    static void unpause();

    // The panels' contents.
    static void setMarineProfileToggles();
    static void setMarineProfileTogglesForGivenMarineScript(Ref<MarineScriptNew> shownMarine);
    static void refreshMarineProfilePanelValues() { setMarineProfileToggles(); }
    // The profile's headings, rank, serial number and photo.
    static void displayMarineIdentity(Ref<MarineScriptNew> shownMarine);
    static void displayCorrectMarineProfilePhoto(Ref<MarineScriptNew> shownMarine);
    // Fills the object panel, if an object is selected; the second also takes the panel away if none is.
    static void setObjectProfileSettings();
    static void setObjectProfileSettingsForGivenGameObject();
    static void displayCountMinersText();
    void setCombatHotZoneIndicator(int marineNumber, bool isActive);
    void toggleMarineTacticalPanelBoardTruckHasChanged();
    static void closeMortarGunFireControlPanel();

    // Services for credits. Each is refused, at no cost, when it would do nothing or the credits are short.
    static void repairCurrentlySelectedMarine();
    static void repairMarine(int marineNumber);
    static void lazarusMarine(int marineNumber);
    static void repairCurrentlySelectedObjectToPercentage(int percentage);
    static void reloadCurrentlySelectedObjectToPercentage(int percentage);
    void reloadTruckMountedWeaponToPercentage(int percentage);
    static void incrementGrenadeCountForCurrentlySelectedMarine();
    // The chamber takes one marine at a time, and outside the sandbox only one who fell in this wave or the last.
    [[nodiscard]] static bool isLazarusChamberInUse();
    [[nodiscard]] static bool isViableForLazarus(const MarineScriptNew& deadMarine);

    // A sale is asked for and then confirmed. Confirming closes the question.
    void sellCurrentlySelectedObject();
    void confirmSellCurrentlySelectedObject();
    void sellCurrentTruckMountedObject();
    void confirmSellCurrentTruckMountedObject();

    // What the selected marine, or the marine of that number, has in hand.
    static void equipFlameGun();
    static void equipGrenades();
    static void equipShells();
    static void equipTracker();
    static void equipFlameGunMarine(int marineNumber);
    static void equipGrenadesMarine(int marineNumber);
    static void equipShellsMarine(int marineNumber);
    static void equipTrackerMarine(int marineNumber);

    // Set in the scene: the two guns that the truck can carry. The one that is switched on is fitted.
    Ref<SceneObject> truckSentryGunOne, truckSentryGunTwo;

    [[nodiscard]] Ref<SceneObject> fittedTruckSentryGun() const;
    void equipTruckSentryGunOne() { fitTruckSentryGun(1); }
    void equipTruckSentryGunTwo() { fitTruckSentryGun(2); }
    void unEquipTruckSentryGuns() { fitTruckSentryGun(0); }
    void fitTruckSentryGun(int gunNumber);

    // The helmet camera: whose is shown, and the window that the player chose last.
    static inline Ref<MarineScriptNew> marineScriptCurrentlyDisplayingHeadCam;
    static inline bool marineHeadCamModeIsMaximized = false;
    static inline bool marineHeadCamMinimizedIsLeftAligned = true;
    // Set in the scene: the camera icons of the marines drop-down.
    static inline std::array<Ref<SceneObject>, 6> marineDropDownMarineCamEnabledIcon;
    static inline std::array<Ref<SceneObject>, 6> marineDropDownMarineCamDisabledIcon;

    static void enableHelmetCameraMarine(int marineNumber);
    static void disableAllHelmetCameras();
    static void redisplayHeadCamIfCurrentlyBeingDisplayed();
    static void flipHeadCamMinimizedAlignmentIfCurrentlyBeingDisplayed();
    static void hideHandHeldScannerInputForAllMarines();

    // The labels and bars over the units, which enter themselves here at their start.
    static inline std::vector<Ref<SceneObject>> registeredObjectsAffectedByOverlayTransparency;
    static inline std::map<std::string, std::vector<Ref<SceneObject>>> registeredObjectsAffectedByHealthbarVisibility;
    static inline std::vector<Ref<SceneObject>> registeredObjectsAffectedByNameLabelVisibility;

    static void registerObjectAffectedByOverlayTransparency(Ref<SceneObject> overlay);
    // The kinds are "healthBarMarines", "healthBarDefensive", "healthBarMisc" and "healthBarStructural".
    static void registerObjectAffectedByHealthbarVisibility(const std::string& kind, Ref<SceneObject> bar);
    static void registerObjectAffectedByNameLabelVisibility(Ref<SceneObject> marineObject);

    // Set in the scene: the settings page's controls. Each calls the handler named after it when it changes.
    static inline Ref<Slider> settingsTerminalOverlaysTransparencySlider;
    static inline Ref<Slider> settingsDroneVideoGlitchSlider;
    static inline Ref<Toggle> toggleHealthBarsMarines, toggleHealthBarsDefenses;
    static inline Ref<Toggle> toggleHealthBarsMisc, toggleHealthBarsStructures;
    static inline Ref<Toggle> toggleMarineLabels;

    static void setTerminalOverlaysTransparencyTo(float alpha);
    // The map keeps its overlays opaque, so the first acts only in the drone's view; the second acts in both.
    static void settingsTerminalOverlaysTransparencySliderChanged();
    static void settingsTerminalOverlaysTransparencySliderChangedSt();
    static void settingsTerminalHealthbarVisibilityMarinesChanged();
    static void settingsTerminalHealthbarVisibilityDefensiveChanged();
    static void settingsTerminalHealthbarVisibilityMiscChanged();
    static void settingsTerminalHealthbarVisibilityStructuralChanged();
    static void settingsDisplayNameLabelsVisibilityChanged();
    void settingsDroneVideoGlitchSliderChanged();

    // Keeps the rain off the drone's lens while a page covers the view.
    static inline bool hideRain = false;

    // Set in the scene: the advice windows, inactive, each with a button that hides it.
    Ref<SceneObject> adviceWindowDockDrone, adviceWindowOutOfCredits, adviceWindowBlastDoors;
    Ref<SceneObject> adviceWindowSupplyPod, adviceWindowMinersLocated, adviceWindowMarineLowHealth;
    Ref<SceneObject> adviceWindowObjectNeedsRepair, adviceWindowMarineKilled, adviceWindowTruckRepaired;
    Ref<SceneObject> adviceWindowTruckRepairable;

    // None opens in the tutorial, and all but the last open once for an installation.
    void displayAdviceWindowDockDrone();
    void displayAdviceWindowOutOfCredits();
    void displayAdviceBlastDoors();
    void displayAdviceSupplyPod();
    void displayAdviceMinersLocated();
    void displayAdviceMarineLowHealth();
    void displayAdviceObjectNeedsRepair();
    void displayAdviceMarineKilled();
    void displayAdviceTruckRepaired();
    void displayAdviceWindowTruckRepairable();
    // Reads the advice flags ahead of need, so that no fight waits for the file.
    static void readAdviceFlags();

    static void save_hasEverPlayedGame(bool value);
    static void save_hasEverPlayedTutorial(bool value);
    static void save_hasEverOpenedOperationsManual(bool value);
    [[nodiscard]] static bool restore_hasEverPlayedGame();
    [[nodiscard]] static bool restore_hasEverPlayedTutorial();
    [[nodiscard]] static bool restore_hasEverOpenedOperationsManual();

    // ---- Display settings (frontend/) ----

    // The platform of the build. Only tests change it.
#ifdef __ANDROID__
    static inline std::string BUILD_DEVICE = "ANDROID";
#else
    static inline std::string BUILD_DEVICE = "DESKTOP";
#endif

    // The display, as measured at launch: its size in pixels, its height over its width, and the inverse of that.
    static inline int deviceNativeScreenResolutionWidth = 800;
    static inline int deviceNativeScreenResolutionHeight = 600;
    static inline float deviceNativeScreenAspectRatio = 600.0f / 800;
    static inline float deviceNaticeScreenAspectRatioInverse = 800.0f / 600;

    // Copies of the settings file; PrintScreenResolutionsScript says what the values mean.
    static inline int screenResolutionWidth = 800;
    static inline int screenResolutionHeight = 600;
    static inline int terrainTextureDrawDistance = 2;
    static inline int terrainHasBoulders = 1;
    static inline int terrainAdditionalBaseTheming = 1;
    static inline int structuresDeform = 0;
    static inline int weatherEffects = 1;
    static inline int alienBloodEffects = 1;
    static inline std::string droneCameraEffects = "MAX";
    static inline std::string marineHeadcamEffects = "MAX";
    static inline std::string mapEffects = "MAX";

    static void setScreenResTo(int width, int height);
    static void setScreenResToUserSelected();
    // Adds the templates "BouldersInTerrain" and "AdditionalBaseTheming", as far as the settings want them.
    static void hideOrShowExtraDetail();

private:
    // start_up.cpp
    void start() override;
    void physicsStep() override;
    void lateFrame() override;
    void findSceneObjects();
    void showCustomProfilePhotos() const;
    [[nodiscard]] bool reloadSaveForRunType();
    static void startNewMission();
    static void saveRetryWave();

    // wave_setup.cpp
    void applyEffectSettings();
    void prepareDrone();
    void applyWaveParameters();
    void launchDrone();
    void startBuildPhase();
    void startDroneBreakdown();

    // wave_clock.cpp
    void initializeTrappedMiners();
    void combatPhaseStarted();
    void incrementWaveElapsedTime();
    void updateWaveTimer();
    void supplyPodPending();

    // wave_end.cpp
    void waveComplete();
    void waveFailure();
    void processWaveFailed(bool blastDoorsBreached);
    void payEarlyCompletionBonus();

    float waveStartedTime = 0;
    int missionTimerRandomSecondsOffset = 0;
};

} // namespace lw
