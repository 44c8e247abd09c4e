/*
 * Runs the buttons that open and close the console's pages. A button that opens a page first asks
 * acceptTap, then closes whatever else is open, marks itself as selected and shows its own page. A
 * button that closes a page hides it, brings back what the page had put away and ends in
 * finishClosing, which makes the console ready for the next tap. The page last opened is
 * remembered in lastButtonClicked, which ties the two halves together.
 */
#include "game/interface/menu_buttons_controller_script.h"

#include "engine/scene/scene.h"
#include "game/base/canvas_marines_kit_view_script.h"
#include "game/base/handle_object_selection.h"
#include "game/control/button_click_sound.h"
#include "game/control/run_state.h"
#include "game/interface/all_marine_profiles_script.h"
#include "game/interface/console_panels.h"
#include "game/interface/console_services.h"
#include "game/interface/display_state.h"
#include "game/interface/menu_options_controller_script.h"
#include "game/interface/selection_state.h"
#include "game/scene_paths.h"
#include "game/support/control_modes.h"
#include "game/support/drone_console.h"
#include "game/support/drone_management_view_script.h"

namespace lw {

namespace {

// The lightning may not have been found in the scene, while the rain is governed by a flag of the
// opposite sense: showing the weather clears hideRain.
void showWeather(bool isShown) {
    if (MenuButtonsControllerScript::lightning)
        MenuButtonsControllerScript::lightning->setActive(isShown);
    DisplayState::hideRain = !isShown;
}

// The selection keeps its panels beside a page, and the drone its controls, all in their small forms.
void minimizePanels() {
    ConsolePanels::showObjectPanelIfObjectSelected();
    ConsolePanels::showVehiclePanelIfVehicleSelected();
    ConsolePanels::showProfilePanelIfMarineSelected();
    ConsolePanels::showTacticalPanelIfMarineSelected();
    // The drone's controls come back only while the player is in drone mode. In any other mode
    // they are left as they are.
    if (RunState::gameControlMode == RunState::GAME_CONTROL_MODE_DRONE)
        DroneConsole::showControlPanelsMinimized();
}

} // namespace

void MenuButtonsControllerScript::setLightningRef() {
    lightning = Scene::find(ScenePath::LIGHTNING);
}

void MenuButtonsControllerScript::settingsButtonClicked() {
    if (!acceptTap(BUTTON_SETTINGS))
        return;
    menuOptionsControllerScript->panelRotation->hide();
    clearTheView();
    menuOptionsControllerScript->buttonSettingsHighlightAsSelected();
    menuOptionsControllerScript->showSettings();
}

void MenuButtonsControllerScript::equipButtonClicked() {
    if (!acceptTap(BUTTON_EQUIP))
        return;
    clearTheView();
    // clearTheView has just brought up the small panels of a selected marine. This ends the
    // selection and hides those panels again, so that the shop opens without them.
    dropSelectedMarine();
    handleObjectSelection->clearClickedGameObject();
    menuOptionsControllerScript->buttonInventoryHighlightAsSelected();
    menuOptionsControllerScript->showInventory();
}

void MenuButtonsControllerScript::marinesButtonClicked() {
    if (!acceptTap(BUTTON_MARINES))
        return;
    // closePages is used here and not clearTheView, so the marine editor, the missile aim and the
    // weather stay as they are.
    closePages();
    minimizePanels();
    menuOptionsControllerScript->buttonMarinesHighlightAsSelected();
    marinesDropDown->show();
}

void MenuButtonsControllerScript::maintenanceButtonClicked() {
    // The tap is accepted at once and only the work waits for the next frame, so a second tap
    // during the wait is refused and no second routine starts.
    if (acceptTap(BUTTON_MAINTENANCE))
        startRoutine(maintenanceButtonClickedCoRoutine());
}

Routine MenuButtonsControllerScript::maintenanceButtonClickedCoRoutine() {
    // The indicator gets a frame of its own before the list is built.
    allInteractablePlacedObjectsWorking->show();
    co_await nextFrame();

    closePages();
    closeMarineEditorAndMissileAim();
    // This page hides the panels of the selection where the others make them small.
    // closeMaintenanceButtonClicked brings them back through minimizePanels, for whatever is still
    // selected.
    ConsolePanels::hideProfilePanel();
    ConsolePanels::hideTacticalPanel();
    ConsolePanels::hideObjectPanel();
    AllMarineProfilesScript::syncValues();
    // The weather stays off while the list is open. Closing the page turns it on again, and so
    // does clearTheView when another page is opened over it.
    showWeather(false);
    // closePages has hidden the indicator along with the pages, so it has to be shown a second
    // time.
    allInteractablePlacedObjectsWorking->show();
    menuOptionsControllerScript->buttonObjectsHighlightAsSelected();
    menuOptionsControllerScript->showObjectProfiles();
}

void MenuButtonsControllerScript::buttonGameClicked() {
    if (!acceptTap(BUTTON_GAME))
        return;
    clearTheView();
    menuOptionsControllerScript->buttonResetHighlightAsSelected();
    menuOptionsControllerScript->showRestart();
}

void MenuButtonsControllerScript::buttonDroneManagementClicked() {
    if (!acceptTap(BUTTON_DRONE))
        return;
    clearTheView();
    menuOptionsControllerScript->buttonDroneManagementHighlightAsSelected();
    DroneManagementViewScript::display();
}

void MenuButtonsControllerScript::fireControlButtonClicked() {
    // There is no page to remember here, so the click is played directly and acceptTap is left
    // out. Every tap acts, even several in a row.
    buttonClickSound->playClickSound();
    clearTheView();
    dropSelectedMarine();
}

void MenuButtonsControllerScript::closeSettingsButtonClicked() {
    menuOptionsControllerScript->hideSettings();
    finishClosing();
}

void MenuButtonsControllerScript::closeEquipButtonClicked() {
    menuOptionsControllerScript->hideInventory();
    finishClosing();
}

void MenuButtonsControllerScript::closeMarinesButtonClicked() {
    marinesDropDown->hide();
    menuOptionsControllerScript->hideMarineProfiles();
    menuOptionsControllerScript->editMarinePanel->hide();
    // The camera is given back here as well as in closePages, because closing the page by its own
    // button does not pass through closePages.
    ControlModes::returnCameraAfterAllMarinesProfile();
    minimizePanels();
    showWeather(true);
    finishClosing();
}

void MenuButtonsControllerScript::closeMaintenanceButtonClicked() {
    menuOptionsControllerScript->hideObjectProfiles();
    minimizePanels();
    showWeather(true);
    finishClosing();
}

void MenuButtonsControllerScript::closeGameButtonClicked() {
    menuOptionsControllerScript->hideRestart();
    finishClosing();
}

bool MenuButtonsControllerScript::acceptTap(int button) {
    // A tap on the button of the page that is already open does nothing, not even a click. After
    // BUTTON_SETTINGS a second settings tap is refused, while BUTTON_EQUIP is accepted and becomes
    // the one remembered.
    if (lastButtonClicked == button)
        return false;
    buttonClickSound->playClickSound();
    lastButtonClicked = button;
    return true;
}

// Nothing here asks which page is open: each one is told to hide, so a handler can call this from
// any state. A new page has to be added here too, or it would stay up under the next one.
void MenuButtonsControllerScript::closePages() {
    MenuOptionsControllerScript& console = *menuOptionsControllerScript;
    // Cancelling a placement returns to the shop, so the shop is closed after it.
    console.objectPlacementCancelClicked();
    console.hideInventory();
    console.hideSettings();
    console.hideRestart();
    console.hideMarineProfiles();
    console.hideObjectProfiles();
    for (const Ref<SceneObject>& part : {marinesDropDown, allInteractablePlacedObjectsWorking, tooFarFromBuilding,
                                         tooFarFromPowerSource, sellItemConfirmationPanel})
        part->hide();
    // The radio log is optional, unlike the parts above, which must all be set.
    if (radioLog)
        radioLog->hide();
    ConsoleServices::confirmSaleOfTruckMountedObjectPanel->hide();
    ConsolePanels::closeMortarGunFireControlPanel();
    ControlModes::returnCameraAfterAllMarinesProfile();
    DroneManagementViewScript::closeSt();
    CanvasMarinesKitViewScript::closeOnlyThisSt();
}

// Kept apart from closePages because the marines button closes the pages but leaves these three
// alone.
void MenuButtonsControllerScript::closeMarineEditorAndMissileAim() {
    menuOptionsControllerScript->editMarinePanel->hide();
    imageWeaponsLaunch->hide();
    missileCrossHairCube->hide();
}

// The common start for pages that leave the world in view. The pages are closed before the panels
// are made small, so the panels come up in a console that is already clear.
void MenuButtonsControllerScript::clearTheView() {
    closePages();
    closeMarineEditorAndMissileAim();
    minimizePanels();
    showWeather(true);
}

void MenuButtonsControllerScript::dropSelectedMarine() {
    SelectionState::unsetCurrentlySelectedMarine();
    ConsolePanels::hideProfilePanel();
    ConsolePanels::hideTacticalPanel();
    // The shop's three lists work out their buy buttons again once the marine is no longer
    // selected.
    menuOptionsControllerScript->inventoryDefensesHideBuyButtonsForUnaffordableItems();
    menuOptionsControllerScript->inventoryMiscellaneousHideBuyButtonsForUnaffordableItems();
    menuOptionsControllerScript->inventoryStructuresHideBuyButtonsForUnaffordableItems();
}

void MenuButtonsControllerScript::finishClosing() {
    buttonClickSound->playClickSound();
    menuOptionsControllerScript->deselectAllButtons();
    // The maintenance page shows this indicator, but it is hidden after any page, as it does no
    // harm when it is already hidden.
    allInteractablePlacedObjectsWorking->hide();
    // The tap that closed the page must not give a move order too.
    handleObjectSelection->registerTimeMarineLastSelected();
    // Without this, acceptTap would go on refusing the button of the page just closed, and that
    // page could not be opened twice in a row.
    resetLastButtonClicked();
    CanvasMarinesKitViewScript::closeOnlyThisSt();
}

} // namespace lw
