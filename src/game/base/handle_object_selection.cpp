/*
 * Each frame, this turns the wheel, the mouse button and the touches into a zoom, a press that
 * begins or a press that goes on. A press moves through the PressState values, and
 * processSpecificClicks combines that state with the time since the press began to choose between
 * dragging, selecting, ordering and aiming. A selection sets both clickedGameObject and the shared
 * SelectionState, and later orders draw on both. Pointer rays use the map camera while the map is
 * shown and the main camera otherwise, so the same press logic serves both views.
 */
#include "game/base/handle_object_selection.h"

#include "engine/core/random.h"
#include "engine/device/input.h"
#include "engine/graphics/camera.h"
#include "engine/physics/physics.h"
#include "engine/scene/scene.h"
#include "engine/terrain/terrain.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui.h"
#include "engine/ui/ui_rect.h"
#include "game/base/canvas_marines_kit_view_script.h"
#include "game/base/mortar_gun_script.h"
#include "game/base/object_placement_script.h"
#include "game/base/placement_limits.h"
#include "game/base/schematic_camera_script.h"
#include "game/control/button_click_sound.h"
#include "game/control/game_tag_comparer.h"
#include "game/control/run_state.h"
#include "game/control/scene_links.h"
#include "game/interface/console_links.h"
#include "game/interface/console_widgets.h"
#include "game/interface/menu_options_controller_script.h"
#include "game/interface/selection_state.h"
#include "game/interface/tutorial_locks.h"
#include "game/marines/marine_lookups.h"
#include "game/marines/voice_lines.h"
#include "game/scene_paths.h"
#include "game/support/drone_management_view_script.h"
#include "game/support/drone_script.h"
#include "game/support/main_camera_ref.h"
#include "game/support/main_camera_script.h"
#include "game/support/vehicle_script.h"

namespace lw {

namespace {

constexpr float POINTER_RANGE = 10000;
constexpr float WHEEL_ZOOM = 20;
constexpr float LONG_PRESS_SECONDS = 0.5f;
// How long after a selection or a button a press gives no order, and starts no drag.
constexpr float ORDER_DELAY = 0.5f;
constexpr float DRAG_DELAY = 0.1f;
constexpr float TOO_FAR_NOTICE_SECONDS = 0.75f;
// A tap is over before the ring would show.
constexpr float HOLD_RING_DELAY = 0.12f;
// Its x and z hold the drone; heights are MainCameraScript's business.
constexpr Bounds PLAYING_AREA{{-128, 0, -8.5f}, {1130, 0, 1503}};

// The camera has to be the one whose picture is on screen, or the ray would miss what the player
// points at. The result is empty when the ray hits nothing on the given layers within range.
std::optional<RayHit> castPointerRay(LayerMask layers) {
    const Ref<Camera> camera =
        RunState::isMapShown() ? HandleObjectSelection::schematicCamera : MainCameraRef::INSTANCE;
    return Physics::raycast(camera->screenPointToRay(Input::mousePosition()), POINTER_RANGE, layers);
}

bool isFullScreenViewOpen() {
    const std::array views{DroneManagementViewScript::theCanvas, CanvasMarinesKitViewScript::theCanvas,
                           ConsoleLinks::allMarineProfiles};
    return std::ranges::any_of(views, [](const Ref<SceneObject>& view) { return view && view->isActive(); });
}

// One draw settles the reply: 0.9 gives the first line, 0.7 fails the first test and gives the
// second, and 0.6 or less gives none.
void acknowledgeOrder() {
    const float draw = Random::decoration().value();
    if (draw > 0.8f)
        Affirmative::on();
    else if (draw > 0.6f)
        YesSir::on();
}

} // namespace

void HandleObjectSelection::start() {
    mainCamera = Camera::main()->object();
    menuOptionsControllerScript = SceneLinks::menuOptionsControllerScript;
}

void HandleObjectSelection::frame() {
    // Placing an object keeps input alive through a pause. Any other pause stops the handling of
    // presses, so the ring has to be cut off here.
    if ((RunState::isGamePaused && !RunState::isObjectPlacementMode) || !mainCamera) {
        cutOffRing();
    } else {
        if (!RunState::isMapShown())
            keepDroneInsidePlayingArea();
        handleObjectSelection();
    }
    // Runs on both paths, so that a pause hides the ring in the same frame in which it cuts it
    // off.
    showHoldUnderWay();
}

void HandleObjectSelection::showHoldUnderWay() {
    if (!holdRing)
        return;
    // For a press that began at 10.0, the ring can show from 10.12 until continuePress makes it a
    // hold, just after 10.5. The test for a dead drone matches the one in continuePress: the ring
    // must not promise a hold that would do nothing.
    const bool isShown = press == PressState::PressingWithRing && !RunState::isObjectPlacementMode &&
                         Time::now() >= lastClickTime + HOLD_RING_DELAY && !isPointerOverGui() &&
                         (RunState::isMapShown() || !SceneLinks::droneScript->isDead);
    holdRing->setActive(isShown);
    if (isShown)
        holdRing->get<UiRect>()->setScreenPosition(Input::mousePosition());
}

float HandleObjectSelection::holdProgress() const {
    // A press 0.25 s old gives 0.5; from 0.5 s on, the clamp holds the result at 1.
    return std::clamp((Time::now() - lastClickTime) / LONG_PRESS_SECONDS, 0.0f, 1.0f);
}

void HandleObjectSelection::keepDroneInsidePlayingArea() {
    const Vec3 place = mainCamera->position();
    // The bounds have no height of their own, so the clamped y is replaced by the drone's. A drone
    // at (-130, 40, 10) is put back at (-128, 40, 10).
    const Vec3 inside = withY(glm::clamp(place, PLAYING_AREA.min, PLAYING_AREA.max), place.y);
    if (inside != place)
        mainCamera->setPosition(inside);
}

void HandleObjectSelection::handleObjectSelection() {
    const std::span<const Touch> touches = Input::touches();
    // This comes before the branches because a wheel turn or a pinch skips continuePress, and the
    // ring must still go when the fingers change.
    if (touches.size() != 1 && !(touches.empty() && Input::isMouseHeld()))
        cutOffRing();
    if (Input::wheel() != 0) {
        zoomWithWheel(Input::wheel());
    } else if (touches.size() == 2) {
        zoomWithPinch();
    } else if (touches.size() == 1 || (touches.empty() && (Input::isMouseHeld() || Input::mouseWentUp()))) {
        // In the frame of its release the mouse button no longer counts as held, so the condition
        // above also asks for mouseWentUp; without it a mouse press would never be seen to end.
        usingTouch = !touches.empty();
        usingMouse = !usingTouch;
        if (usingTouch ? touches[0].phase == TouchPhase::Began : Input::mouseWentDown())
            beginPress();
        else
            continuePress(usingTouch ? touches[0].phase == TouchPhase::Ended : Input::mouseWentUp());
    }
}

// A wheel turned over a list scrolls the list, and leaves the drone and the map alone.
void HandleObjectSelection::zoomWithWheel(float wheel) {
    if (Ui::tookWheel())
        return;
    DroneScript::isTakingOff = false;
    if (!RunState::isMapShown()) {
        DroneScript::isReturningToHomeHoveringPosition = false;
        mainCamera->get<MainCameraScript>()->adjustZoom(wheel * WHEEL_ZOOM);
    } else {
        schematicCameraScript->adjustZoom(wheel * WHEEL_ZOOM);
    }
}

// Closing the fingers zooms out.
void HandleObjectSelection::zoomWithPinch() {
    if (isPointerOverGui())
        return;
    const Touch& first = Input::touches()[0];
    const Touch& second = Input::touches()[1];
    // Taking off each delta gives the finger's previous place. Fingers that were 300 apart and are
    // now 260 give 40, which raises the drone by 40; spreading them gives a negative number and
    // lowers it.
    const float closedBy = distance(first.position - first.delta, second.position - second.delta) -
                           distance(first.position, second.position);
    DroneScript::isTakingOff = false;
    DroneScript::isReturningToHomeHoveringPosition = false;
    if (!RunState::isMapShown()) {
        mainCamera->moveBy(WORLD_UP * closedBy);
    } else {
        schematicCameraScript->adjustZoom(closedBy);
    }
}

void HandleObjectSelection::beginPress() {
    lastClickTime = Time::now();
    press = isPointerOverGui() ? PressState::Pressing : PressState::PressingWithRing;
}

void HandleObjectSelection::continuePress(bool isEnding) {
    // Done before the interface test in processSpecificClicks, which returns early and would
    // otherwise leave the ring on after a lift over a button.
    if (isEnding)
        cutOffRing();
    // The press has lasted long enough to be a hold; worked out afresh each frame, so nothing has to clear it.
    const bool clickHeldDown = Time::now() > lastClickTime + LONG_PRESS_SECONDS;
    // Decided is left out because a press that has already acted would otherwise become Held again
    // and give a second order.
    if (clickHeldDown && press != PressState::Decided)
        press = PressState::Held;
    if (RunState::isMapShown() || !SceneLinks::droneScript->isDead)
        processSpecificClicks(isEnding, clickHeldDown);
}

void HandleObjectSelection::cutOffRing() {
    if (press == PressState::PressingWithRing)
        press = PressState::Pressing;
}

// A press gives its move order once: when it lifts before it is a hold, or when it is a hold on the ground. Until then
// it may still turn out to be a hold on a unit, which selects that unit and must send nobody there.
void HandleObjectSelection::processSpecificClicks(bool isEnding, bool clickHeldDown) {
    // The state stays as it is, so a hold that slides off the interface can still act on the
    // world.
    if (isPointerOverGui())
        return;
    if (RunState::isObjectPlacementMode && !MenuOptionsControllerScript::processingObjectPlacementConfirmClicked) {
        dragPlacedObject();
        return;
    }
    switch (press) {
    case PressState::Pressing:
    case PressState::PressingWithRing:
        // Aiming leaves the press undecided, so it can still grow into a hold and select
        // something.
        if (!isOrderingAUnit()) {
            aimMortar();
        } else if (isEnding) {
            orderSelectedUnit();
            press = PressState::Decided;
        }
        break;
    case PressState::Held:
        // Selection is tried first, so that a hold on a unit picks it instead of sending the
        // current unit there. The press is then decided even if neither call did anything.
        if (!selectUnderPointer())
            orderSelectedUnit();
        press = PressState::Decided;
        break;
    case PressState::Decided:
        // The result is dropped because no order may follow, whether or not something was
        // selected.
        if (clickHeldDown)
            static_cast<void>(selectUnderPointer());
        else if (!isOrderingAUnit())
            aimMortar();
        break;
    }
}

bool HandleObjectSelection::isOrderingAUnit() const {
    const Ref<VehicleScript> selectedTruck = SelectionState::currentlySelectedVehicleScript;
    return GameTagComparer::isMarine(clickedGameObject) ||
           (GameTagComparer::isVehicle(clickedGameObject) && selectedTruck && !selectedTruck->isDead);
}

void HandleObjectSelection::orderSelectedUnit() {
    // The marine's script is looked up at the moment of the order, while the truck's was kept when
    // it was selected. With neither to order, this does nothing, so the Held case can call it
    // without asking first.
    if (GameTagComparer::isMarine(clickedGameObject))
        orderToMove(getClickedMarineScript());
    else if (isOrderingAUnit())
        orderToMove(clickedVehicleScript);
}

void HandleObjectSelection::dragPlacedObject() {
    const Ref<SceneObject> placed = menuOptionsControllerScript->objectPlaced;
    if (!placed || Time::now() <= timeMarineLastSelected + DRAG_DELAY)
        return;
    const auto hit = castPointerRay(terrainLayerMask);
    if (!hit)
        return;
    ObjectPlacementScript& placement = *placed->get<ObjectPlacementScript>();
    // The slider's height has to be applied after this in each frame of the drag, since
    // setPosition overwrites the whole position, height included.
    placed->setPosition(Terrain::onGround(hit->point, placement.objectPlacementHeightAdjustment));
    placement.adjustHeightFromOrigPos(menuOptionsControllerScript->objectPlacementHeightSlider->value());
}

bool HandleObjectSelection::selectUnderPointer() {
    const auto hit = castPointerRay(clickableLayerMask);
    if (!hit)
        return false;
    // The collider that was hit belongs to a child, and its parent is what gets selected. Any
    // other collider leaves the present selection alone and makes no sound.
    const Ref<SceneObject> owner = hit->object->parent();
    if (hit->object->name() == Names::OBJECT_PANEL_COLLIDER) {
        clickedGameObject = owner;
        SelectionState::setCurrentlySelectedObject(owner);
    } else if (GameTagComparer::isMarine(hit->object)) {
        handleMarineIsSelected(owner);
    } else if (GameTagComparer::isVehicle(hit->object)) {
        handleVehicleIsSelected(owner);
    } else {
        return false;
    }
    buttonClickSound->playClickSound();
    return true;
}

void HandleObjectSelection::handleMarineIsSelected(Ref<SceneObject> marine) {
    clickedGameObject = marine;
    SelectionState::setCurrentlySelectedMarine(marine);
    registerTimeMarineLastSelected();
}

void HandleObjectSelection::handleVehicleIsSelected(Ref<SceneObject> vehicle) {
    clickedGameObject = vehicle;
    // The script may sit on an object above the selected one, so the parents are searched too.
    clickedVehicleScript = vehicle->getInParents<VehicleScript>();
    SelectionState::setCurrentlySelectedVehicle(vehicle);
    registerTimeMarineLastSelected();
}

Ref<MarineScriptNew> HandleObjectSelection::getClickedMarineScript() const {
    // The game's current marine comes first; once that selection is cleared, the last one clicked
    // still takes orders.
    return CacheOfMarineScriptNew::retrieve(
        SelectionState::currentlySelectedMarine ? SelectionState::currentlySelectedMarine : clickedGameObject);
}

void HandleObjectSelection::clearClickedGameObject() {
    clickedGameObject = nullptr;
}

void HandleObjectSelection::registerTimeMarineLastSelected() {
    timeMarineLastSelected = Time::now();
}

bool HandleObjectSelection::isPointerOverGui() {
    return PointerOverGUI::isPointerOverUIObject();
}

void HandleObjectSelection::aimMortar() const {
    if (!mortarGunScript::currentlyTargettingMortarGun)
        return;
    // Away from the terrain no new target is sent, so the last one stands.
    if (const std::optional<Vec3> ground = groundUnderPointer())
        mortarGunScript::currentlyTargettingMortarGun->setTargetPosition(*ground);
}

// Works for either kind of unit, as both have a setTarget that takes a point. The destination is
// settled first, so the notice about distance can appear even if there turns out to be no unit.
template <class Unit>
void HandleObjectSelection::orderToMove(Ref<Unit> unit) {
    const std::optional<Vec3> destination = acceptedDestination();
    if (!destination || !unit)
        return;
    buttonClickSound->playClickSound();
    unit->setTarget(*destination);
    acknowledgeOrder();
}

std::optional<Vec3> HandleObjectSelection::acceptedDestination() {
    // These refusals are silent and come before the ray is cast. After a selection at 20.0, orders
    // are refused until 20.5.
    if (Time::now() < timeMarineLastSelected + ORDER_DELAY || isFullScreenViewOpen() ||
        TutorialLocks::blockTargetWaypointSelection)
        return std::nullopt;
    const std::optional<Vec3> ground = groundUnderPointer();
    // The distance limit does not apply in combat, when any point on the terrain will do.
    if (ground && RunState::gamePhase != RunState::GAME_PHASE_COMBAT &&
        PlacementLimits::isTooFarFromBaseBuilding(*ground)) {
        showTooFarFromBuildingMessage();
        return std::nullopt;
    }
    return ground;
}

std::optional<Vec3> HandleObjectSelection::groundUnderPointer() const {
    const auto hit = castPointerRay(terrainLayerMask);
    // The ray stops at its first hit, so another object on these layers in front of the ground
    // leaves the result empty. dragPlacedObject accepts such a hit.
    return hit && hit->object->name() == Names::TERRAIN ? std::optional(hit->point) : std::nullopt;
}

void HandleObjectSelection::showTooFarFromBuildingMessage() {
    tooFarFromBuildingMessage->show();
    // Restarts the countdown: without this, a second refusal 0.5 s after the first would have its
    // notice hidden after 0.25 s.
    cancelTimer("hideTooFarFromBuildingMessage");
    after(TOO_FAR_NOTICE_SECONDS, "hideTooFarFromBuildingMessage", [this] { tooFarFromBuildingMessage->hide(); });
}

} // namespace lw
