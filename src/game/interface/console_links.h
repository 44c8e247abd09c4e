#pragma once

#include "engine/fwd.h"
#include "engine/scene/ref.h"
#include "game/interface/equipment_markers.h"
#include "game/marines/squad_size.h"

#include <array>

namespace lw {

// The console's parts that its operations fill and show, all set by the scene that makes them. Nothing resets them.
// The controller inherits them.
struct ConsoleLinks {
    // Set by the scene: more places where a marine's stock portrait gives way to the player's own photo of that
    // marine, as it does in `marineProfilePhoto`. Each is optional.
    static inline std::array<Ref<RawImage>, SQUAD_SIZE> allMarinesMarinePhoto;
    static inline std::array<Ref<RawImage>, SQUAD_SIZE> editMarineMarinePhoto;
    static inline std::array<Ref<RawImage>, SQUAD_SIZE> dialogMessageWindowMarinePhoto;

    // The unit panels and their parts.
    static inline Ref<SceneObject> profilePanel, profilePanelMinimized;
    static inline Ref<SceneObject> tacticalPanel, tacticalPanelMinimized;
    static inline Ref<SceneObject> objectPanel, objectPanelMinimized;
    static inline Ref<SceneObject> vehiclePanel, vehiclePanelMinimized;
    static inline Ref<SceneObject> vehicleMountedObjectPanel, vehicleMountedObjectPanelMinimized;
    static inline Ref<Text> profilePanelHeadingText, profilePanelMinimizedHeadingText;
    static inline Ref<Text> objectPanelHeadingText, objectPanelMinimizedHeadingText;
    static inline Ref<Text> vehiclePanelMinimizedHeadingText;
    static inline Ref<Text> marineNameTextField, marineRankTextField, marineSerialNumberTextField;
    static inline Ref<Text> marineProfileHealthBar;
    static inline EquipmentMarkers profileEquipment;
    static inline Ref<Text> countMinersRescuedTextField;
    static inline Ref<SceneObject> allMarineProfiles;
    // The follow-marine buttons of the drone's movement panel and of its fly-to list, and their lit states.
    static inline std::array<Ref<SceneObject>, 2> droneFollowMarineButtonUnselected;
    static inline std::array<Ref<SceneObject>, 2> droneFollowMarineButton;

    // Set in the scene: the profile panel's stock portraits and its custom photo.
    static inline std::array<Ref<SceneObject>, SQUAD_SIZE> marineProfilePhoto;
    static inline Ref<RawImage> marineCustomProfilePhoto;
    // Set in the scene: the camera icons of the marines drop-down.
    static inline std::array<Ref<SceneObject>, SQUAD_SIZE> marineDropDownMarineCamEnabledIcon;
    static inline std::array<Ref<SceneObject>, SQUAD_SIZE> marineDropDownMarineCamDisabledIcon;

    // Set in the scene: the settings page's controls. Each calls the handler named after it when it changes.
    static inline Ref<Slider> settingsTerminalOverlaysTransparencySlider;
    static inline Ref<Slider> settingsDroneVideoGlitchSlider;
    static inline Ref<Toggle> toggleHealthBarsMarines, toggleHealthBarsDefenses;
    static inline Ref<Toggle> toggleHealthBarsMisc, toggleHealthBarsStructures;
    static inline Ref<Toggle> toggleMarineLabels;
};

} // namespace lw
