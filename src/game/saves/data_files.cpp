/*
 * Decides by exact file name whether a file belongs to the game and what to call it when damaged.
 * Saves and crew photos are recognised by building each possible name and comparing; the other
 * files are looked up in one table, which serves both questions.
 */
#include "game/saves/data_files.h"

#include "game/control/level_start_state_script.h"
#include "game/frontend/settings_menu.h"
#include "game/saves/settings_string.h"
#include "game/saves/unique_save_manager.h"

#include <algorithm>
#include <array>

namespace lw {
namespace {

bool isSaveFile(std::string_view name) {
    const auto isNamed = [name](std::string_view saveName) { return UniqueSaveManager::fileNameOf(saveName) == name; };
    for (int slot = 1; slot <= UniqueSaveManager::SLOT_COUNT; ++slot)
        if (isNamed(UniqueSaveManager::slotSaveName(slot)))
            return true;
    return isNamed(UniqueSaveManager::NEXT_WAVE) || isNamed(UniqueSaveManager::RETRY_WAVE);
}

// Counted from 1; nothing for a name that is no crew photo's.
std::optional<int> crewPhotoNumber(std::string_view name) {
    for (int number = 1; number <= SQUAD_SIZE; ++number)
        if (LevelStartStateScript::customProfilePhotoFileName(number) == name)
            return number;
    return std::nullopt;
}

struct Titled {
    std::string_view name;
    const char* title;
};

// An entry here both marks the name as the game's and gives it a title. Two files may share a
// title, as the graphics settings do.
const std::array<Titled, 6> TITLED_FILES{{
    {LevelStartStateScript::teamMembersFileName, "Crew roster"},
    {SettingsString::SYSTEM_SETTINGS_FILE, "Settings"},
    {settingsMenu::INI_FILE, "Graphics settings"},
    {settingsMenu::PREFERENCES_FILE, "Graphics settings"},
    {SettingsString::FLAGS_FILE, "Advice flags"},
    {SettingsString::BENCHMARK_FILE, "Benchmark result"},
}};

} // namespace

bool isDataFileName(std::string_view name) {
    // A photo's number is at least 1, but the optional counts as true for holding any number at
    // all.
    return isSaveFile(name) || crewPhotoNumber(name) ||
           std::ranges::find(TITLED_FILES, name, &Titled::name) != TITLED_FILES.end();
}

std::optional<std::string> damagedFileTitle(std::string_view name) {
    if (crewPhotoNumber(name))
        return "Crew photos";
    const auto titled = std::ranges::find(TITLED_FILES, name, &Titled::name);
    // A save's name is not in the table, so it ends here with nothing.
    return titled != TITLED_FILES.end() ? std::optional<std::string>(titled->title) : std::nullopt;
}

} // namespace lw
