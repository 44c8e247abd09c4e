/*
 * Keeps lists of the scene objects that overlays, health bars and marines register, and walks a
 * list when its settings control changes. A handler reads its control's value at that moment and
 * applies it to what is registered by then, so an object registered later stays untouched until
 * the next change. Nothing here takes entries out again, which is why the loops test each one
 * before using it.
 */
#include "game/interface/overlay_settings.h"
#include "engine/graphics/image_effect.h"
#include "engine/graphics/renderer.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "game/control/run_state.h"
#include "game/control/scene_links.h"
#include "game/interface/console_links.h"
#include "game/interface/display_state.h"
#include "game/marines/marine_script_new.h"

// The registries of the labels and bars over the units, and the settings page's controls that act on them.
namespace lw {

namespace {

// The kind is the key the bars were registered under and must match it letter for letter. The
// toggle is read inside the loop, so it has to be set once a bar of that kind is registered.
void showHealthBars(const std::string& kind, Ref<Toggle> toggle) {
    for (const Ref<SceneObject>& bar : DisplayState::registeredObjectsAffectedByHealthbarVisibility[kind]) {
        if (bar)
            bar->setActive(toggle->isOn());
    }
}

} // namespace

// Duplicates are not filtered out: an object registered twice is given the same value twice.
void DisplayState::registerObjectAffectedByOverlayTransparency(Ref<SceneObject> overlay) {
    registeredObjectsAffectedByOverlayTransparency.push_back(overlay);
}

void DisplayState::registerObjectAffectedByHealthbarVisibility(const std::string& kind, Ref<SceneObject> bar) {
    registeredObjectsAffectedByHealthbarVisibility[kind].push_back(bar);
}

void DisplayState::registerObjectAffectedByNameLabelVisibility(Ref<SceneObject> marineObject) {
    registeredObjectsAffectedByNameLabelVisibility.push_back(marineObject);
}

void OverlaySettings::setTerminalOverlaysTransparencyTo(float alpha) {
    for (const Ref<SceneObject>& overlay : DisplayState::registeredObjectsAffectedByOverlayTransparency) {
        // An empty entry and an overlay without a renderer both end up as null here and are passed
        // over. Only the alpha is written, so each overlay keeps its own colour.
        if (const Ref<Renderer> renderer = overlay ? overlay->get<Renderer>() : nullptr)
            renderer->material.color.a = alpha;
    }
}

void OverlaySettings::settingsTerminalOverlaysTransparencySliderChanged() {
    if (RunState::gameControlMode == RunState::GAME_CONTROL_MODE_DRONE)
        settingsTerminalOverlaysTransparencySliderChangedSt();
}

void OverlaySettings::settingsTerminalOverlaysTransparencySliderChangedSt() {
    if (ConsoleLinks::settingsTerminalOverlaysTransparencySlider)
        setTerminalOverlaysTransparencyTo(ConsoleLinks::settingsTerminalOverlaysTransparencySlider->value());
}

void OverlaySettings::settingsTerminalHealthbarVisibilityMarinesChanged() {
    showHealthBars("healthBarMarines", ConsoleLinks::toggleHealthBarsMarines);
}

void OverlaySettings::settingsTerminalHealthbarVisibilityDefensiveChanged() {
    showHealthBars("healthBarDefensive", ConsoleLinks::toggleHealthBarsDefenses);
}

void OverlaySettings::settingsTerminalHealthbarVisibilityMiscChanged() {
    showHealthBars("healthBarMisc", ConsoleLinks::toggleHealthBarsMisc);
}

void OverlaySettings::settingsTerminalHealthbarVisibilityStructuralChanged() {
    showHealthBars("healthBarStructural", ConsoleLinks::toggleHealthBarsStructures);
}

// No value is handed over: each marine's script applies the setting itself. Registered objects
// must therefore carry a MarineScriptNew, as the result of the lookup is used untested.
void OverlaySettings::settingsDisplayNameLabelsVisibilityChanged() {
    for (const Ref<SceneObject>& marineObject : DisplayState::registeredObjectsAffectedByNameLabelVisibility) {
        if (marineObject)
            marineObject->get<MarineScriptNew>()->applyNameLabelVisibility();
    }
}

void OverlaySettings::settingsDroneVideoGlitchSliderChanged() {
    if (!ConsoleLinks::settingsDroneVideoGlitchSlider)
        return;
    SceneLinks::droneCamEffectGlitch->intensity = ConsoleLinks::settingsDroneVideoGlitchSlider->value();
    // The flip runs at half the strength of the glitch: a slider at 0.8 gives 0.8 and 0.4.
    SceneLinks::droneCamEffectGlitch->flipIntensity = ConsoleLinks::settingsDroneVideoGlitchSlider->value() / 2;
}

} // namespace lw
