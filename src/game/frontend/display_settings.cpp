#include "game/frontend/display_settings.h"
#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "engine/store/store.h"
#include "game/frontend/print_screen_resolutions_script.h"
#include "game/saves/settings_string.h"

// The settings file's readers and writers.
namespace lw {

namespace {

using Settings = PrintScreenResolutionsScript;

// A tag of the file, and what it reads as while the file lacks it.
template <class Value>
struct Setting {
    const char* tag;
    Value whenAbsent;

    [[nodiscard]] std::string address() const {
        return SettingsString::plain(SettingsString::SYSTEM_SETTINGS_FILE, tag);
    }
    [[nodiscard]] Value read() const { return Store::loadOr(address(), whenAbsent); }
    void write(Value value) const {
        try {
            Store::save(address(), std::move(value));
        } catch (const Store::Error& failure) {
            Log::error("The setting {} could not be stored: {}", tag, failure.what());
        }
    }
    void write(Value value, Value& copy) const { write(copy = std::move(value)); }
};

const Setting<int> WIDTH{"screenResolutionWidth", -1};
const Setting<int> HEIGHT{"screenResolutionHeight", -1};
const Setting<bool> HAS_SET_RESOLUTION{"hasSetScreenResolution", false};
const Setting<bool> HAS_CALIBRATED{"hasEverCalibratedSettings", false};
const Setting<int> DRAW_DISTANCE{"terrainTextureDrawDistance", 2};
const Setting<int> BASE_THEMING{"terrainHasAdditionalBaseTheming", 1};
const Setting<int> BOULDERS{"terrainHasBoulders", 1};
const Setting<int> WEATHER{"weatherEffects", 1};
const Setting<int> ALIEN_BLOOD{"alienBloodEffects", 1};
const Setting<int> STRUCTURES_DEFORM{"structuresDeform", 0};
const Setting<std::string> DRONE_CAMERA_EFFECTS{"droneCameraEffectsLevel", "MAX"};
const Setting<std::string> HEADCAM_EFFECTS{"marineHeadcamEffectsLevel", "MAX"};
const Setting<std::string> MAP_EFFECTS{"mapEffects", "MAX"};

} // namespace

int Settings::getScreenResolutionWidthFromFile() {
    return WIDTH.read();
}

int Settings::getScreenResolutionHeightFromFile() {
    return HEIGHT.read();
}

void Settings::setResolutionFromString(const std::string& resolution) {
    const ScreenResolution size{resolution};
    WIDTH.write(size.width(), DisplaySettings::screenResolutionWidth);
    HEIGHT.write(size.height(), DisplaySettings::screenResolutionHeight);
}

bool Settings::hasSetScreenResolutionFromFile() {
    return HAS_SET_RESOLUTION.read();
}

void Settings::setSetScreenResolutionToFile() {
    HAS_SET_RESOLUTION.write(true);
}

bool Settings::getHasEverCalibratedSettings() {
    return HAS_CALIBRATED.read();
}

void Settings::setHasEverCalibratedSettings(bool value) {
    HAS_CALIBRATED.write(value);
}

int Settings::getTerrainTextureDrawDistanceFromFile() {
    return DRAW_DISTANCE.read();
}

void Settings::storeTerrainDrawDistanceValue(int distance) {
    DRAW_DISTANCE.write(distance, DisplaySettings::terrainTextureDrawDistance);
}

int Settings::getTerrainHasAdditionalBaseThemingFromFile() {
    return BASE_THEMING.read();
}

void Settings::storeTerrainHasAdditionalBaseThemingEnabled(bool enabled) {
    BASE_THEMING.write(int(enabled), DisplaySettings::terrainAdditionalBaseTheming);
}

int Settings::getTerrainHasBouldersFromFile() {
    return BOULDERS.read();
}

void Settings::storeBouldersInTerrainEnabled(bool enabled) {
    BOULDERS.write(int(enabled), DisplaySettings::terrainHasBoulders);
}

// A switch, written as 0 or 1. The scene keeps its rain only for a 1, so any other number reads as off.
int Settings::getWeatherEffectsFromFile() {
    return WEATHER.read() == 1 ? 1 : 0;
}

void Settings::storeWeatherEffectsEnabled(bool enabled) {
    WEATHER.write(int(enabled), DisplaySettings::weatherEffects);
}

int Settings::getAlienBloodEffectsFromFile() {
    return ALIEN_BLOOD.read();
}

void Settings::storeBloodEffectsEnabled(bool enabled) {
    ALIEN_BLOOD.write(int(enabled), DisplaySettings::alienBloodEffects);
}

int Settings::getStructuresDeformFromFile() {
    return STRUCTURES_DEFORM.read();
}

void Settings::storeStructuresDeformEnabled(bool enabled) {
    STRUCTURES_DEFORM.write(int(enabled), DisplaySettings::structuresDeform);
}

std::string Settings::getDroneCameraEffectsFromFile() {
    return DRONE_CAMERA_EFFECTS.read();
}

void Settings::storeDroneCameraEffectsValue(const std::string& level) {
    DRONE_CAMERA_EFFECTS.write(level, DisplaySettings::droneCameraEffects);
}

std::string Settings::getMarineHeadcamEffectsFromFile() {
    return HEADCAM_EFFECTS.read();
}

void Settings::storeMarineHeadCamEffectsValue(const std::string& level) {
    HEADCAM_EFFECTS.write(level, DisplaySettings::marineHeadcamEffects);
}

std::string Settings::getMapEffectsFromFile() {
    return MAP_EFFECTS.read();
}

void Settings::storeMapEffectsValue(const std::string& level) {
    MAP_EFFECTS.write(level, DisplaySettings::mapEffects);
}

void DisplaySettings::hideOrShowExtraDetail() {
    if (terrainHasBoulders == 1)
        Scene::instantiate("BouldersInTerrain");
    if (terrainAdditionalBaseTheming == 1)
        Scene::instantiate("AdditionalBaseTheming");
}

} // namespace lw
