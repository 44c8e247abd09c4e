#pragma once

#include "engine/scene/behaviour.h"
#include "game/frontend/screen_resolution.h"

#include <string>
#include <vector>

namespace lw {

// The display and quality settings. Its class-wide operations read and write the settings file: a getter gives the
// default when the file lacks the value or is damaged, and a setter also updates the game controller's copy, which
// holds even if the file cannot be written.
class PrintScreenResolutionsScript : public Behaviour {
public:
    // -1 when none is stored.
    [[nodiscard]] static int getScreenResolutionWidthFromFile();
    [[nodiscard]] static int getScreenResolutionHeightFromFile();
    // Stores a resolution such as "1280x720" without switching the screen to it.
    static void setResolutionFromString(const std::string& resolution);
    // Whether the start-up has chosen a resolution.
    [[nodiscard]] static bool hasSetScreenResolutionFromFile();
    static void setSetScreenResolutionToFile();

    // The native size, then the smaller sizes of its aspect, largest first.
    [[nodiscard]] static std::vector<ScreenResolution> getAvailableResolutions();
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
};

} // namespace lw
