/*
 * Keeps the controls of the settings screen in step with the stored settings. Each handler for a
 * quality setting stores the new value and then calls readQualitySettings, which reads everything
 * back and redraws every row and toggle. The button rows also draw the new choice before it is
 * stored, and the read that follows confirms or reverts it. Resolutions take a separate path
 * through setResolutionFromString and the resolution buttons.
 */
#include "engine/ui/toggle.h"
#include "game/control/tip_windows_script.h"
#include "game/frontend/display_settings.h"
#include "game/frontend/print_screen_resolutions_script.h"

#include <array>

// The system-settings screen, which PrintScreenResolutionsScript runs. After every change the controls are drawn again
// from the file, so that a change that could not be stored does not look stored.
namespace lw {

namespace {
using Settings = PrintScreenResolutionsScript;

// The position in this row is the number that is stored: 0 is OFF and 3 is LONG. Reordering the
// names would change the meaning of settings already stored.
constexpr std::array<const char*, 4> DRAW_DISTANCES{"OFF", "SHORT", "MEDIUM", "LONG"};
constexpr std::array<const char*, 3> LEVELS{"MIN", "MED", "MAX"};

// Shows the twin of the current value and the plain buttons of the others; a value outside the row changes nothing.
template <std::size_t N>
void redrawRow(const std::string& current, const std::array<const char*, N>& values,
               const std::array<const ChoiceButton*, N>& buttons) {
    // The comparison is by text, since current is a std::string. Without this early return an
    // unknown value would match no button and leave the whole row looking unselected.
    if (std::ranges::find(values, current) == values.end())
        return;
    for (std::size_t i = 0; i < N; ++i) {
        // With current at "MED" in LEVELS, the middle button shows its selected twin and the other
        // two show their plain form.
        const bool isCurrent = current == values[i];
        buttons[i]->plain->setActive(!isCurrent);
        buttons[i]->selected->setActive(isCurrent);
    }
}

} // namespace

// The resolution is settled first, then the quality controls are filled; neither step waits for
// the player.
void Settings::start() {
    chooseResolution();
    readQualitySettings();
}

void Settings::chooseResolution() {
    availableResolutions = getAvailableResolutions();
    // A default goes through the same call as a stored resolution, so both are applied in one way.
    setResolutionFromString(storedOrDefaultResolution(availableResolutions));
    resolutionButtons.showAvailableResolutionButtons(availableResolutions);
    resolutionButtons.highlightSelectedResolution(availableResolutions);
}

void Settings::readQualitySettings() {
    // A stored number outside 0 to 3 leaves currentTerrainDrawDistance as it was, and the row is
    // then drawn from that earlier value.
    if (const int distance = getTerrainTextureDrawDistanceFromFile(); distance >= 0 && distance < 4)
        currentTerrainDrawDistance = DRAW_DISTANCES[distance];
    highlightDrawDistanceButtonsToReflectState();

    // These five are read into locals before any toggle is set, so whatever a setOn may set off
    // cannot alter what the later toggles are given.
    const int baseTheming = getTerrainHasAdditionalBaseThemingFromFile();
    const int boulders = getTerrainHasBouldersFromFile();
    const int weather = getWeatherEffectsFromFile();
    const int alienBlood = getAlienBloodEffectsFromFile();
    const int structuresDeform = getStructuresDeformFromFile();

    // The value read goes both to DisplaySettings and to this screen's own copy, from which the
    // row is drawn. The two effect settings below work the same way.
    currentDroneCamEffects = DisplaySettings::droneCameraEffects = getDroneCameraEffectsFromFile();
    highlightDroneCamEffectsButtonsToReflectState();
    currentMarineHeadCamEffects = DisplaySettings::marineHeadcamEffects = getMarineHeadcamEffectsFromFile();
    highlightMarineHeadCamEffectsButtonsToReflectState();
    currentMapEffects = DisplaySettings::mapEffects = getMapEffectsFromFile();
    highlightMapEffectsButtonsToReflectState();

    // Only a stored 1 counts as on; any other number shows the toggle as off.
    toggleTerrainAdditionalBaseTheming->setOn(baseTheming == 1);
    toggleTerrainBoulders->setOn(boulders == 1);
    toggleWeatherEffects->setOn(weather == 1);
    toggleAlienBloodEffects->setOn(alienBlood == 1);
    // This state comes from TipWindowsScript, not from one of the getters used above.
    toggleShowHintsAndTips->setOn(TipWindowsScript::areTipWindowsEnabled());
    toggleStructuresDeform->setOn(structuresDeform == 1);
}

void Settings::resolutionSelected(int number) {
    // The number is looked up in listOptions. When nothing is chosen the resolution stays, and the
    // highlight is simply drawn again.
    if (const ScreenResolution* chosen = resolutionButtons.choose(listOptions, number))
        setResolutionFromString(chosen->resolution);
    resolutionButtons.hideAllSelected();
    resolutionButtons.highlightSelectedResolution(listOptions);
}

void Settings::onTerrainDrawDistanceValueChangedTo(int distance) {
    // The at() call throws for a number outside 0 to 3, before anything is stored. For 2 the row
    // shows MEDIUM and the number 2 is stored.
    currentTerrainDrawDistance = DRAW_DISTANCES.at(distance);
    highlightDrawDistanceButtonsToReflectState();
    storeTerrainDrawDistanceValue(distance);
    readQualitySettings();
}

void Settings::onMapEffectsValueChangedTo(const std::string& level) {
    // The level should be one of LEVELS, as redrawRow ignores other text. The two camera handlers
    // below follow the same steps: remember, draw, store, read back.
    currentMapEffects = level;
    highlightMapEffectsButtonsToReflectState();
    storeMapEffectsValue(level);
    readQualitySettings();
}

void Settings::onDroneEffectsValueChangedTo(const std::string& level) {
    currentDroneCamEffects = level;
    highlightDroneCamEffectsButtonsToReflectState();
    storeDroneCameraEffectsValue(level);
    readQualitySettings();
}

void Settings::onMarineHeadCamEffectsValueChangedTo(const std::string& level) {
    currentMarineHeadCamEffects = level;
    highlightMarineHeadCamEffectsButtonsToReflectState();
    storeMarineHeadCamEffectsValue(level);
    readQualitySettings();
}

void Settings::onTerrainBouldersInSceneryValueChanged() {
    // The toggle already holds the player's new state here, so it is the source of the value to
    // store. Reading back afterwards returns it to the old state if the store did not take.
    storeBouldersInTerrainEnabled(toggleTerrainBoulders->isOn());
    readQualitySettings();
}

void Settings::onTerrainHasAdditionalBaseThemingValueChanged() {
    storeTerrainHasAdditionalBaseThemingEnabled(toggleTerrainAdditionalBaseTheming->isOn());
    readQualitySettings();
}

void Settings::onWeatherEffectsToggleChanged() {
    storeWeatherEffectsEnabled(toggleWeatherEffects->isOn());
    readQualitySettings();
}

void Settings::onAlienBloodEffectsToggleChanged() {
    storeBloodEffectsEnabled(toggleAlienBloodEffects->isOn());
    readQualitySettings();
}

void Settings::onStructuresDeformValueChanged() {
    storeStructuresDeformEnabled(toggleStructuresDeform->isOn());
    readQualitySettings();
}

void Settings::onShowHintsAndTipsToggleChanged() {
    // On and off are stored by separate calls of TipWindowsScript, which also supplies the state
    // when the screen is read back.
    if (toggleShowHintsAndTips->isOn())
        TipWindowsScript::setAndStoreTipWindowsEnabled();
    else
        TipWindowsScript::setAndStoreTipWindowsDisabled();
    readQualitySettings();
}

void Settings::highlightDrawDistanceButtonsToReflectState() {
    // The buttons must be listed in the order of DRAW_DISTANCES, because redrawRow pairs them by
    // index. The template checks that the lengths agree, but not the order.
    redrawRow(currentTerrainDrawDistance, DRAW_DISTANCES,
              {&buttonTextureDrawDistanceOff, &buttonTextureDrawDistanceShort, &buttonTextureDrawDistanceMedium,
               &buttonTextureDrawDistanceLong});
}

void Settings::highlightMapEffectsButtonsToReflectState() {
    redrawRow(currentMapEffects, LEVELS, {&buttonMapEffectsMin, &buttonMapEffectsMed, &buttonMapEffectsMax});
}

void Settings::highlightDroneCamEffectsButtonsToReflectState() {
    redrawRow(currentDroneCamEffects, LEVELS,
              {&buttonDroneCamEffectsMin, &buttonDroneCamEffectsMed, &buttonDroneCamEffectsMax});
}

void Settings::highlightMarineHeadCamEffectsButtonsToReflectState() {
    redrawRow(currentMarineHeadCamEffects, LEVELS,
              {&buttonMarineHeadCamEffectsMin, &buttonMarineHeadCamEffectsMed, &buttonMarineHeadCamEffectsMax});
}

} // namespace lw
