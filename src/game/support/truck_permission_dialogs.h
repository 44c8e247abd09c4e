#pragma once

#include "engine/core/class_wide.h"
#include "engine/scene/behaviour.h"

#include <string_view>

namespace lw {

class VehicleScript;

// A yes-or-later request to open the truck's doors. The radio shows nothing else until it is answered. The component
// belongs on an object that is active at start; it hides its panel.
class TruckPermissionDialog : public Behaviour {
public:
    // Set in the scene.
    Ref<SceneObject> requestPermissionPanel;

    // The two buttons.
    void permissionGranted();
    void permissionDelayed();

protected:
    void hidePanel();
    // False when the dialog is up already, or when the scene has no panel for it.
    bool open(SceneObject& truck);

private:
    Ref<VehicleScript> truckRequestingPermissionVehicleScript;
};

// A marine or a miner asks to board.
class RequestingPermissionToOpenTruckDoors : public TruckPermissionDialog {
public:
    // Set in the scene: the panel's text, which the request may change.
    Ref<Text> textMessage;

    // False when the dialog is up already; its text changes all the same.
    static bool displayForTruck(Ref<SceneObject> truck, Ref<SceneObject> requester,
                                std::string_view messageOverride = "Requesting permission to open truck doors, Sir.");

private:
    void start() override;

    static inline Ref<RequestingPermissionToOpenTruckDoors> INSTANCE;
    LW_CLASS_WIDE(INSTANCE);
};

// A miner asks to get off.
class RequestingPermissionToLeaveVehicle : public TruckPermissionDialog {
public:
    // False when the dialog is up already.
    static bool displayForTruck(Ref<SceneObject> truck, Ref<SceneObject> miner);

private:
    void start() override;

    static inline Ref<RequestingPermissionToLeaveVehicle> INSTANCE;
    LW_CLASS_WIDE(INSTANCE);
};

} // namespace lw
