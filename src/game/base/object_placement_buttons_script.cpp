/*
 * Keeps the placement controls in step with the object being placed. Until a confirmation is
 * accepted, each physics step shows the rotation, looks up the current placement, offers the truck
 * mounting and turns the verdict on the position into a confirm button or a reason.
 * setConfirmClicked() stops that refresh, and enabling the controls again restarts it.
 */
#include "game/base/object_placement_buttons_script.h"

#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/base/object_placement_script.h"
#include "game/control/scene_links.h"
#include "game/interface/console_services.h"
#include "game/interface/menu_options_controller_script.h"
#include "game/support/vehicle_script.h"

#include <fmt/format.h>

namespace lw {

void ObjectPlacementButtonsScript::onEnable() {
    // The confirm button isn't shown here: the next physics step decides that from the object's
    // position.
    confirmClicked = false;
    promptWorking->hide();
    cancelButton->show();
    equipToVehicleButton->show();
}

void ObjectPlacementButtonsScript::setConfirmClicked() {
    confirmClicked = true;
    promptWorking->show();
    confirmButton->hide();
    cancelButton->hide();
    equipToVehicleButton->hide();
}

void ObjectPlacementButtonsScript::physicsStep() {
    // Without this stop, showVerdict() could bring back the confirm button that
    // setConfirmClicked() has hidden.
    if (confirmClicked)
        return;
    showRotation();
    const Ref<ObjectPlacementScript> placement = MenuOptionsControllerScript::objectPlacedObjectPlacementScriptStatic;
    heightSlider->setActive(!placement || placement->isHeightAdjustable);
    rotationSlider->setActive(!placement || placement->isRotationAdjustable);
    if (!placement) {
        confirmButton->hide();
        return;
    }
    offerTruckMounting(*placement);
    showVerdict(*placement);
}

void ObjectPlacementButtonsScript::showRotation() {
    // Maps the slider's 0..1 to -180..180: 0.75 reads "+90°", and 0.5 reads "0°" with no sign.
    const int angle = roundToInt(sliderRotation->value() * 360 - 180);
    textRotationValue->setText(fmt::format("{}{}°", angle > 0 ? "+" : "", angle));
}

void ObjectPlacementButtonsScript::offerTruckMounting(const ObjectPlacementScript& placement) {
    const bool canMount = placement.canBePlacedOnTruck && !SceneLinks::mainTruckVehicleScript->isDead &&
                          !ConsoleServices::fittedTruckSentryGun();
    equipToVehicleControls->setActive(canMount);
    if (canMount)
        equipToVehicleButton->show();
}

void ObjectPlacementButtonsScript::showVerdict(const ObjectPlacementScript& placement) {
    // The verdict gives one reason at most, so no two of the messages below show together.
    const std::string_view verdict = placement.isObjectPlaceableAtPosition();
    confirmButton->setActive(verdict == ObjectPlacementScript::PLACEABLE);
    powerSourceOutOfRangeMessage->setActive(verdict == ObjectPlacementScript::NO_POWER);
    tooCloseToBuildingMessage->setActive(verdict == ObjectPlacementScript::TOO_CLOSE);
    tooFarFromBuildingMessage->setActive(verdict == ObjectPlacementScript::TOO_FAR);
}

} // namespace lw
