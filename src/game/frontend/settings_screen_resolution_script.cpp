#include "game/frontend/settings_screen_resolution_script.h"

#include "game/frontend/print_screen_resolutions_script.h"

namespace lw {

const std::vector<ScreenResolution>& SettingsScreenResolutionScript::getAvailableResolutions() {
    listOptions = resolutionOptions();
    return listOptions;
}

void SettingsScreenResolutionScript::resolutionSelected(int number) {
    if (const ScreenResolution* chosen = resolutionButtons.choose(listOptions, number))
        setResolutionFromString(chosen->resolution);
}

void SettingsScreenResolutionScript::setResolutionFromString(const std::string& resolution) {
    const ScreenResolution size{resolution};
    SetScreenResolution::stChangeTo(size.width(), size.height());
    PrintScreenResolutionsScript::setResolutionFromString(resolution);
}

void SettingsScreenResolutionScript::showStoredResolution() {
    availableResolutions = getAvailableResolutions();
    setResolutionFromString(storedOrDefaultResolution(availableResolutions));
    resolutionButtons.showAvailableResolutionButtons(availableResolutions);
    resolutionButtons.highlightSelectedResolution(availableResolutions);
}

} // namespace lw
