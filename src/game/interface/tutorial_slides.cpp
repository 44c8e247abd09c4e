/*
 * Sets the stage for each tutorial slide. A slide's method typically sets the input locks, shows
 * its slide through showOnly, raises or lowers blockers, places the camera, and then settles
 * selections and panels. Locks, blockers, open menus and the camera carry over until a later slide
 * changes them, so the methods rely on running in order, and a change to one can upset those after
 * it. The locks and selection live in static state shared with the rest of the game.
 */
#include "engine/graphics/camera.h"
#include "game/base/options_inventory.h"
#include "game/control/scene_links.h"
#include "game/interface/console_links.h"
#include "game/interface/console_panels.h"
#include "game/interface/display_state.h"
#include "game/interface/menu_buttons_controller_script.h"
#include "game/interface/menu_options_controller_script.h"
#include "game/interface/selection_state.h"
#include "game/interface/tutorial_controller.h"
#include "game/interface/tutorial_locks.h"
#include "game/marines/squad_state.h"
#include "game/support/drone_console.h"
#include "game/support/drone_script.h"

namespace lw {

namespace {

// Where the slides put the drone's camera, and what they look at. The camera looks straight up, at a calm sky behind
// the words, on the slides that only talk.
constexpr float PITCH_AT_THE_SKY = -90;
// This and OVER_THE_DEFENCES are world positions; the other OVER_ constants are offsets, added to
// the position of marine 1 or of the sentry gun.
constexpr Vec3 OVER_THE_COMPOUND{486, 68, 848};
constexpr float ENTRANCE_AIM_DROP = 10;
constexpr float ALTITUDE_FOR_FLYING = 80;
// Slide 6 uses just x and z from this; the height comes from ALTITUDE_FOR_FLYING, so the 0 has no
// effect.
constexpr Vec3 FLYING_OFFSET{30, 0, -30};
constexpr Vec3 OVER_MARINE_ONE{-10, 80, -10};
constexpr Vec3 OVER_MARINE_ONE_LOWER{-10, 70, -10};
constexpr Vec3 OVER_THE_SQUAD{-50, 90, -50};
constexpr Vec3 OVER_THE_DEFENCES{520, 65, 730};
// Positive pitch looks down, as -90 looks straight up.
constexpr float PITCH_OVER_THE_DEFENCES = 45;
constexpr Vec3 OVER_THE_SENTRY_GUN{-20, 30, -20};

// The open ground east of the compound where the squad is shown, and where each of marines 1 to 4 stands there.
constexpr float SQUAD_GROUND_HEIGHT = 37.060791f;
// Index 0 is marine 1. Slide 9 uses that entry alone, slide 14 all four.
constexpr std::array<Vec3, 4> SQUAD_STAGE{{{746, SQUAD_GROUND_HEIGHT, 800},
                                           {735, SQUAD_GROUND_HEIGHT, 803},
                                           {743, SQUAD_GROUND_HEIGHT, 793},
                                           {749, SQUAD_GROUND_HEIGHT, 807}}};

// Where the sentry gun is shown off, and its bearing there.
constexpr Vec3 SENTRY_GUN_STAGE{335.1f, 30.929f, 877.5f};
constexpr Vec3 SENTRY_GUN_STAGE_ANGLES{270, 0, 0};

SceneObject& camera() {
    return SceneLinks::mainCamera->object();
}

// Position, yaw and roll are kept, so a slide that turns to the sky leaves the camera where the
// one before had put it.
void pitchCamera(float pitch) {
    const Vec3 angles = camera().eulerAngles();
    camera().setEulerAngles({pitch, angles.y, angles.z});
}

void placeCamera(Vec3 position, Vec3 target) {
    camera().setPosition(position).lookAt(target);
}

// Marines are numbered from 1 and stored from 0, so marine(1) is SquadState::marine[0]. A number
// below 1 would wrap to a huge index.
SceneObject& marine(int number) {
    return *SquadState::marine[std::size_t(number - 1)];
}

} // namespace

// Passing false opens the screen to the player. The slides that do so are 6, 8, 11, 14 and 19, the
// same five as in the controller's countdown table, so the two must be changed together. The slide
// number is not checked here.
void TutorialController::showOnly(int slideNumber, bool isWholeScreenBlocked) {
    hideAllSlides();
    slide[std::size_t(slideNumber)]->show();
    blockWholeScreen->setActive(isWholeScreenBlocked);
}

// Blockers that are not listed keep their state from earlier slides.
void TutorialController::setBlockers(std::initializer_list<Ref<SceneObject>> blockers, bool isShown) {
    for (const Ref<SceneObject>& blocker : blockers)
        blocker->setActive(isShown);
}

void TutorialController::hideDronePanels() {
    DroneConsole::hideDroneMovementPanels();
    DroneConsole::hideDroneAttitudePanels();
}

void TutorialController::maximizeDronePanels() {
    DroneConsole::maximizeDroneMovementPanel();
    DroneConsole::maximizeDroneAttitudePanel();
}

void TutorialController::minimizeDronePanels() {
    DroneConsole::minimizeDroneMovementPanel();
    DroneConsole::minimizeDroneAttitudePanel();
}

void TutorialController::hideUnitPanels() {
    ConsolePanels::hideProfilePanel();
    ConsolePanels::hideObjectPanel();
    ConsolePanels::hideTacticalPanel();
}

void TutorialController::applyHudTransparency(float alpha) {
    // Stored before the call, which is handed no value of its own.
    DisplayState::hudTransparencyValue = alpha;
    DroneConsole::setDroneHUDTransparency();
}

void TutorialController::clearSelections() {
    SelectionState::unsetCurrentlySelectedMarine();
    SelectionState::unsetCurrentlySelectedObject();
}

// Lifts the lock just for the selection. It leaves the lock on even if it was off before, so a
// slide that wants marines selectable must clear it afterwards or select directly, as slide 13
// does.
void TutorialController::selectMarineOne() {
    TutorialLocks::blockMarineSelection = false;
    SelectionState::setCurrentlySelectedMarine(SquadState::marine[0]);
    TutorialLocks::blockMarineSelection = true;
}

void TutorialController::selectTutorialSentryGun() {
    // Outside this short opening, no slide lifts the object lock that slide 0 sets.
    TutorialLocks::blockObjectSelection = false;
    SelectionState::setCurrentlySelectedObject(TutorialLocks::tutorialSentryGun);
    TutorialLocks::blockObjectSelection = true;
}

// ---- Looking on: the drone, its display and its panels ----

void TutorialController::displaySlideZero() {
    // These hold until a later slide lifts them: altitude on slide 6, marines and waypoints on
    // slide 11.
    TutorialLocks::blockAltitudeChange = true;
    TutorialLocks::blockMarineSelection = true;
    TutorialLocks::blockObjectSelection = true;
    TutorialLocks::blockTargetWaypointSelection = true;
    showOnly(0, true);
    pitchCamera(PITCH_AT_THE_SKY);
    DroneConsole::hidePanelRotation();
    hideDronePanels();
    applyHudTransparency(0);
}

void TutorialController::displaySlideOne() {
    showOnly(1, true);
    // The aim is 10 units below the entrance's own position, which tips the view down a little
    // more.
    placeCamera(OVER_THE_COMPOUND, SceneLinks::baseEntrance->position() - Vec3{0, ENTRANCE_AIM_DROP, 0});
}

void TutorialController::displaySlideTwo() {
    showOnly(2, true);
    pitchCamera(PITCH_AT_THE_SKY);
}

void TutorialController::displaySlideThree() {
    showOnly(3, true);
}

void TutorialController::displaySlideFour() {
    showOnly(4, true);
    pitchCamera(PITCH_AT_THE_SKY);
    applyHudTransparency(0.5f);
}

void TutorialController::displaySlideFive() {
    showOnly(5, true);
    minimizeDronePanels();
    // Returns to the value of slide 0 after the 0.5 of slide 4.
    applyHudTransparency(0);
}

void TutorialController::displaySlideSix() {
    // Altitude is released here while the autonomous buttons are locked; slide 8 has it the other
    // way round.
    TutorialLocks::blockDroneAutonomousButtons = true;
    TutorialLocks::blockAltitudeChange = false;
    showOnly(6, false);
    // With the minimize buttons covered, the player cannot put away the two drone panels that this
    // slide opens.
    setBlockers({blockDroneMovementPanelMinimizeButton, blockDroneAttitudePanelMinimizeButton, blockAllMenuOptions,
                 blockStatusBar, blockDroneSelectionButton, blockSchematicSelectionButton},
                true);
    // The move is relative to where the camera stands. From slide 1's place, {486, 68, 848}, it
    // goes to {516, 80, 818}.
    const Vec3 here = camera().position();
    placeCamera({here.x + FLYING_OFFSET.x, ALTITUDE_FOR_FLYING, here.z + FLYING_OFFSET.z},
                SceneLinks::baseEntrance->position());
    maximizeDronePanels();
}

void TutorialController::displaySlideSeven() {
    TutorialLocks::blockAltitudeChange = true;
    showOnly(7, true);
    // The other four blockers from slide 6 stay up.
    setBlockers({blockDroneMovementPanelMinimizeButton, blockDroneAttitudePanelMinimizeButton}, false);
    pitchCamera(PITCH_AT_THE_SKY);
    selectMarineOne();
    DroneConsole::maximizeDroneMovementPanel();
    // Hidden after the selection, so that these calls have the last word on which panels are open.
    ConsolePanels::hideTacticalPanel();
    ConsolePanels::hideProfilePanel();
    DroneConsole::hideDroneAttitudePanels();
}

void TutorialController::displaySlideEight() {
    // Altitude is not released with it: the lock from slide 7 still holds.
    TutorialLocks::blockDroneAutonomousButtons = false;
    showOnly(8, false);
    setBlockers({blockDroneMovementPanelMinimizeButton, blockDroneAttitudePanelMinimizeButton, blockAllMenuOptions,
                 blockStatusBar, blockDroneSelectionButton, blockSchematicSelectionButton},
                true);
    maximizeDronePanels();
}

// ---- The squad: selecting, moving, the profile and the tactical panel ----

void TutorialController::displaySlideNine() {
    // A flight mode that the player began on slide 8 must end before the camera is placed, or it
    // could go on steering the drone.
    DroneScript::cancelAllAutonomousFlightModes();
    showOnly(9, true);
    setBlockers({blockDroneMovementPanelMinimizeButton, blockDroneAttitudePanelMinimizeButton}, false);
    // Moved first because the camera is placed from the marine's position: {746, 37.06, 800} puts
    // it at about {736, 117.06, 790}.
    marine(1).setPosition(SQUAD_STAGE[0]);
    placeCamera(marine(1).position() + OVER_MARINE_ONE, marine(1).position());
    // Marine 1 may still be selected from slide 7; clearing makes this a fresh selection.
    clearSelections();
    selectMarineOne();
    menuOptionsControllerScript->buttonMarinesHighlightAsSelected();
    menuButtonsControllerScript->marinesDropDown->show();
    hideDronePanels();
}

void TutorialController::displaySlideTen() {
    showOnly(10, true);
    hideDronePanels();
    // Closes the marines menu whose drop-down slide 9 opened.
    menuButtonsControllerScript->closeMarinesButtonClicked();
}

void TutorialController::displaySlideEleven() {
    TutorialLocks::blockAltitudeChange = true;
    // With this and the waypoint lock lifted, the player can pick a marine and send it somewhere
    // while the count runs.
    TutorialLocks::blockMarineSelection = false;
    TutorialLocks::blockTargetWaypointSelection = false;
    showOnly(11, false);
    setBlockers({blockStatusBar, blockGameMenuOption, blockSettingsMenuOption, blockEquipMenuOption,
                 blockMaintenanceMenuOption, blockSchematicSelectionButton, blockDroneSelectionButton,
                 blockAllMenuOptions, blockTacticalMinimizedPanel, blockMarineProfileMinimizedPanel},
                true);
    blockDroneAttitudeMaximizedPanel->hide();
    placeCamera(marine(1).position() + OVER_MARINE_ONE_LOWER, marine(1).position());
    hideDronePanels();
    // Drops the marine that slide 9 selected, so the player starts with none.
    SelectionState::unsetCurrentlySelectedMarine();
}

void TutorialController::displaySlideTwelve() {
    TutorialLocks::blockTargetWaypointSelection = true;
    TutorialLocks::blockMarineSelection = true;
    showOnly(12, true);
    pitchCamera(PITCH_AT_THE_SKY);
    clearSelections();
    selectMarineOne();
    // Comes after the selection, so that the values are those of marine 1.
    ConsolePanels::refreshMarineProfilePanelValues();
    ConsolePanels::maximizeProfilePanel();
    // The two forms of the panel are set directly as well, so the full one is up and the minimized
    // one is not.
    ConsoleLinks::profilePanel->show();
    ConsoleLinks::profilePanelMinimized->hide();
    ConsolePanels::hideTacticalPanel();
    hideDronePanels();
}

void TutorialController::displaySlideThirteen() {
    TutorialLocks::blockAltitudeChange = true;
    // Cleared for good rather than through selectMarineOne, so that the direct selection below
    // works; the whole-screen blocker still keeps the player's presses out.
    TutorialLocks::blockMarineSelection = false;
    showOnly(13, true);
    pitchCamera(PITCH_AT_THE_SKY);
    clearSelections();
    SelectionState::setCurrentlySelectedMarine(SquadState::marine[0]);
    ConsolePanels::hideProfilePanel();
    ConsolePanels::hideObjectPanel();
    hideDronePanels();
    // Needs the marine selected above, since TacticalPanelScript hides its object on a refresh
    // that finds none.
    ConsolePanels::showTacticalPanelMaximized();
}

void TutorialController::displaySlideFourteen() {
    TutorialLocks::blockAltitudeChange = true;
    TutorialLocks::blockTargetWaypointSelection = false;
    TutorialLocks::blockMarineSelection = false;
    showOnly(14, false);
    setBlockers({blockStatusBar, blockAllMenuOptions, BlockMarineProfileMinimizedExpandButton}, true);
    // Uncovers the minimized panels that slide 11 covered. The profile's expand button is covered
    // instead, until slide 20.
    setBlockers({blockMarineProfileMinimizedPanel, blockTacticalMinimizedPanel}, false);
    for (int number = 1; number <= int(SQUAD_STAGE.size()); ++number)
        marine(number).setPosition(SQUAD_STAGE[std::size_t(number - 1)]);
    // Marine 1 is in place by now, so the camera comes to about {696, 127.06, 750}.
    placeCamera(marine(1).position() + OVER_THE_SQUAD, marine(1).position());
    clearSelections();
    hideDronePanels();
}

// ---- The base: the shop, placing, an object's panel and maintenance ----

void TutorialController::displaySlideFifteen() {
    TutorialLocks::blockAltitudeChange = true;
    TutorialLocks::blockMarineSelection = true;
    TutorialLocks::blockObjectSelection = true;
    showOnly(15, true);
    // There is no target to look at here, so the view keeps whatever heading the camera already
    // had.
    camera().setPosition(OVER_THE_DEFENCES);
    pitchCamera(PITCH_OVER_THE_DEFENCES);
    clearSelections();
    hideUnitPanels();
    hideDronePanels();
}

void TutorialController::displaySlideSixteen() {
    showOnly(16, true);
    clearSelections();
    ConsolePanels::hideProfilePanel();
    ConsolePanels::hideObjectPanel();
    hideDronePanels();
    // The equip menu opened here stays open through slide 19, and slide 20 closes it.
    menuButtonsControllerScript->equipButtonClicked();
}

void TutorialController::displaySlideSeventeen() {
    TutorialLocks::blockMarineSelection = false;
    TutorialLocks::blockAltitudeChange = true;
    showOnly(17, true);
    clearSelections();
    hideUnitPanels();
    hideDronePanels();
    // Works within the equip menu that slide 16 opened.
    optionsInventoryScript->structuresButtonClicked();
}

void TutorialController::displaySlideEighteen() {
    TutorialLocks::blockAltitudeChange = true;
    TutorialLocks::blockMarineSelection = true;
    showOnly(18, true);
    blockSettingsMenuOption->show();
    clearSelections();
    hideUnitPanels();
    hideDronePanels();
    // Begins a placement that is left pending, for the player to finish on slide 19.
    menuOptionsControllerScript->buyPallets1Clicked();
}

void TutorialController::displaySlideNineteen() {
    TutorialLocks::blockAltitudeChange = false;
    TutorialLocks::blockMarineSelection = true;
    TutorialLocks::blockObjectSelection = true;
    showOnly(19, false);
    // The blocker over the whole menu has been up since slide 6. Once it is down, the other
    // entries need their own blockers, so that equip alone can be reached.
    setBlockers({blockAllMenuOptions, blockEquipMenuOption}, false);
    setBlockers({blockGameMenuOption, blockSettingsMenuOption, blockMaintenanceMenuOption, blockDroneMenuOption,
                 blockMarinesMenuOption, blockSchematicSelectionButton, blockDroneSelectionButton},
                true);
    clearSelections();
    hideUnitPanels();
    hideDronePanels();
    // Follows the hiding, so the drone panels end up minimized, not gone.
    minimizeDronePanels();
    // Equip is still open from slide 16, so the bar lets this pass, and the barrier begun on slide 18 can be placed.
    menuButtonsControllerScript->equipButtonClicked();
}

void TutorialController::displaySlideTwenty() {
    // Ends a placement still pending from slide 19 before the menu it came from is closed.
    menuOptionsControllerScript->objectPlacementCancelClicked();
    menuButtonsControllerScript->closeEquipButtonClicked();
    TutorialLocks::blockAltitudeChange = true;
    TutorialLocks::blockMarineSelection = true;
    showOnly(20, true);
    // Raised on slide 14.
    BlockMarineProfileMinimizedExpandButton->hide();

    SceneObject& gun = *TutorialLocks::tutorialSentryGun;
    placeCamera(gun.position() + OVER_THE_SENTRY_GUN, gun.position());
    // Clears first, then selects the gun through the helper, which leaves the object lock on.
    clearSelections();
    selectTutorialSentryGun();
    gun.setLocalEulerAngles(SENTRY_GUN_STAGE_ANGLES).setPosition(SENTRY_GUN_STAGE);

    ConsolePanels::hideProfilePanel();
    hideDronePanels();
    ConsolePanels::hideTacticalPanel();
    objectProfile->show();
    objectProfileMinimized->hide();
}

void TutorialController::displaySlideTwentyOne() {
    TutorialLocks::blockObjectSelection = true;
    TutorialLocks::blockAltitudeChange = true;
    TutorialLocks::blockMarineSelection = true;
    showOnly(21, true);
    clearSelections();
    ConsolePanels::hideProfilePanel();
    hideDronePanels();
    ConsolePanels::hideTacticalPanel();
    objectProfile->show();
    objectProfileMinimized->hide();
    // Maintenance stays open through slide 22 and is closed by slide 23.
    menuButtonsControllerScript->maintenanceButtonClicked();
}

void TutorialController::displaySlideTwentyTwo() {
    // Changes nothing but the slide; the panels, camera and locks are those of slide 21.
    showOnly(22, true);
}

void TutorialController::displaySlideTwentyThree() {
    // The altitude, marine and object locks are still on when the last slide shows;
    // TutorialLocks::reset is what gives them back.
    menuButtonsControllerScript->closeMaintenanceButtonClicked();
    showOnly(23, true);
}

} // namespace lw
