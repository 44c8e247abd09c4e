#include "platform/window/desktop.h"

#include "engine/core/files.h"
#include "engine/core/log.h"

#include <SDL.h>

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>

namespace lw {
namespace {

// What follows the start of the file's first line that starts so.
std::optional<std::string> restOfLine(const std::filesystem::path& file, std::string_view start) {
    std::ifstream lines(file);
    for (std::string line; std::getline(lines, line);)
        if (line.starts_with(start))
            return line.substr(start.size());
    return std::nullopt;
}

std::optional<int> processorMegahertz() {
    if (int kilohertz = 0; std::ifstream("/sys/devices/system/cpu/cpu0/cpufreq/cpuinfo_max_freq") >> kilohertz)
        return kilohertz / 1000;
    if (const std::optional<std::string> rest = restOfLine("/proc/cpuinfo", "cpu MHz"))
        return std::atoi(rest->c_str() + (rest->find(':') + 1));
    return std::nullopt;
}

std::filesystem::path picturesFolder() {
    const char* variable = std::getenv("HOME");
    if (!variable)
        return {};
    const std::filesystem::path home = variable;
    const std::string name =
        restOfLine(home / ".config/user-dirs.dirs", "XDG_PICTURES_DIR=\"$HOME/").value_or("Pictures");
    const std::filesystem::path folder = home / name.substr(0, name.find('"'));
    std::error_code ignored;
    return std::filesystem::is_directory(folder, ignored) ? folder : home;
}

// SDL starts the system's opener in a process of its own and does not wait for it, so its success tells nothing of
// a browser: on a desktop without one, the opener fails after SDL has reported success.
Device::PageOpening openUrl(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) == 0)
        return Device::PageOpening::Unconfirmed;
    Log::warning("cannot open {}: {}", url, SDL_GetError());
    return Device::PageOpening::Failed;
}

} // namespace

Device::Services desktopServices() {
    Device::Services services{.picturesFolder = picturesFolder(), .openUrl = openUrl};
    if (const int megabytes = SDL_GetSystemRAM(); megabytes > 0)
        services.memoryMegabytes = megabytes;
    services.processorMegahertz = processorMegahertz().value_or(services.processorMegahertz);
    return services;
}

// The base-directory convention counts an XDG_DATA_HOME that is empty, or not an absolute path, as unset, but SDL
// would take it as it stands: such a value is unset in this process's environment (and so in that of the programs it
// starts), which makes SDL take ~/.local/share. An empty home gives no folder either.
std::filesystem::path preferenceFolder() {
    if (const char* dataHome = std::getenv("XDG_DATA_HOME");
        !dataHome || !std::filesystem::path(dataHome).is_absolute()) {
        unsetenv("XDG_DATA_HOME");
        if (const char* home = std::getenv("HOME"); !home || !*home)
            throw std::runtime_error("there is no folder for saved games (neither XDG_DATA_HOME nor HOME is set); "
                                     "try --data-dir");
    }
    const std::unique_ptr<char, void (*)(void*)> path(SDL_GetPrefPath("", "longwatch"), SDL_free);
    if (!path)
        throw std::runtime_error(
            fmt::format("there is no folder for saved games ({}); try --data-dir", SDL_GetError()));
    return path.get();
}

std::string startFailureLine(const std::exception& failure) {
    if (dynamic_cast<const FolderInUse*>(&failure))
        return std::string(failure.what()) + "; close it first, or start this one with another --data-dir";
    if (const auto* folderFailure = dynamic_cast<const std::filesystem::filesystem_error*>(&failure))
        return fmt::format("the folder {} cannot hold saved games ({}); try another --data-dir",
                           folderFailure->path1().empty() ? "\"\"" : folderFailure->path1().string(),
                           folderFailure->code().message());
    return failure.what();
}

// A box is as wide as its longest line: the sentence is broken at spaces, and a word too long for a line, such as a
// long path, keeps only its ends, cut between characters.
std::string startFailureBoxText(const std::string& line) {
    constexpr std::size_t WIDEST = 80;
    constexpr std::string_view ELLIPSIS = "...";
    const auto isInsideCharacter = [](char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; };
    std::string text, row;
    std::istringstream words(
        fmt::format("{}{}.", char(std::toupper(static_cast<unsigned char>(line.front()))), line.substr(1)));
    for (std::string word; words >> word;) {
        if (word.size() > WIDEST) {
            std::size_t head = (WIDEST - ELLIPSIS.size()) / 2, tail = word.size() - head;
            while (head > 0 && isInsideCharacter(word[head]))
                --head;
            while (tail < word.size() && isInsideCharacter(word[tail]))
                ++tail;
            word = word.substr(0, head) + std::string(ELLIPSIS) + word.substr(tail);
        }
        if (!row.empty() && row.size() + 1 + word.size() > WIDEST) {
            text += row + '\n';
            row.clear();
        }
        row += (row.empty() ? "" : " ") + word;
    }
    return text + row;
}

void reportStartFailure(const std::exception& failure) {
    const std::string line = startFailureLine(failure);
    std::cerr << "longwatch: " << line << '\n';
    // A desktop is where DISPLAY or WAYLAND_DISPLAY names one.
    const auto names = [](const char* variable) {
        const char* value = std::getenv(variable);
        return value && *value;
    };
    if (!names("DISPLAY") && !names("WAYLAND_DISPLAY"))
        return;
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Long Watch", startFailureBoxText(line).c_str(), nullptr) != 0)
        std::cerr << "longwatch: the message box cannot be shown (" << SDL_GetError() << ")\n";
}

} // namespace lw
