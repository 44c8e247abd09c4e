#pragma once

#include "engine/scene/behaviour.h"

namespace lw {

class VehicleScript;

// Both forms of the truck's panel bring up the panel of its gun, when one is fitted.
class TruckPanel : public Behaviour {
public:
    // Set in the scene: the gun's panel, full and minimized.
    Ref<SceneObject> objectProfileTruckMounted, objectProfileTruckMountedMinimized;

protected:
    void showGunPanelIfFitted();
};

// The full panel: doors and passengers while the truck works, and a note on the engineer while it is a wreck. The game
// controller hides it at start. The scene sets all its references.
class VehicleProfileScript : public TruckPanel {
public:
    Ref<SceneObject> doorControls;
    Ref<Toggle> toggleOpenDoors;
    Ref<SceneObject> countMinersPrompt;
    Ref<Text> textCountMinersOnboard;
    Ref<SceneObject> buttonEjectMiners, promptForButtonEjectMiners;
    // The second note holds the button for GameSettingsScript::launchMinerOnMission.
    Ref<SceneObject> vehicleIsWreckedNoMiners, vehicleIsWreckedMinersAvailable, vehicleIsWreckedMinerDispatched;

    // From the truck.
    void updateCountMiners(const VehicleScript& truck);
    void doorsOpened();
    void doorsClosed();

    // From the controls.
    void toggleDoorsOpened();
    void ejectMinersButtonClicked();

private:
    void physicsStep() override;
};

class VehicleProfileMinimizedScript : public TruckPanel {
    void physicsStep() override;
};

} // namespace lw
