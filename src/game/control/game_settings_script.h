#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/behaviour.h"

#include <array>
#include <map>
#include <string>
#include <vector>

namespace lw {

class MarineScriptNew;
class ObjectPlacementScript;
class ObstacleScript;
class VehicleScript;

// The game scene's controller. Its class-wide fields are the state of the game, which every subsystem reads and
// several write; they outlive the scene, and resetStatics() prepares them for the next. Its operations are spread
// over source files by job, each in the folder of the subsystem that it serves.
class GameSettingsScript : public Behaviour {
public:
    // ---- The run, its waves and its saves (control/) ----

    static inline Ref<GameSettingsScript> INSTANCE;

    // ---- The squad: formations, voice lines and equipment (marines/) ----

    // ---- Aliens and base building (aliens/, base/) ----

    // ---- The drone, the truck and the miners (support/) ----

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

    // The unit panels and their parts, which findConsolePanels looks up (unit_panels.cpp has the paths).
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

    // At the start of the game scene: finds the panels and the target marker, and hides the panels.
    static void findConsolePanels();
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
    static void minimizeProfilePanel() { showProfilePanelIfMarineSelected(); }
    static void maximizeObjectPanel();
    static void minimizeObjectPanel() { showObjectPanelIfObjectSelected(); }
    static void pause();
    static void unpause();

    // The panels' contents.
    static void assignMarineProfileEquipmentTogglesIfNull();
    static void setMarineProfileToggles();
    static void setMarineProfileTogglesForGivenMarineScript(Ref<MarineScriptNew> shownMarine);
    static void refreshMarineProfilePanelValues() { setMarineProfileToggles(); }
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
};

} // namespace lw
