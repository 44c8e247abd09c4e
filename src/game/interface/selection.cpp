/*
 * Moves the player's selection between a marine, a placed object and a vehicle, and keeps the
 * highlights, panels and target marker in step with it. A setter turns away a blocked, empty or
 * repeated choice, clears all three kinds, stores the new object with its components and then
 * shows its panel. The unset methods undo the highlight through the stored components, so they
 * have to run before those are overwritten. Everything works on class-wide state, and the marker
 * is looked up in the scene when first needed.
 */
#include "engine/graphics/mesh_renderer.h"
#include "engine/scene/scene.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "game/base/mortar_gun_script.h"
#include "game/base/object_placement_script.h"
#include "game/base/obstacle_script.h"
#include "game/control/run_state.h"
#include "game/interface/console_links.h"
#include "game/interface/console_panels.h"
#include "game/interface/console_services.h"
#include "game/interface/selection_state.h"
#include "game/interface/tutorial_locks.h"
#include "game/marines/marine_script_new.h"
#include "game/scene_paths.h"
#include "game/support/drone_state.h"
#include "game/support/vehicle_script.h"

namespace lw {

namespace {

// A unit closer than this to where it is heading has arrived.
constexpr float TARGET_MARKER_MIN_DISTANCE = 1;

// Lets go of all three kinds without asking which is set; this is what keeps the selection to one
// at most. Each unset call must therefore cope with nothing of its kind being selected.
void clearSelection() {
    SelectionState::unsetCurrentlySelectedMarine();
    SelectionState::unsetCurrentlySelectedObject();
    SelectionState::unsetCurrentlySelectedVehicle();
}

void placeTargetMarker(Vec3 position, bool isShown) {
    SelectionState::setTargetMarkerIfNull();
    SelectionState::targetMarker->setPosition(position);
    SelectionState::targetMarkerMeshRenderer->setEnabled(isShown);
}

// The marker shows only beyond a distance of 1: a unit 1.5 away from its destination has it, one
// 0.8 away counts as arrived.
void markDestination(Vec3 unitPosition, Vec3 destination) {
    if (flatDistance(unitPosition, destination) > TARGET_MARKER_MIN_DISTANCE)
        placeTargetMarker(destination, true);
    else
        SelectionState::hideTargetMarker();
}

} // namespace

void SelectionState::setCurrentlySelectedMarine(Ref<SceneObject> marineObject) {
    // The comparison is with the stored marine, which may be a leader. Tapping a follower of the
    // selected leader therefore passes this test, and the leader is let go and selected afresh.
    if (TutorialLocks::blockMarineSelection || !marineObject || marineObject == currentlySelectedMarine)
        return;
    clearSelection();
    // This has to follow clearSelection, which hides these same buttons.
    for (const Ref<SceneObject>& button : ConsoleLinks::droneFollowMarineButtonUnselected)
        button->setActive(RunState::gameControlMode == RunState::GAME_CONTROL_MODE_DRONE);

    const Ref<MarineScriptNew> tapped = marineObject->get<MarineScriptNew>();
    // A marine flagged as in formation but without a leader is selected himself.
    currentlySelectedMarine = tapped->isInFormation && tapped->formationLeader ? tapped->formationLeader : marineObject;
    currentlySelectedMarineScript = currentlySelectedMarine->get<MarineScriptNew>();
    currentlySelectedMarineScript->marineSelectedHighlight();

    ConsolePanels::showProfilePanelMinimized(currentlySelectedMarineScript);
    ConsolePanels::toggleMarineTacticalPanelBoardTruck->setOn(currentlySelectedMarineScript->instructedToBoardTruck);
    ConsolePanels::showTacticalPanelMinimized();
    // The marker is placed from the selected marine and his script, so both must be stored by now.
    repositionTargetMarkerIcon();
    ConsolePanels::setMarineProfileToggles();
}

void SelectionState::setCurrentlySelectedObject(Ref<SceneObject> placedObject) {
    if (TutorialLocks::blockObjectSelection || !placedObject || placedObject == currentlySelectedObject)
        return;
    clearSelection();
    currentlySelectedObject = placedObject;
    // The object must carry an ObjectPlacementScript, which is used below without a test.
    currentlySelectedObjectPlacementScript = placedObject->get<ObjectPlacementScript>();
    currentlySelectedObstacleScript = placedObject->get<ObstacleScript>();
    currentlySelectedObjectPlacementScript->showObjectSelectedIndicator();

    // Letting go of a marine makes no call to hide his two panels, so choosing another kind of
    // unit does it here.
    ConsolePanels::hideProfilePanel();
    ConsolePanels::hideTacticalPanel();
    ConsolePanels::showObjectPanelMinimized(currentlySelectedObjectPlacementScript);
    ConsolePanels::setObjectProfileSettings();
}

void SelectionState::setCurrentlySelectedVehicle(Ref<SceneObject> vehicle) {
    // Vehicles have no tutorial lock of their own and obey the one for objects.
    if (TutorialLocks::blockObjectSelection || !vehicle || vehicle == currentlySelectedVehicle)
        return;
    clearSelection();
    currentlySelectedVehicle = vehicle;
    currentlySelectedVehicleScript = vehicle->get<VehicleScript>();
    currentlySelectedVehicleScript->showObjectSelectedIndicator();

    ConsolePanels::hideProfilePanel();
    ConsolePanels::hideTacticalPanel();
    ConsolePanels::showVehiclePanelMinimized(currentlySelectedVehicleScript);
    repositionTargetMarkerIcon();
}

void SelectionState::unsetCurrentlySelectedMarine() {
    if (currentlySelectedMarineScript)
        currentlySelectedMarineScript->marineDeselected();
    // One index runs through both lists, so the unselected buttons must be at least as many as the
    // others.
    for (std::size_t i = 0; i < ConsoleLinks::droneFollowMarineButton.size(); ++i) {
        ConsoleLinks::droneFollowMarineButtonUnselected[i]->hide();
        ConsoleLinks::droneFollowMarineButton[i]->hide();
    }
    // The drone stops tracking even when the selection only passes from one marine to another.
    DroneState::isDroneTrackingMarine = false;
    hideTargetMarker();
    currentlySelectedMarine = nullptr;
    currentlySelectedMarineScript = nullptr;
}

// For callers that give up one particular marine: a selection of somebody else is left alone. An
// empty argument is refused first, or it would match an empty selection.
void SelectionState::unsetCurrentlySelectedMarineIfMatchingGiven(Ref<SceneObject> marineObject) {
    if (marineObject && marineObject == currentlySelectedMarine)
        unsetCurrentlySelectedMarine();
}

void SelectionState::unsetCurrentlySelectedObject() {
    if (currentlySelectedObject && currentlySelectedObjectPlacementScript) {
        // Closing the panel finds the gun through currentlySelectedObject, so it must come before
        // that is emptied below.
        ConsolePanels::closeMortarGunFireControlPanel();
        currentlySelectedObjectPlacementScript->hideObjectSelectedIndicator();
    }
    currentlySelectedObject = nullptr;
    currentlySelectedObjectPlacementScript = nullptr;
    currentlySelectedObstacleScript = nullptr;
    // The question was about the object that is let go.
    ConsoleServices::confirmSaleOfItemPanel->hide();
    ConsolePanels::hideObjectPanel();
}

void SelectionState::unsetCurrentlySelectedVehicle() {
    // The object is tested rather than the script, because a reset empties the object but leaves
    // the script set.
    if (currentlySelectedVehicle)
        currentlySelectedVehicleScript->hideObjectSelectedIndicator();
    currentlySelectedVehicle = nullptr;
    currentlySelectedVehicleScript = nullptr;
    ConsoleServices::confirmSaleOfTruckMountedObjectPanel->hide();
    ConsolePanels::hideVehiclePanel();
    hideTargetMarker();
}

void ConsolePanels::closeMortarGunFireControlPanel() {
    if (!SelectionState::currentlySelectedObject)
        return;
    // Placed objects other than mortars lack this component, and nothing happens for them.
    if (const Ref<mortarGunScript> mortar = SelectionState::currentlySelectedObject->get<mortarGunScript>())
        mortar->closeCanvasClicked();
}

void SelectionState::setTargetMarkerIfNull() {
    // Both references are filled together, so testing one is enough.
    if (targetMarker)
        return;
    targetMarker = Scene::find(ScenePath::TARGET_MARKER);
    targetMarkerMeshRenderer = Scene::find<MeshRenderer>(ScenePath::TARGET_MARKER_ICON);
}

void SelectionState::repositionTargetMarkerIcon() {
    if (currentlySelectedMarine)
        markDestination(currentlySelectedMarine->position(), currentlySelectedMarineScript->ultimateTargetPosition);
    else if (currentlySelectedVehicle)
        markDestination(currentlySelectedVehicle->position(), currentlySelectedVehicleScript->ultimateTargetPosition);
    else
        hideTargetMarker();
}

// Unlike repositionTargetMarkerIcon, this shows the marker however near the destination is, and
// only for a marine.
void SelectionState::showTargetMarker() {
    if (currentlySelectedMarineScript)
        placeTargetMarker(currentlySelectedMarineScript->ultimateTargetPosition, true);
}

void SelectionState::hideTargetMarker() {
    // The marker is also moved to the origin, so showing it again always needs a fresh position.
    placeTargetMarker(ORIGIN, false);
}

void SelectionState::showTargetMarkerIfCurrentlySelectedMarine(Ref<SceneObject> marineObject) {
    if (marineObject && marineObject == currentlySelectedMarine)
        showTargetMarker();
}

void SelectionState::hideTargetMarkerIfCurrentlySelectedMarine(Ref<SceneObject> marineObject) {
    if (marineObject && marineObject == currentlySelectedMarine)
        hideTargetMarker();
}

void SelectionState::hideTargetMarkerIfCurrentlySelectedVehicle(Ref<SceneObject> vehicle) {
    if (vehicle && vehicle == currentlySelectedVehicle)
        hideTargetMarker();
}

} // namespace lw
