/*
 * Loads and stores the display settings, each a tag in one settings file with a default for when
 * it is absent. The getters go to the file and leave the copies in DisplaySettings alone. The
 * store methods that have a copy to keep write the file first and change the copy only once the
 * file holds the value. Width and height go in together, as one transaction.
 * hideOrShowExtraDetail() looks at the copies and not at the file, so they have to be filled
 * before it is called.
 */
#include "game/frontend/display_settings.h"
#include "engine/scene/scene.h"
#include "engine/store/store.h"
#include "game/frontend/print_screen_resolutions_script.h"
#include "game/saves/settings_string.h"
#include "game/saves/store_failure_notice.h"

#include <fmt/format.h>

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
    // A tag that is absent is not held, even if the value equals its default. With no
    // weatherEffects in the file, read() gives 1 but holds(1) is false, so storing a 1 does write
    // it.
    [[nodiscard]] bool holds(const Value& value) const {
        const std::optional<Store::Value> stored = Store::tryLoadValue(address());
        return stored && *stored == Store::Value(value);
    }
    // A value that the file holds already is not written again, so that storing it again cannot fail.
    bool write(const Value& value) const {
        // True both for a value already held and for one just written; false only when the attempt
        // to store it failed.
        return holds(value) || StoreFailureNotice::tryToStore(fmt::format("The setting {}", tag),
                                                              [&] { Store::save(address(), value); });
    }
    // The copy stays as it was when the file keeps what it held.
    void write(Value value, Value& copy) const {
        if (write(value))
            copy = std::move(value);
    }
};

// An absent width or height reads as -1, which no screen has, so it cannot be mistaken for a
// stored size.
const Setting<int> WIDTH{"screenResolutionWidth", -1};
const Setting<int> HEIGHT{"screenResolutionHeight", -1};
const Setting<bool> HAS_SET_RESOLUTION{"hasSetScreenResolution", false};
const Setting<bool> HAS_CALIBRATED{"hasEverCalibratedSettings", false};
// From here on the defaults equal the starting values of the copies in DisplaySettings. Change one
// and the other has to follow, or a setting would differ before and after the file is read.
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

// Both or neither, so that the file never holds half of a resolution.
void Settings::setResolutionFromString(const std::string& resolution) {
    const ScreenResolution size{resolution};
    // Nothing is written when both numbers are held already. If the file has 1280 by 720 and 1280
    // by 800 is asked for, the width matches but the height does not, so both are saved again.
    const bool isStored =
        (WIDTH.holds(size.width()) && HEIGHT.holds(size.height())) ||
        StoreFailureNotice::tryToStore("The resolution", [&] {
            // A save that throws leaves the block before commit(), and the copies below then stay
            // as they were.
            Store::Transaction file(SettingsString::SYSTEM_SETTINGS_FILE, Store::Transaction::KeepOtherTags);
            Store::save(WIDTH.address(), size.width());
            Store::save(HEIGHT.address(), size.height());
            file.commit();
        });
    // This also runs when nothing had to be written, since the copies start at 800 by 600 whatever
    // the file holds.
    if (isStored) {
        DisplaySettings::screenResolutionWidth = size.width();
        DisplaySettings::screenResolutionHeight = size.height();
    }
}

bool Settings::hasSetScreenResolutionFromFile() {
    return HAS_SET_RESOLUTION.read();
}

// Goes one way: no method here sets this back to false.
void Settings::setSetScreenResolutionToFile() {
    HAS_SET_RESOLUTION.write(true);
}

bool Settings::getHasEverCalibratedSettings() {
    return HAS_CALIBRATED.read();
}

void Settings::setHasEverCalibratedSettings(bool value) {
    // The outcome is dropped, so a caller does not learn from here whether the file took the
    // value.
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
    // Stored as a number: true becomes 1, the one value that hideOrShowExtraDetail() takes as on.
    BASE_THEMING.write(int(enabled), DisplaySettings::terrainAdditionalBaseTheming);
}

int Settings::getTerrainHasBouldersFromFile() {
    // Handed on as stored, without the narrowing that the weather gets: a 2 stays a 2, and a copy
    // of 2 adds no boulders.
    return BOULDERS.read();
}

void Settings::storeBouldersInTerrainEnabled(bool enabled) {
    BOULDERS.write(int(enabled), DisplaySettings::terrainHasBoulders);
}

// A switch, written as 0 or 1. The scene keeps its rain only for a 1, so any other number reads as off.
int Settings::getWeatherEffectsFromFile() {
    // A stored 2 gives 0, while an absent tag reads as its default of 1 and so gives 1.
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
    // Off while the file lacks it, unlike the boulders, the theming, the weather and the blood.
    return STRUCTURES_DEFORM.read();
}

void Settings::storeStructuresDeformEnabled(bool enabled) {
    STRUCTURES_DEFORM.write(int(enabled), DisplaySettings::structuresDeform);
}

std::string Settings::getDroneCameraEffectsFromFile() {
    return DRONE_CAMERA_EFFECTS.read();
}

void Settings::storeDroneCameraEffectsValue(const std::string& level) {
    // The level is not checked against a list; whatever text comes in is stored and later read
    // back.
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

// Only adds, and never removes: each call instantiates again what is switched on, so a scene
// should call it once. Switching a setting off later does not take away what is already there.
void DisplaySettings::hideOrShowExtraDetail() {
    if (terrainHasBoulders == 1)
        Scene::instantiate("BouldersInTerrain");
    if (terrainAdditionalBaseTheming == 1)
        Scene::instantiate("AdditionalBaseTheming");
}

} // namespace lw
