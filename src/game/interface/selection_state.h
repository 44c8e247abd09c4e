#pragma once

#include "engine/fwd.h"
#include "engine/scene/ref.h"

namespace lw {

class MarineScriptNew;
class ObjectPlacementScript;
class ObstacleScript;
class VehicleScript;

// The current selection, at most one of the three kinds, and the marker on the ground where the selected marine or
// truck is heading. The controller inherits them.
struct SelectionState {
    static inline Ref<SceneObject> currentlySelectedMarine;
    static inline Ref<MarineScriptNew> currentlySelectedMarineScript;
    static inline Ref<SceneObject> currentlySelectedObject;
    static inline Ref<ObjectPlacementScript> currentlySelectedObjectPlacementScript;
    static inline Ref<ObstacleScript> currentlySelectedObstacleScript;
    static inline Ref<SceneObject> currentlySelectedVehicle;
    static inline Ref<VehicleScript> currentlySelectedVehicleScript;
    // The marine whose profile panel was opened last.
    static inline Ref<MarineScriptNew> marineScript;

    static inline Ref<SceneObject> targetMarker;
    static inline Ref<MeshRenderer> targetMarkerMeshRenderer;

    // The components of the selection, the last profile and the marker outlive the reset.
    static void reset() {
        currentlySelectedMarine = nullptr;
        currentlySelectedMarineScript = nullptr;
        currentlySelectedObject = nullptr;
        currentlySelectedVehicle = nullptr;
    }
};

} // namespace lw
