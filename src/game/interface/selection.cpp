#include "engine/graphics/mesh_renderer.h"
#include "engine/scene/scene.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "game/base/mortar_gun_script.h"
#include "game/base/object_placement_script.h"
#include "game/base/obstacle_script.h"
#include "game/control/game_settings_script.h"
#include "game/marines/marine_script_new.h"
#include "game/scene_paths.h"
#include "game/support/vehicle_script.h"

namespace lw {

namespace {

// A unit closer than this to where it is heading has arrived.
constexpr float TARGET_MARKER_MIN_DISTANCE = 1;

void clearSelection() {
    GameSettingsScript::unsetCurrentlySelectedMarine();
    GameSettingsScript::unsetCurrentlySelectedObject();
    GameSettingsScript::unsetCurrentlySelectedVehicle();
}

void placeTargetMarker(Vec3 position, bool isShown) {
    GameSettingsScript::setTargetMarkerIfNull();
    GameSettingsScript::targetMarker->setPosition(position);
    GameSettingsScript::targetMarkerMeshRenderer->setEnabled(isShown);
}

void markDestination(Vec3 unitPosition, Vec3 destination) {
    if (flatDistance(unitPosition, destination) > TARGET_MARKER_MIN_DISTANCE)
        placeTargetMarker(destination, true);
    else
        GameSettingsScript::hideTargetMarker();
}

} // namespace

void GameSettingsScript::setCurrentlySelectedMarine(Ref<SceneObject> marineObject) {
    if (blockMarineSelection || !marineObject || marineObject == currentlySelectedMarine)
        return;
    clearSelection();
    for (const Ref<SceneObject>& button : droneFollowMarineButtonUnselected)
        button->setActive(gameControlMode == GAME_CONTROL_MODE_DRONE);

    const Ref<MarineScriptNew> tapped = marineObject->get<MarineScriptNew>();
    currentlySelectedMarine = tapped->isInFormation && tapped->formationLeader ? tapped->formationLeader : marineObject;
    currentlySelectedMarineScript = currentlySelectedMarine->get<MarineScriptNew>();
    currentlySelectedMarineScript->marineSelectedHighlight();

    showProfilePanelMinimized(currentlySelectedMarineScript);
    INSTANCE->toggleMarineTacticalPanelBoardTruck->setOn(currentlySelectedMarineScript->instructedToBoardTruck);
    showTacticalPanelMinimized();
    repositionTargetMarkerIcon();
    setMarineProfileToggles();
}

void GameSettingsScript::setCurrentlySelectedObject(Ref<SceneObject> placedObject) {
    if (blockObjectSelection || !placedObject || placedObject == currentlySelectedObject)
        return;
    clearSelection();
    currentlySelectedObject = placedObject;
    currentlySelectedObjectPlacementScript = placedObject->get<ObjectPlacementScript>();
    currentlySelectedObstacleScript = placedObject->get<ObstacleScript>();
    currentlySelectedObjectPlacementScript->showObjectSelectedIndicator();

    hideProfilePanel();
    hideTacticalPanel();
    showObjectPanelMinimized(currentlySelectedObjectPlacementScript);
    setObjectProfileSettings();
}

void GameSettingsScript::setCurrentlySelectedVehicle(Ref<SceneObject> vehicle) {
    if (blockObjectSelection || !vehicle || vehicle == currentlySelectedVehicle)
        return;
    clearSelection();
    currentlySelectedVehicle = vehicle;
    currentlySelectedVehicleScript = vehicle->get<VehicleScript>();
    currentlySelectedVehicleScript->showObjectSelectedIndicator();

    hideProfilePanel();
    hideTacticalPanel();
    showVehiclePanelMinimized(currentlySelectedVehicleScript);
    repositionTargetMarkerIcon();
}

void GameSettingsScript::unsetCurrentlySelectedMarine() {
    if (currentlySelectedMarineScript)
        currentlySelectedMarineScript->marineDeselected();
    for (std::size_t i = 0; i < droneFollowMarineButton.size(); ++i) {
        droneFollowMarineButtonUnselected[i]->hide();
        droneFollowMarineButton[i]->hide();
    }
    isDroneTrackingMarine = false;
    hideTargetMarker();
    currentlySelectedMarine = nullptr;
    currentlySelectedMarineScript = nullptr;
}

void GameSettingsScript::unsetCurrentlySelectedMarineIfMatchingGiven(Ref<SceneObject> marineObject) {
    if (marineObject && marineObject == currentlySelectedMarine)
        unsetCurrentlySelectedMarine();
}

void GameSettingsScript::unsetCurrentlySelectedObject() {
    if (currentlySelectedObject && currentlySelectedObjectPlacementScript) {
        closeMortarGunFireControlPanel();
        currentlySelectedObjectPlacementScript->hideObjectSelectedIndicator();
    }
    currentlySelectedObject = nullptr;
    currentlySelectedObjectPlacementScript = nullptr;
    currentlySelectedObstacleScript = nullptr;
    // The question was about the object that is let go.
    INSTANCE->confirmSaleOfItemPanel->hide();
    hideObjectPanel();
}

void GameSettingsScript::unsetCurrentlySelectedVehicle() {
    if (currentlySelectedVehicle)
        currentlySelectedVehicleScript->hideObjectSelectedIndicator();
    currentlySelectedVehicle = nullptr;
    currentlySelectedVehicleScript = nullptr;
    INSTANCE->confirmSaleOfTruckMountedObjectPanel->hide();
    hideVehiclePanel();
    hideTargetMarker();
}

void GameSettingsScript::closeMortarGunFireControlPanel() {
    if (!currentlySelectedObject)
        return;
    if (const Ref<mortarGunScript> mortar = currentlySelectedObject->get<mortarGunScript>())
        mortar->closeCanvasClicked();
}

void GameSettingsScript::setTargetMarkerIfNull() {
    if (targetMarker)
        return;
    targetMarker = Scene::find(ScenePath::TARGET_MARKER);
    targetMarkerMeshRenderer = Scene::find<MeshRenderer>(ScenePath::TARGET_MARKER_ICON);
}

void GameSettingsScript::repositionTargetMarkerIcon() {
    if (currentlySelectedMarine)
        markDestination(currentlySelectedMarine->position(), currentlySelectedMarineScript->ultimateTargetPosition);
    else if (currentlySelectedVehicle)
        markDestination(currentlySelectedVehicle->position(), currentlySelectedVehicleScript->ultimateTargetPosition);
    else
        hideTargetMarker();
}

void GameSettingsScript::showTargetMarker() {
    if (currentlySelectedMarineScript)
        placeTargetMarker(currentlySelectedMarineScript->ultimateTargetPosition, true);
}

void GameSettingsScript::hideTargetMarker() {
    placeTargetMarker(ORIGIN, false);
}

void GameSettingsScript::showTargetMarkerIfCurrentlySelectedMarine(Ref<SceneObject> marineObject) {
    if (marineObject && marineObject == currentlySelectedMarine)
        showTargetMarker();
}

void GameSettingsScript::hideTargetMarkerIfCurrentlySelectedMarine(Ref<SceneObject> marineObject) {
    if (marineObject && marineObject == currentlySelectedMarine)
        hideTargetMarker();
}

void GameSettingsScript::hideTargetMarkerIfCurrentlySelectedVehicle(Ref<SceneObject> vehicle) {
    if (vehicle && vehicle == currentlySelectedVehicle)
        hideTargetMarker();
}

} // namespace lw
