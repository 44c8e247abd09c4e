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

    // selection.cpp. A follower in a formation hands the selection to its leader.
    static void setCurrentlySelectedMarine(Ref<SceneObject> marineObject);
    static void setCurrentlySelectedObject(Ref<SceneObject> placedObject);
    static void setCurrentlySelectedVehicle(Ref<SceneObject> vehicle);
    static void unsetCurrentlySelectedMarine();
    static void unsetCurrentlySelectedMarineIfMatchingGiven(Ref<SceneObject> marineObject);
    static void unsetCurrentlySelectedObject();
    static void unsetCurrentlySelectedVehicle();

    static void setTargetMarkerIfNull();
    static void repositionTargetMarkerIcon();
    static void showTargetMarker();
    static void hideTargetMarker();
    static void showTargetMarkerIfCurrentlySelectedMarine(Ref<SceneObject> marineObject);
    static void hideTargetMarkerIfCurrentlySelectedMarine(Ref<SceneObject> marineObject);
    static void hideTargetMarkerIfCurrentlySelectedVehicle(Ref<SceneObject> vehicle);

    // The components of the selection, the last profile and the marker outlive the reset.
    static void reset() {
        currentlySelectedMarine = nullptr;
        currentlySelectedMarineScript = nullptr;
        currentlySelectedObject = nullptr;
        currentlySelectedVehicle = nullptr;
    }
};

} // namespace lw
