#pragma once

#include "engine/core/class_wide.h"
#include "engine/scene/behaviour.h"
#include "game/frontend/screen_resolution.h"

namespace lw {

// A panel of resolution buttons that switches the screen as soon as one is chosen. Each time the panel is shown it
// lists the display's resolutions afresh and applies the stored one again.
class SettingsScreenResolutionScript : public Behaviour {
public:
    // Set by the scene.
    ResolutionButtons resolutionButtons;

    static inline std::vector<ScreenResolution> availableResolutions;
    LW_CLASS_WIDE(availableResolutions);
    static inline std::vector<ScreenResolution> listOptions;
    LW_CLASS_WIDE(listOptions);

    // Builds a fresh option list into listOptions.
    static const std::vector<ScreenResolution>& getAvailableResolutions();

    // The panel's buttons, counted from 1.
    void resolutionSelected(int number);
    // Switches the screen to it and stores it; switches back when it cannot be stored.
    static void setResolutionFromString(const std::string& resolution);

private:
    void start() override { showStoredResolution(); }
    void onEnable() override { showStoredResolution(); }
    void showStoredResolution();
};

} // namespace lw
