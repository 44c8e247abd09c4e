#pragma once

namespace lw {

// What the settings page's controls do to the overlays over the units: their transparency, the health bars of each
// kind, the marines' name labels, and the glitch of the drone's video. The controls themselves are the console's
// links. The controller inherits them.
struct OverlaySettings {
    // overlay_settings.cpp
    static void setTerminalOverlaysTransparencyTo(float alpha);
    // The map keeps its overlays opaque, so the first acts only in the drone's view; the second acts in both.
    static void settingsTerminalOverlaysTransparencySliderChanged();
    static void settingsTerminalOverlaysTransparencySliderChangedSt();
    static void settingsTerminalHealthbarVisibilityMarinesChanged();
    static void settingsTerminalHealthbarVisibilityDefensiveChanged();
    static void settingsTerminalHealthbarVisibilityMiscChanged();
    static void settingsTerminalHealthbarVisibilityStructuralChanged();
    static void settingsDisplayNameLabelsVisibilityChanged();
    static void settingsDroneVideoGlitchSliderChanged();
};

} // namespace lw
