/*
 * Fills a panel with the display's resolutions and moves the screen to the stored one whenever the
 * panel starts or is enabled. The option lists are static, so every panel of this class shares
 * them, and a button press is looked up in the list that the last showing built. Both a showing
 * and a press go through setResolutionFromString, so storing and switching stay together.
 */
#include "game/frontend/settings_screen_resolution_script.h"

#include "game/frontend/display_settings.h"
#include "game/frontend/print_screen_resolutions_script.h"

namespace lw {

const std::vector<ScreenResolution>& SettingsScreenResolutionScript::getAvailableResolutions() {
    // Replaces the shared list, so the returned reference shows the new contents after the next
    // call.
    listOptions = resolutionOptions();
    return listOptions;
}

void SettingsScreenResolutionScript::resolutionSelected(int number) {
    // A null choice changes no resolution, but the highlights below are still redrawn.
    if (const ScreenResolution* chosen = resolutionButtons.choose(listOptions, number))
        setResolutionFromString(chosen->resolution);
    resolutionButtons.hideAllSelected();
    resolutionButtons.highlightSelectedResolution(listOptions);
}

// A resolution that could not be stored is not kept: the screen goes back to the one that stood before.
void SettingsScreenResolutionScript::setResolutionFromString(const std::string& resolution) {
    const ScreenResolution size{resolution};
    SetScreenResolution::stChangeTo(size.width(), size.height());
    PrintScreenResolutionsScript::setResolutionFromString(resolution);
    // The second switch uses the sizes held in DisplaySettings, not the requested ones, and that
    // is what undoes a choice that was not stored.
    SetScreenResolution::stChangeTo(DisplaySettings::screenResolutionWidth, DisplaySettings::screenResolutionHeight);
}

void SettingsScreenResolutionScript::showStoredResolution() {
    // This call also refills listOptions, so it must come before any press is handled.
    availableResolutions = getAvailableResolutions();
    setResolutionFromString(storedOrDefaultResolution(availableResolutions));
    resolutionButtons.showAvailableResolutionButtons(availableResolutions);
    resolutionButtons.highlightSelectedResolution(availableResolutions);
}

} // namespace lw
