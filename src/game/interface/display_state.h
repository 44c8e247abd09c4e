#pragma once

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
    static constexpr float START_HUD_TRANSPARENCY_VALUE = 0.5f;

    // The helmet camera: whose is shown, and the window that the player chose last.
    static inline Ref<MarineScriptNew> marineScriptCurrentlyDisplayingHeadCam;
    static inline bool marineHeadCamModeIsMaximized = false;
    static inline bool marineHeadCamMinimizedIsLeftAligned = true;

    // The drone's display, which is saved with the game.
    static inline float hudTransparencyValue = START_HUD_TRANSPARENCY_VALUE;
    static inline bool displayRotorBlades = true;
    // Set by the scene: the parts of the drone's HUD that the transparency slider fades, each with a Renderer.
    static inline Ref<SceneObject> hudAltitudeScale, hudAltitudeMarker, hudAltPrompt, hudAltPrompt2;
    static inline Ref<SceneObject> hudHealthScale, hudHealthMarker, hudHealthPrompt, hudHealthPromp2;
    static inline Ref<SceneObject> hudHeadingValue, hudHeadingValue2, hudHeadingPrompt;
    static inline Ref<SceneObject> hudPowerMarker, hudPowerPrompt, hudArmourMarker, hudArmourPrompt;

    // The weather, and the switch that keeps the rain off the drone's lens while a page covers the view.
    static inline bool isRaining = true;
    static inline bool hideRain = false;

    // The labels and bars over the units, which enter themselves here at their start.
    static inline std::vector<Ref<SceneObject>> registeredObjectsAffectedByOverlayTransparency;
    static inline std::map<std::string, std::vector<Ref<SceneObject>>> registeredObjectsAffectedByHealthbarVisibility;
    static inline std::vector<Ref<SceneObject>> registeredObjectsAffectedByNameLabelVisibility;

    // helmet_camera_controls.cpp
    static void enableHelmetCameraMarine(int marineNumber);
    static void disableAllHelmetCameras();
    static void hideHandHeldScannerInputForAllMarines();

    // overlay_settings.cpp. The kinds of bar are "healthBarMarines", "healthBarDefensive", "healthBarMisc" and
    // "healthBarStructural".
    static void registerObjectAffectedByOverlayTransparency(Ref<SceneObject> overlay);
    static void registerObjectAffectedByHealthbarVisibility(const std::string& kind, Ref<SceneObject> bar);
    static void registerObjectAffectedByNameLabelVisibility(Ref<SceneObject> marineObject);

    // Whose helmet camera is shown, and on which side, outlive the reset.
    static void reset() {
        marineHeadCamModeIsMaximized = false;
        hudTransparencyValue = START_HUD_TRANSPARENCY_VALUE;
        displayRotorBlades = true;
        isRaining = true;
        hideRain = false;
        registeredObjectsAffectedByOverlayTransparency.clear();
        registeredObjectsAffectedByHealthbarVisibility.clear();
        registeredObjectsAffectedByNameLabelVisibility.clear();
    }
};

} // namespace lw
