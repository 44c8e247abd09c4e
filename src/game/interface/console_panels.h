#pragma once

#include "engine/core/class_wide.h"
#include "engine/fwd.h"
#include "engine/scene/ref.h"
#include "game/marines/squad_size.h"

#include <array>

namespace lw {

class MarineScriptNew;
class ObjectPlacementScript;
class VehicleScript;

// The console's unit panels: the profile, object, vehicle, truck gun and tactical panels, the forms in which each
// shows the selection, and what they show of it. Their parts are set by the scene; like the scene's other links they
// point at the old scene's objects until the next scene replaces them, so nothing resets them. A maximized profile or
// object panel pauses the game; their other forms, and those of the vehicle panel, unpause. The controller inherits
// them.
struct ConsolePanels {
    // Set by the scene: the profile panel's health percentage, the headings of the truck gun's panels, the tactical
    // panel's toggle and the lamps of the marines drop-down that show which marines are in a fight.
    static inline Ref<Text> healthTextField;
    LW_CLASS_WIDE(healthTextField);
    static inline Ref<Text> truckMountedPanelLabel, truckMountedPanelLabelMinimized;
    LW_CLASS_WIDE(truckMountedPanelLabel);
    LW_CLASS_WIDE(truckMountedPanelLabelMinimized);
    static inline Ref<Toggle> toggleMarineTacticalPanelBoardTruck;
    LW_CLASS_WIDE(toggleMarineTacticalPanelBoardTruck);
    static inline std::array<Ref<SceneObject>, SQUAD_SIZE> combatHotZoneIndicatorMarine;
    LW_CLASS_WIDE(combatHotZoneIndicatorMarine);

    // At the start of the game scene: finds the target marker, and hides the unit panels.
    static void prepareConsolePanels();

    static void showProfilePanel(Ref<MarineScriptNew> shownMarine);
    static void showProfilePanelMinimized(Ref<MarineScriptNew> shownMarine);
    static void showProfilePanelIfMarineSelected();
    static void hideProfilePanel();
    static void hideProfilePanelIfCurrentlySelectedMarine(Ref<SceneObject> marineObject);
    static void showObjectPanel(Ref<ObjectPlacementScript> placement);
    static void showObjectPanelMinimized(Ref<ObjectPlacementScript> placement);
    static void showObjectPanelIfObjectSelected();
    static void hideObjectPanel();
    static void showVehiclePanelMinimized(Ref<VehicleScript> vehicle);
    static void showVehiclePanelIfVehicleSelected();
    static void hideVehiclePanel();
    static void showVehicleTruckMountedPanelMinimized();
    static void hideVehicleTruckMountedPanels();
    static void showTacticalPanelMaximized();
    static void showTacticalPanelMaximizedIfMarineSelected();
    static void showTacticalPanelMinimized();
    static void showTacticalPanelIfMarineSelected();
    static void hideTacticalPanel();
    static void hideTacticalPanelIfItMakesSenseToDoSo(Ref<SceneObject> marineObject);
    // What the panels' expand and minimize buttons call: they swap the forms for the current selection.
    static void maximizeProfilePanel();
    static void minimizeProfilePanel();
    static void maximizeObjectPanel();
    static void minimizeObjectPanel();
    static void pause();
    static void unpause();

    // The panels' contents.
    static void setMarineProfileToggles();
    static void setMarineProfileTogglesForGivenMarineScript(Ref<MarineScriptNew> shownMarine);
    static void refreshMarineProfilePanelValues() { setMarineProfileToggles(); }
    // The profile's headings, rank, serial number and photo.
    static void displayMarineIdentity(Ref<MarineScriptNew> shownMarine);
    static void displayCorrectMarineProfilePhoto(Ref<MarineScriptNew> shownMarine);
    // Fills the object panel, if an object is selected; the second also takes the panel away if none is.
    static void setObjectProfileSettings();
    static void setObjectProfileSettingsForGivenGameObject();
    static void displayCountMinersText();
    static void setCombatHotZoneIndicator(int marineNumber, bool isActive);
    static void toggleMarineTacticalPanelBoardTruckHasChanged();
    static void closeMortarGunFireControlPanel();
};

} // namespace lw
