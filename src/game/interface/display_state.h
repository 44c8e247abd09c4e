#pragma once

#include "engine/core/class_wide.h"
#include "engine/fwd.h"
#include "engine/scene/ref.h"

#include <map>
#include <string>
#include <vector>

namespace lw {

class MarineScriptNew;

// What the console shows over the views: the helmet camera's window, the drone's display, the rain, and the labels
// and bars over the units. The controller inherits them.
struct DisplayState {
    // The helmet camera: whose is shown, and the window that the player chose last. Both outlive the reset.
    static inline Ref<MarineScriptNew> marineScriptCurrentlyDisplayingHeadCam;
    LW_CLASS_WIDE(marineScriptCurrentlyDisplayingHeadCam);
    static inline bool marineHeadCamMinimizedIsLeftAligned = true;
    LW_CLASS_WIDE(marineHeadCamMinimizedIsLeftAligned);

    // Set by the scene: the parts of the drone's HUD that the transparency slider fades, each with a Renderer.
    static inline Ref<SceneObject> hudAltitudeScale, hudAltitudeMarker, hudAltPrompt, hudAltPrompt2;
    LW_CLASS_WIDE(hudAltPrompt);
    LW_CLASS_WIDE(hudAltPrompt2);
    LW_CLASS_WIDE(hudAltitudeMarker);
    LW_CLASS_WIDE(hudAltitudeScale);
    static inline Ref<SceneObject> hudHealthScale, hudHealthMarker, hudHealthPrompt, hudHealthPromp2;
    LW_CLASS_WIDE(hudHealthMarker);
    LW_CLASS_WIDE(hudHealthPromp2);
    LW_CLASS_WIDE(hudHealthPrompt);
    LW_CLASS_WIDE(hudHealthScale);
    static inline Ref<SceneObject> hudHeadingValue, hudHeadingValue2, hudHeadingPrompt;
    LW_CLASS_WIDE(hudHeadingPrompt);
    LW_CLASS_WIDE(hudHeadingValue);
    LW_CLASS_WIDE(hudHeadingValue2);
    static inline Ref<SceneObject> hudPowerMarker, hudPowerPrompt, hudArmourMarker, hudArmourPrompt;
    LW_CLASS_WIDE(hudArmourMarker);
    LW_CLASS_WIDE(hudArmourPrompt);
    LW_CLASS_WIDE(hudPowerMarker);
    LW_CLASS_WIDE(hudPowerPrompt);

    // What every reset gives back.
    struct Start {
        bool marineHeadCamModeIsMaximized = false;

        // The drone's display, which is saved with the game.
        float hudTransparencyValue = 0.5f;
        bool displayRotorBlades = true;

        // The weather, and the switch that keeps the rain off the drone's lens while a page covers the view.
        bool isRaining = true;
        bool hideRain = false;

        // The labels and bars over the units, which enter themselves here at their start.
        std::vector<Ref<SceneObject>> registeredObjectsAffectedByOverlayTransparency;
        std::map<std::string, std::vector<Ref<SceneObject>>> registeredObjectsAffectedByHealthbarVisibility;
        std::vector<Ref<SceneObject>> registeredObjectsAffectedByNameLabelVisibility;

        bool operator==(const Start&) const = default;
    };
    static Start state;
    LW_CLASS_WIDE(state);
    static constexpr bool& marineHeadCamModeIsMaximized = state.marineHeadCamModeIsMaximized;
    static constexpr float& hudTransparencyValue = state.hudTransparencyValue;
    static constexpr bool& displayRotorBlades = state.displayRotorBlades;
    static constexpr bool& isRaining = state.isRaining;
    static constexpr bool& hideRain = state.hideRain;
    static constexpr std::vector<Ref<SceneObject>>& registeredObjectsAffectedByOverlayTransparency =
        state.registeredObjectsAffectedByOverlayTransparency;
    static constexpr std::map<std::string, std::vector<Ref<SceneObject>>>&
        registeredObjectsAffectedByHealthbarVisibility = state.registeredObjectsAffectedByHealthbarVisibility;
    static constexpr std::vector<Ref<SceneObject>>& registeredObjectsAffectedByNameLabelVisibility =
        state.registeredObjectsAffectedByNameLabelVisibility;

    // helmet_camera_controls.cpp
    static void enableHelmetCameraMarine(int marineNumber);
    static void disableAllHelmetCameras();
    static void hideHandHeldScannerInputForAllMarines();

    // overlay_settings.cpp. The kinds of bar are "healthBarMarines", "healthBarDefensive", "healthBarMisc" and
    // "healthBarStructural".
    static void registerObjectAffectedByOverlayTransparency(Ref<SceneObject> overlay);
    static void registerObjectAffectedByHealthbarVisibility(const std::string& kind, Ref<SceneObject> bar);
    static void registerObjectAffectedByNameLabelVisibility(Ref<SceneObject> marineObject);

    static void reset() { state = {}; }
};

inline DisplayState::Start DisplayState::state;

} // namespace lw
