#pragma once

#include "engine/scene/behaviour.h"

#include <string_view>

namespace lw {

class VehicleScript;

// A yes-or-later request to open the truck's doors. The radio shows nothing else until it is answered. The component
// belongs on an object that is active at start; it finds its panel under "/CanvasVDU/border/Panel" and hides it.
class TruckPermissionDialog : public Behaviour {
public:
    // The two buttons.
    void permissionGranted();
    void permissionDelayed();

protected:
    void findAndHidePanel(std::string_view name);
    // False when the dialog is up already.
    bool open(SceneObject& truck);

    Ref<SceneObject> requestPermissionPanel;

private:
    Ref<VehicleScript> truckRequestingPermissionVehicleScript;
};

// A marine or a miner asks to board. The panel is "requestingPermissionToOpenTruckDoors", with a Text on "message".
class RequestingPermissionToOpenTruckDoors : public TruckPermissionDialog {
public:
    // False when the dialog is up already; its text changes all the same.
    static bool displayForTruck(Ref<SceneObject> truck, Ref<SceneObject> requester,
                                std::string_view messageOverride = "Requesting permission to open truck doors, Sir.");

private:
    void start() override;

    static inline Ref<RequestingPermissionToOpenTruckDoors> INSTANCE;
    Ref<Text> textMessage;
};

// A miner asks to get off. The panel is "requestingPermissionToLeaveVehicle".
class RequestingPermissionToLeaveVehicle : public TruckPermissionDialog {
public:
    // False when the dialog is up already.
    static bool displayForTruck(Ref<SceneObject> truck, Ref<SceneObject> miner);

private:
    void start() override;

    static inline Ref<RequestingPermissionToLeaveVehicle> INSTANCE;
};

} // namespace lw
