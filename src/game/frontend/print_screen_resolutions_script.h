#pragma once

#include "engine/core/class_wide.h"
#include "engine/scene/behaviour.h"
#include "game/frontend/screen_resolution.h"

#include <string>
#include <vector>

namespace lw {

// A plain button and the highlighted twin that stands in its place while its value is the chosen one.
struct ChoiceButton {
    Ref<SceneObject> plain;
    Ref<SceneObject> selected;
};

// The display and quality settings. Its class-wide operations read and write the settings file: a getter gives the
// default when the file lacks the value or is damaged, and a setter also updates the game controller's copy. A setter
// whose write fails says so (StoreFailureNotice) and leaves the copy as it was, as the file is.
//
// An instance runs the system-settings screen, where every change is stored at once and the controls then show what
// the file holds. A resolution chosen there is applied by the next scene to start; the quality settings by the next
// game scene or wave.
class PrintScreenResolutionsScript : public Behaviour {
public:
    // ---- The system-settings screen: set by the scene ----

    ResolutionButtons resolutionButtons;
    ChoiceButton buttonTextureDrawDistanceOff, buttonTextureDrawDistanceShort, buttonTextureDrawDistanceMedium,
        buttonTextureDrawDistanceLong;
    ChoiceButton buttonMapEffectsMin, buttonMapEffectsMed, buttonMapEffectsMax;
    ChoiceButton buttonDroneCamEffectsMin, buttonDroneCamEffectsMed, buttonDroneCamEffectsMax;
    ChoiceButton buttonMarineHeadCamEffectsMin, buttonMarineHeadCamEffectsMed, buttonMarineHeadCamEffectsMax;
    Ref<Toggle> toggleTerrainBoulders, toggleTerrainAdditionalBaseTheming, toggleWeatherEffects,
        toggleAlienBloodEffects, toggleShowHintsAndTips, toggleStructuresDeform;

    // ---- The system-settings screen: what it shows ----

    std::string currentTerrainDrawDistance = "OFF";
    std::string currentDroneCamEffects = "MAX";
    std::string currentMarineHeadCamEffects = "MAX";
    std::string currentMapEffects = "MAX";
    // Both are the option list once the screen has started.
    static inline std::vector<ScreenResolution> availableResolutions;
    LW_CLASS_WIDE(availableResolutions);
    static inline std::vector<ScreenResolution> listOptions;
    LW_CLASS_WIDE(listOptions);

    // The screen's controls. A number counts from 1; a distance is 0 to 3; a level is "MIN", "MED" or "MAX".
    void resolutionSelected(int number);
    void onTerrainDrawDistanceValueChangedTo(int distance);
    void onMapEffectsValueChangedTo(const std::string& level);
    void onDroneEffectsValueChangedTo(const std::string& level);
    void onMarineHeadCamEffectsValueChangedTo(const std::string& level);
    void onTerrainBouldersInSceneryValueChanged();
    void onTerrainHasAdditionalBaseThemingValueChanged();
    void onWeatherEffectsToggleChanged();
    void onAlienBloodEffectsToggleChanged();
    void onStructuresDeformValueChanged();
    void onShowHintsAndTipsToggleChanged();

    void highlightDrawDistanceButtonsToReflectState();
    void highlightMapEffectsButtonsToReflectState();
    void highlightDroneCamEffectsButtonsToReflectState();
    void highlightMarineHeadCamEffectsButtonsToReflectState();

    // ---- The settings file ----

    // -1 when none is stored.
    [[nodiscard]] static int getScreenResolutionWidthFromFile();
    [[nodiscard]] static int getScreenResolutionHeightFromFile();
    // Stores a resolution such as "1280x720" without switching the screen to it.
    static void setResolutionFromString(const std::string& resolution);
    // Whether the start-up has chosen a resolution.
    [[nodiscard]] static bool hasSetScreenResolutionFromFile();
    static void setSetScreenResolutionToFile();

    // Builds the option list into listOptions: the native size, then the smaller sizes of its aspect, largest first.
    static const std::vector<ScreenResolution>& getAvailableResolutions();
    // Unless the list has that resolution already.
    static void addScreenResolutionOption(std::vector<ScreenResolution>& list, ScreenResolution option);

    // Whether the first run has chosen the quality settings.
    [[nodiscard]] static bool getHasEverCalibratedSettings();
    static void setHasEverCalibratedSettings(bool value);

    // 0 to 3: off, short, medium, long.
    [[nodiscard]] static int getTerrainTextureDrawDistanceFromFile();
    static void storeTerrainDrawDistanceValue(int distance);

    // Switches, stored as numbers: exactly 1 is on.
    [[nodiscard]] static int getTerrainHasAdditionalBaseThemingFromFile();
    [[nodiscard]] static int getTerrainHasBouldersFromFile();
    [[nodiscard]] static int getWeatherEffectsFromFile();
    [[nodiscard]] static int getAlienBloodEffectsFromFile();
    [[nodiscard]] static int getStructuresDeformFromFile();
    static void storeTerrainHasAdditionalBaseThemingEnabled(bool enabled);
    static void storeBouldersInTerrainEnabled(bool enabled);
    static void storeWeatherEffectsEnabled(bool enabled);
    static void storeBloodEffectsEnabled(bool enabled);
    static void storeStructuresDeformEnabled(bool enabled);

    // Levels: "MIN", "MED" or "MAX".
    [[nodiscard]] static std::string getDroneCameraEffectsFromFile();
    [[nodiscard]] static std::string getMarineHeadcamEffectsFromFile();
    [[nodiscard]] static std::string getMapEffectsFromFile();
    static void storeDroneCameraEffectsValue(const std::string& level);
    static void storeMarineHeadCamEffectsValue(const std::string& level);
    static void storeMapEffectsValue(const std::string& level);

private:
    void start() override;
    void chooseResolution();
    void readQualitySettings();
};

} // namespace lw
