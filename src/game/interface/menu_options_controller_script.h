#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/core/class_wide.h"
#include "engine/scene/behaviour.h"

#include <array>
#include <string>
#include <vector>

namespace lw {

class GameSettingsScript;
class ObjectPlacementScript;
class SceneSelectorScript;
struct ShopTab;

// The console's controller: its pages and read-outs, the shop with its buy-and-place flow, and the steps between two
// waves. Its operations are spread over source files by job, each in the folder of the subsystem that it serves.
class MenuOptionsControllerScript : public Behaviour {
public:
    // ---- Pages and read-outs (interface/) ----

    // Set in the scene: the game controller, the pages and the status bar's read-outs. This start must come before the
    // game controller's.
    Ref<GameSettingsScript> gameSettingsScript;
    Ref<SceneObject> restartMenuOptions;
    Ref<SceneObject> settingsMenuOptions;
    Ref<SceneObject> marineProfilesPanel;
    Ref<SceneObject> panelRotation, panelRotationMinimized;
    Ref<Text> creditAmountTextField, waveCompletionPercentageTextField, waveNumberTextField;

    // Set in the scene: the backdrop of the full-screen pages; the Maintenance page, the object that carries its
    // list, and an optional notice that is hidden whenever that page opens or closes.
    Ref<SceneObject> screenBackground;
    Ref<SceneObject> objectProfilesPanel;
    Ref<SceneObject> populateTheObjectProfilePanelObject;
    Ref<SceneObject> populateTheListObject;
    // Set in the scene: the settings page's two tabs, and the two looks of each tab's button.
    Ref<SceneObject> settingsDrone, settingsDroneButtonSelected, settingsDroneButtonNotSelected;
    Ref<SceneObject> settingsTerminal, settingsTerminalButtonSelected, settingsTerminalButtonNotSelected;
    // Set in the scene: the highlights of the menu bar's buttons.
    Ref<SceneObject> buttonSettingsSelected, buttonInventorySelected, buttonMarinesSelected;
    Ref<SceneObject> buttonObjectsSelected, buttonResetSelected, buttonDroneManagementSelected;

    void deselectAllButtons();
    void buttonSettingsHighlightAsSelected() { highlightAsSelected(buttonSettingsSelected); }
    void buttonInventoryHighlightAsSelected() { highlightAsSelected(buttonInventorySelected); }
    void buttonMarinesHighlightAsSelected() { highlightAsSelected(buttonMarinesSelected); }
    void buttonObjectsHighlightAsSelected() { highlightAsSelected(buttonObjectsSelected); }
    void buttonResetHighlightAsSelected() { highlightAsSelected(buttonResetSelected); }
    void buttonDroneManagementHighlightAsSelected() { highlightAsSelected(buttonDroneManagementSelected); }

    void showRestart();
    void hideRestart();
    void showSettings();
    void hideSettings();
    // For the two tab buttons: the drone tab, or else the terminal tab.
    void showSettingsTab(bool droneTab);
    void showMarineProfiles();
    void hideMarineProfiles();
    void showObjectProfiles();
    void hideObjectProfiles();

    void displayCreditAmount(int creditAmount);
    void redisplayCreditAmount();
    void displayWaveNumber(int waveNumber);
    // Returns the percentage, which may be above the 100 at which the read-out stops.
    int displayWaveCompletionPercentage(float secondsElapsed, float waveDuration);
    static void pause();

    // Set in the scene: two sliders from 0 to 1 for the drone's camera, the markers beside the HUD's scales, whose
    // local height runs from -0.5 to 0.5, and the layers that a placement's or an orbit's ray can hit.
    Ref<Slider> droneRotationSlider, dronePitchSlider;
    Ref<SceneObject> droneHUDAltitudeMarker;
    static inline Ref<SceneObject> droneHUDHealthMarker;
    LW_CLASS_WIDE(droneHUDHealthMarker);
    LayerMask clickableLayerMask = 0;
    // Set in the scene: the weapons panel's altitude slider.
    Ref<Slider> droneAltitudeSlider;

    void dronePitchSliderChanged();
    void dronePositionSliderChanged();
    void droneAltitudeSliderChanged();
    static void cameraPitchChanged(float fraction);
    void setAltitudeSliderValue(float fraction);
    static void setHealthInidicatorOnHUD(float fraction);

    // Set in the scene: the marine editor and its entries. The ranks run from "Lieutenant" down to "Private".
    Ref<SceneObject> editMarinePanel;
    Ref<InputField> editMarineFirstnameField, editMarineSurnameField;
    Ref<Dropdown> editMarineRankDropDown;
    Ref<RawImage> editMarineCustomProfilePhoto;
    static inline int marineNumberBeingEdited = 0;
    LW_CLASS_WIDE(marineNumberBeingEdited);

    void editMarineClicked(int marineNumber);
    void editCurrentlySelectedMarineDetails();
    void closeEditMarineDetails();
    void storeUpdatedMarineDetails();

    // ---- The shop and placement (base/) ----

    // Set in the scene: the shop's window and tabs, and the placement controls. The buy buttons are in the order of
    // SHOP_ITEMS.
    Ref<SceneObject> inventoryMenuOptions, inventoryStructures, inventoryDefences, inventoryMiscellaneous;
    Ref<SceneObject> objectPlacementControls;
    Ref<Slider> objectPlacementRotationSlider, objectPlacementHeightSlider;
    std::vector<Ref<SceneObject>> buyButtons;
    // Set in the scene: the cover over the menus while a placement is being finished, and two parts of the placement
    // controls.
    Ref<SceneObject> panelHideMenu, tooCloseToBuildingPanel, equipToVehicleControls;
    float displayObjectPlacementWorkingDuration = 1;

    // The object being placed, until it is paid for or cancelled. The class-wide copies keep the last one.
    Ref<SceneObject> objectPlaced;
    static inline Ref<SceneObject> objectPlacedStatic;
    LW_CLASS_WIDE(objectPlacedStatic);
    static inline Ref<ObjectPlacementScript> objectPlacedObjectPlacementScriptStatic;
    LW_CLASS_WIDE(objectPlacedObjectPlacementScriptStatic);
    // The placement is confirmed, and is paid for once the path finder has caught up.
    static inline bool processingObjectPlacementConfirmClicked = false;
    LW_CLASS_WIDE(processingObjectPlacementConfirmClicked);

    // At start, before anything else of the shop.
    void resetShopControls();
    void showInventory();
    // Also cancels a placement that has not been confirmed.
    void hideInventory();
    void showInventoryOptionsForCurrentMode();
    void showInventoryOptionsNicely();
    static void setInvetoryModeStructural();
    static void setInvetoryModeDefensive();
    static void setInvetoryModeMisc();
    void inventoryStructuresHideBuyButtonsForUnaffordableItems();
    void inventoryDefensesHideBuyButtonsForUnaffordableItems();
    void inventoryMiscellaneousHideBuyButtonsForUnaffordableItems();

    // The buy buttons. Each does nothing when the credits are short.
    void buyPallets1Clicked() { buyAndPlace("palletBarrierL1"); }
    void buyContainerBarrier1Clicked() { buyAndPlace("containerBarrierBlue"); }
    void buyContainerBarrier2Clicked() { buyAndPlace("containerBarrierRed"); }
    void buyContainerBarrier3Clicked() { buyAndPlace("containerBarrierWhite"); }
    void buyPipeBarrierL1Clicked() { buyAndPlace("pipeBarrierL1"); }
    void buyPipeBarrierL2Clicked() { buyAndPlace("pipeBarrierL2"); }
    void buyPipeBarrierL3Clicked() { buyAndPlace("pipeBarrierL3"); }
    void buyWall1Clicked() { buyAndPlace("wall1"); }
    void buyWall2Clicked() { buyAndPlace("wall2"); }
    void buyWall3Clicked() { buyAndPlace("wall3"); }
    void buyLandmine1Clicked();
    void buyLandmine2Clicked() { buyAndPlace("landmine2"); }
    void buyLandmine3Clicked() { buyAndPlace("landmine3"); }
    void buyFirewall1Clicked() { buyAndPlace("firewall1"); }
    void buyFirewall2Clicked() { buyAndPlace("firewall2"); }
    void buySentry1Clicked() { buyAndPlace("sentryGun1"); }
    void buySentry2Clicked() { buyAndPlace("sentryGun2"); }
    void buyBogTrapClicked() { buyAndPlace("BogTrap"); }
    void buyMortarGunClicked() { buyAndPlace("mortarGun"); }
    void buyLighting1Clicked() { buyAndPlace("LightingModule1"); }
    void buyPowerSubstationClicked() { buyAndPlace("PowerSubstation"); }
    void buyFixedScannerClicked() { buyAndPlace("FixedScanner"); }
    void buyDroneWeaponsSystemClicked();
    void buyDroneMissile1Clicked();
    void buyLazarusChamberClicked();

    // The placement controls. Confirming and mounting switch them to their "working" look themselves.
    void showObjectPlacementControls();
    void hideObjectPlacementControls();
    void objectSelectionRotationSliderValueChanged();
    void objectSelectionHeightSliderValueChanged();
    void objectSelectionLeftClicked() { nudgeObjectPlaced(-NUDGE, 0); }
    void objectSelectionRightClicked() { nudgeObjectPlaced(NUDGE, 0); }
    void objectSelectionUpClicked() { nudgeObjectPlaced(0, NUDGE); }
    void objectSelectionDownClicked() { nudgeObjectPlaced(0, -NUDGE); }
    void objectPlacementOkayClicked();
    void objectPlacementCancelClicked();
    void equipObjectToTruckClicked();

    // Supplies for the selected marine, or the marine of that number.
    static void flameGunFuelPurchased();
    static void flameGunFuelPurchasedMarine(int marineNumber);
    static void grenadeShellPurchased();
    static void grenadeShellPurchasedMarine(int marineNumber);

    // ---- Between waves: countdown, saving and reloading (control/) ----

    // Set by the scene. The three messages start hidden and lie above both end windows; the last two hide themselves.
    Ref<SceneObject> savingGameMessage;
    Ref<SceneObject> gameSavedSuccessfullyMessage;
    Ref<SceneObject> gameSaveFailedMessage;
    Ref<SceneSelectorScript> sceneSelector;

    // The buttons of the end windows. Slots are numbered 1 to 3.
    void saveGameSlot(int slotNumber);
    void nextWaveClicked();
    void retryWaveClicked();

    // Rebuilds the world from a save and takes over its state. False, with nothing rebuilt, when the file is missing
    // or damaged.
    [[nodiscard]] bool reloadGame(std::string_view saveName);
    static void destroyExistingObjectsInScene();

    // ---- The drone and the truck (support/) ----

private:
    // shop.cpp
    void frame() override;
    void hideShopPages();
    void hideBuyButtonsForUnaffordableItems(const ShopTab* onlyOnTab = nullptr);
    bool payAtOnce(void (MenuOptionsControllerScript::*buyClicked)());

    // buy_and_place.cpp
    static constexpr float NUDGE = 3;
    bool buyAndPlace(std::string_view templateName);
    static void tiltCameraDownIfNeedBe();
    bool placeObjectOnTerrain(std::string_view resourceName);
    [[nodiscard]] Ref<ObjectPlacementScript> adjustablePlacement() const;
    void nudgeObjectPlaced(float across, float along);
    void showPlacementSpheres(bool areShown);
    void discardObjectPlaced();
    void awaitFinalisation();
    void advancePlacement();
    void performObjectPlacementFinalisation();
    void settleConfirmedPlacement();
    void takeBackConfirmedPlacement();
    int costOfObjectPlaced = 0;
    bool isMountingOnTruck = false;
    float timeConfirmObjectPlacementClicked = 0;

    // between_waves.cpp
    Routine saveSlotCoRoutine(int slotNumber);
    Routine saveNextWaveCoRoutine();
    Routine retryWaveCoRoutine();
    bool saveAndReport(std::string_view saveName);
    bool isLeavingWave = false;

    // console_controller.cpp
    void start() override;
    void highlightAsSelected(Ref<SceneObject> highlight);
    void switchFullScreenPage(SceneObject& page, bool isShown);

    // The rotation slider's value at its last change.
    float prevRotVal = 0.5f;
};

} // namespace lw
