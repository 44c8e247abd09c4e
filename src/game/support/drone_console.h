#pragma once

#include "engine/core/class_wide.h"
#include "engine/fwd.h"
#include "engine/scene/ref.h"

#include <string>

namespace lw {

// The drone's part of the console: its panels, the flight buttons that send it somewhere or have it follow a marine,
// and its two settings. The panels, icons and controls are set by the scene; like the scene's other links they point
// at the old scene's objects until the next scene replaces them, so nothing resets them. The panel's mode is fresh in
// every scene: reset() restores it when the scene's controller starts. The controller inherits them.
struct DroneConsole {
    // Sending the drone somewhere, which ends following. A drone that is out of action stays where it is.
    static void returnDroneToBase();
    static void returnDroneToDock();
    static void flyDroneToMarine(int marineNumber);
    // Following the selected marine: the drone flies to him, and then the 0.1 s timer keeps it with him.
    static void toggleFollowMarineSwitch();
    static void droneTrackingMarine();
    // These two start the controller's timers.
    static void droneTakeOffSequence();
    static void droneFixedTemporaryBreakdown();

    // The buttons of the movement panel and of its fly-to list. On the map, two of them move the map camera instead.
    static void returnToBaseClicked();
    static void dockDroneClicked();
    static void followMarineClicked();
    static void flyToPointOfInterestClicked();
    static void flyToPointOfInterestCloseClicked();
    static void flyDroneToMarineWrapper(int marineNumber);
    static void droneFocusMarine(int marineNumber);

    // Set in the scene: the drone's panels. `panelRotation` is the weapons panel, maximized.
    static inline Ref<SceneObject> panelRotation, panelWeaponsSystemMinimized;
    LW_CLASS_WIDE(panelRotation);
    LW_CLASS_WIDE(panelWeaponsSystemMinimized);
    static inline Ref<SceneObject> panelDroneLookaroundMaximized, panelDroneLookaroundMinimized;
    LW_CLASS_WIDE(panelDroneLookaroundMaximized);
    LW_CLASS_WIDE(panelDroneLookaroundMinimized);
    static inline Ref<SceneObject> panelDroneMovementMaximized, panelDroneMovementMinimized;
    LW_CLASS_WIDE(panelDroneMovementMaximized);
    LW_CLASS_WIDE(panelDroneMovementMinimized);
    static inline Ref<SceneObject> panelFlyToPointOfInterestSelection;
    LW_CLASS_WIDE(panelFlyToPointOfInterestSelection);
    static inline Ref<SceneObject> panelToBlockInteractionsWhenDroneIsDead;
    LW_CLASS_WIDE(panelToBlockInteractionsWhenDroneIsDead);
    // Set in the scene: the icons of the four flight buttons, and their highlights.
    static inline Ref<SceneObject> panelPositionWithoutBezelReturnToDockIcon, panelPositionWithoutBezelReturnToHomeIcon;
    LW_CLASS_WIDE(panelPositionWithoutBezelReturnToDockIcon);
    LW_CLASS_WIDE(panelPositionWithoutBezelReturnToHomeIcon);
    static inline Ref<SceneObject> panelPositionWithoutBezelFlyToMarineIcon, panelPositionWithoutBezelFollowMarineIcon;
    LW_CLASS_WIDE(panelPositionWithoutBezelFlyToMarineIcon);
    LW_CLASS_WIDE(panelPositionWithoutBezelFollowMarineIcon);
    static inline Ref<SceneObject> imageDockDroneCurrentState, imageReturnToBaseCurrentState;
    LW_CLASS_WIDE(imageDockDroneCurrentState);
    LW_CLASS_WIDE(imageReturnToBaseCurrentState);
    static inline Ref<SceneObject> imageFlyToPointOfInterestCurrentState, imageFollowMarineCurrentState;
    LW_CLASS_WIDE(imageFlyToPointOfInterestCurrentState);
    LW_CLASS_WIDE(imageFollowMarineCurrentState);
    // What the scene's controller gives back when it starts, and every reset too.
    struct Start {
        // "normal", "droneDock" or "droneFlyTo". In the last, the movement panel opens as the fly-to list.
        std::string droneMovementPanelMode = "normal";

        bool operator==(const Start&) const = default;
    };
    static Start state;
    LW_CLASS_WIDE(state);
    static constexpr std::string& droneMovementPanelMode = state.droneMovementPanelMode;

    static void showControlPanelsMinimized();
    // Only in combat.
    static void maximizePanelRotation();
    static void minimizePanelRotation();
    static void hidePanelRotation();
    static void maximizeDroneAttitudePanel();
    static void minimizeDroneAttitudePanel();
    static void hideDroneAttitudePanels();
    static void maximizeDroneMovementPanel();
    static void minimizeDroneMovementPanel();
    static void hideDroneMovementPanels();
    static void setDroneMovementPanelModeNormal() { droneMovementPanelMode = "normal"; }
    static void setDroneMovementPanelModeFlyToPointOfInterest() { droneMovementPanelMode = "droneFlyTo"; }
    static void setDroneMovementPanelModeDock() { droneMovementPanelMode = "droneDock"; }

    // Set in the scene: the drone's two settings.
    static inline Ref<Slider> hudTransparencySlider;
    LW_CLASS_WIDE(hudTransparencySlider);
    static inline Ref<Toggle> settingsDroneDisplayRotorBladesToggle;
    LW_CLASS_WIDE(settingsDroneDisplayRotorBladesToggle);

    static void settingsDroneHUDTransparencyChanged();
    static void setDroneHUDTransparency();
    static void toggleDisplayOfRotorBlades();

    static void reset() { state = {}; }
};

inline DroneConsole::Start DroneConsole::state;

} // namespace lw
