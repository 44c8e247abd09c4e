#pragma once

#include "engine/scene/behaviour.h"
#include "game/marines/squad_size.h"

#include <array>

// The components of the drone console's panels. The scene sets all their references.
namespace lw {

// The look-around panel, which always opens with its bezel-less controls.
class PanelDroneLookaroundScript : public Behaviour {
public:
    Ref<SceneObject> withoutBezel;

private:
    void onEnable() override { withoutBezel->show(); }
};

// The movement panel, which offers to follow a marine only while one is selected.
class PanelDroneMovementScript : public Behaviour {
public:
    Ref<SceneObject> buttonFollowMarine;

private:
    void physicsStep() override;
};

// The list of marines to fly to.
class PanelFlyToPointOfInterestScript : public Behaviour {
public:
    std::array<Ref<Text>, SQUAD_SIZE> withoutBezelButtonMarineTextField;
    // Laid over the button of a marine who is dead.
    std::array<Ref<SceneObject>, SQUAD_SIZE> buttonMarineDead;
    std::array<Ref<Text>, SQUAD_SIZE> buttonMarineDeadTextField;
    Ref<SceneObject> buttonFollowMarine;

private:
    void start() override;
    void displayCorrectNames();
};

// The weapons panel: a launch button and a cross-hair while there is a missile to fire.
class DroneWeaponsPanelScript : public Behaviour {
public:
    Ref<SceneObject> missileCrossHair;
    Ref<SceneObject> launchButton;
    Ref<SceneObject> droneWeaponsPanelMaximized;

    // Once a second, and whenever the player opens or closes the panel.
    void refreshTimed();

private:
    void start() override;
};

} // namespace lw
