#pragma once

#include "engine/core/class_wide.h"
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
    // The components of the selection, the last profile and the marker outlive the reset.
    static inline Ref<ObjectPlacementScript> currentlySelectedObjectPlacementScript;
    LW_CLASS_WIDE(currentlySelectedObjectPlacementScript);
    static inline Ref<ObstacleScript> currentlySelectedObstacleScript;
    LW_CLASS_WIDE(currentlySelectedObstacleScript);
    static inline Ref<VehicleScript> currentlySelectedVehicleScript;
    LW_CLASS_WIDE(currentlySelectedVehicleScript);
    // The marine whose profile panel was opened last.
    static inline Ref<MarineScriptNew> marineScript;
    LW_CLASS_WIDE(marineScript);

    static inline Ref<SceneObject> targetMarker;
    LW_CLASS_WIDE(targetMarker);
    static inline Ref<MeshRenderer> targetMarkerMeshRenderer;
    LW_CLASS_WIDE(targetMarkerMeshRenderer);

    // What every reset gives back: nothing selected.
    struct Start {
        Ref<SceneObject> currentlySelectedMarine;
        Ref<MarineScriptNew> currentlySelectedMarineScript;
        Ref<SceneObject> currentlySelectedObject;
        Ref<SceneObject> currentlySelectedVehicle;

        bool operator==(const Start&) const = default;
    };
    static Start state;
    LW_CLASS_WIDE(state);
    static constexpr Ref<SceneObject>& currentlySelectedMarine = state.currentlySelectedMarine;
    static constexpr Ref<MarineScriptNew>& currentlySelectedMarineScript = state.currentlySelectedMarineScript;
    static constexpr Ref<SceneObject>& currentlySelectedObject = state.currentlySelectedObject;
    static constexpr Ref<SceneObject>& currentlySelectedVehicle = state.currentlySelectedVehicle;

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

    static void reset() { state = {}; }
};

inline SelectionState::Start SelectionState::state;

} // namespace lw
