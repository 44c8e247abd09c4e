#pragma once

#include "engine/scene/behaviour.h"

namespace lw {

class ObjectPlacementScript;

// The placement controls: they offer the confirm button while the object may stand where it is, and say why not
// otherwise.
class ObjectPlacementButtonsScript : public Behaviour {
public:
    // All set by the scene.
    Ref<SceneObject> promptWorking;
    Ref<SceneObject> confirmButton;
    Ref<SceneObject> cancelButton;
    Ref<SceneObject> powerSourceOutOfRangeMessage;
    Ref<SceneObject> tooCloseToBuildingMessage;
    Ref<SceneObject> tooFarFromBuildingMessage;
    Ref<SceneObject> heightSlider;
    Ref<SceneObject> rotationSlider;
    Ref<SceneObject> equipToVehicleControls;
    Ref<SceneObject> equipToVehicleButton;
    Ref<Slider> sliderRotation;
    Ref<Text> textRotationValue;

    // The shop calls this when it has accepted a confirmation.
    void setConfirmClicked();

private:
    void onEnable() override;
    void physicsStep() override;
    void showRotation();
    void offerTruckMounting(const ObjectPlacementScript& placement);
    void showVerdict(const ObjectPlacementScript& placement);

    bool confirmClicked = false;
};

} // namespace lw
