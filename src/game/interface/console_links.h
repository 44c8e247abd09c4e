#pragma once

#include "engine/core/class_wide.h"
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
    LW_CLASS_WIDE(allMarinesMarinePhoto);
    static inline std::array<Ref<RawImage>, SQUAD_SIZE> editMarineMarinePhoto;
    LW_CLASS_WIDE(editMarineMarinePhoto);
    static inline std::array<Ref<RawImage>, SQUAD_SIZE> dialogMessageWindowMarinePhoto;
    LW_CLASS_WIDE(dialogMessageWindowMarinePhoto);

    // The unit panels and their parts.
    static inline Ref<SceneObject> profilePanel, profilePanelMinimized;
    LW_CLASS_WIDE(profilePanel);
    LW_CLASS_WIDE(profilePanelMinimized);
    static inline Ref<SceneObject> tacticalPanel, tacticalPanelMinimized;
    LW_CLASS_WIDE(tacticalPanel);
    LW_CLASS_WIDE(tacticalPanelMinimized);
    static inline Ref<SceneObject> objectPanel, objectPanelMinimized;
    LW_CLASS_WIDE(objectPanel);
    LW_CLASS_WIDE(objectPanelMinimized);
    static inline Ref<SceneObject> vehiclePanel, vehiclePanelMinimized;
    LW_CLASS_WIDE(vehiclePanel);
    LW_CLASS_WIDE(vehiclePanelMinimized);
    static inline Ref<SceneObject> vehicleMountedObjectPanel, vehicleMountedObjectPanelMinimized;
    LW_CLASS_WIDE(vehicleMountedObjectPanel);
    LW_CLASS_WIDE(vehicleMountedObjectPanelMinimized);
    static inline Ref<Text> profilePanelHeadingText, profilePanelMinimizedHeadingText;
    LW_CLASS_WIDE(profilePanelHeadingText);
    LW_CLASS_WIDE(profilePanelMinimizedHeadingText);
    static inline Ref<Text> objectPanelHeadingText, objectPanelMinimizedHeadingText;
    LW_CLASS_WIDE(objectPanelHeadingText);
    LW_CLASS_WIDE(objectPanelMinimizedHeadingText);
    static inline Ref<Text> vehiclePanelMinimizedHeadingText;
    LW_CLASS_WIDE(vehiclePanelMinimizedHeadingText);
    static inline Ref<Text> marineNameTextField, marineRankTextField, marineSerialNumberTextField;
    LW_CLASS_WIDE(marineNameTextField);
    LW_CLASS_WIDE(marineRankTextField);
    LW_CLASS_WIDE(marineSerialNumberTextField);
    static inline Ref<Text> marineProfileHealthBar;
    LW_CLASS_WIDE(marineProfileHealthBar);
    static inline EquipmentMarkers profileEquipment;
    LW_CLASS_WIDE(profileEquipment);
    static inline Ref<Text> countMinersRescuedTextField;
    LW_CLASS_WIDE(countMinersRescuedTextField);
    static inline Ref<SceneObject> allMarineProfiles;
    LW_CLASS_WIDE(allMarineProfiles);
    // The follow-marine buttons of the drone's movement panel and of its fly-to list, and their lit states.
    static inline std::array<Ref<SceneObject>, 2> droneFollowMarineButtonUnselected;
    LW_CLASS_WIDE(droneFollowMarineButtonUnselected);
    static inline std::array<Ref<SceneObject>, 2> droneFollowMarineButton;
    LW_CLASS_WIDE(droneFollowMarineButton);

    // Set in the scene: the profile panel's stock portraits and its custom photo.
    static inline std::array<Ref<SceneObject>, SQUAD_SIZE> marineProfilePhoto;
    LW_CLASS_WIDE(marineProfilePhoto);
    static inline Ref<RawImage> marineCustomProfilePhoto;
    LW_CLASS_WIDE(marineCustomProfilePhoto);
    // Set in the scene: the camera icons of the marines drop-down.
    static inline std::array<Ref<SceneObject>, SQUAD_SIZE> marineDropDownMarineCamEnabledIcon;
    LW_CLASS_WIDE(marineDropDownMarineCamEnabledIcon);
    static inline std::array<Ref<SceneObject>, SQUAD_SIZE> marineDropDownMarineCamDisabledIcon;
    LW_CLASS_WIDE(marineDropDownMarineCamDisabledIcon);

    // Set in the scene: the settings page's controls. Each calls the handler named after it when it changes.
    static inline Ref<Slider> settingsTerminalOverlaysTransparencySlider;
    LW_CLASS_WIDE(settingsTerminalOverlaysTransparencySlider);
    static inline Ref<Slider> settingsDroneVideoGlitchSlider;
    LW_CLASS_WIDE(settingsDroneVideoGlitchSlider);
    static inline Ref<Toggle> toggleHealthBarsMarines, toggleHealthBarsDefenses;
    LW_CLASS_WIDE(toggleHealthBarsDefenses);
    LW_CLASS_WIDE(toggleHealthBarsMarines);
    static inline Ref<Toggle> toggleHealthBarsMisc, toggleHealthBarsStructures;
    LW_CLASS_WIDE(toggleHealthBarsMisc);
    LW_CLASS_WIDE(toggleHealthBarsStructures);
    static inline Ref<Toggle> toggleMarineLabels;
    LW_CLASS_WIDE(toggleMarineLabels);
};

} // namespace lw
