#include "engine/graphics/image_effect.h"
#include "engine/graphics/renderer.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "game/control/game_settings_script.h"
#include "game/marines/marine_script_new.h"

// The registries of the labels and bars over the units, and the settings page's controls that act on them.
namespace lw {

namespace {

void showHealthBars(const std::string& kind, Ref<Toggle> toggle) {
    for (const Ref<SceneObject>& bar : GameSettingsScript::registeredObjectsAffectedByHealthbarVisibility[kind]) {
        if (bar)
            bar->setActive(toggle->isOn());
    }
}

} // namespace

void DisplayState::registerObjectAffectedByOverlayTransparency(Ref<SceneObject> overlay) {
    registeredObjectsAffectedByOverlayTransparency.push_back(overlay);
}

void DisplayState::registerObjectAffectedByHealthbarVisibility(const std::string& kind, Ref<SceneObject> bar) {
    registeredObjectsAffectedByHealthbarVisibility[kind].push_back(bar);
}

void DisplayState::registerObjectAffectedByNameLabelVisibility(Ref<SceneObject> marineObject) {
    registeredObjectsAffectedByNameLabelVisibility.push_back(marineObject);
}

void GameSettingsScript::setTerminalOverlaysTransparencyTo(float alpha) {
    for (const Ref<SceneObject>& overlay : registeredObjectsAffectedByOverlayTransparency) {
        if (const Ref<Renderer> renderer = overlay ? overlay->get<Renderer>() : nullptr)
            renderer->material.color.a = alpha;
    }
}

void GameSettingsScript::settingsTerminalOverlaysTransparencySliderChanged() {
    if (gameControlMode == GAME_CONTROL_MODE_DRONE)
        settingsTerminalOverlaysTransparencySliderChangedSt();
}

void GameSettingsScript::settingsTerminalOverlaysTransparencySliderChangedSt() {
    if (settingsTerminalOverlaysTransparencySlider)
        setTerminalOverlaysTransparencyTo(settingsTerminalOverlaysTransparencySlider->value());
}

void GameSettingsScript::settingsTerminalHealthbarVisibilityMarinesChanged() {
    showHealthBars("healthBarMarines", toggleHealthBarsMarines);
}

void GameSettingsScript::settingsTerminalHealthbarVisibilityDefensiveChanged() {
    showHealthBars("healthBarDefensive", toggleHealthBarsDefenses);
}

void GameSettingsScript::settingsTerminalHealthbarVisibilityMiscChanged() {
    showHealthBars("healthBarMisc", toggleHealthBarsMisc);
}

void GameSettingsScript::settingsTerminalHealthbarVisibilityStructuralChanged() {
    showHealthBars("healthBarStructural", toggleHealthBarsStructures);
}

void GameSettingsScript::settingsDisplayNameLabelsVisibilityChanged() {
    for (const Ref<SceneObject>& marineObject : registeredObjectsAffectedByNameLabelVisibility) {
        if (marineObject)
            marineObject->get<MarineScriptNew>()->applyNameLabelVisibility();
    }
}

void GameSettingsScript::settingsDroneVideoGlitchSliderChanged() {
    if (!settingsDroneVideoGlitchSlider)
        return;
    droneCamEffectGlitch->intensity = settingsDroneVideoGlitchSlider->value();
    droneCamEffectGlitch->flipIntensity = settingsDroneVideoGlitchSlider->value() / 2;
}

} // namespace lw
