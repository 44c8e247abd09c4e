#include "platform/window/desktop.h"

#include "engine/core/log.h"

#include <SDL.h>

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <optional>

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

bool openUrl(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) == 0)
        return true;
    Log::warning("cannot open {}: {}", url, SDL_GetError());
    return false;
}

} // namespace

Device::Services desktopServices() {
    Device::Services services{.picturesFolder = picturesFolder(), .openUrl = openUrl};
    if (const int megabytes = SDL_GetSystemRAM(); megabytes > 0)
        services.memoryMegabytes = megabytes;
    services.processorMegahertz = processorMegahertz().value_or(services.processorMegahertz);
    return services;
}

std::filesystem::path preferenceFolder() {
    const std::unique_ptr<char, void (*)(void*)> path(SDL_GetPrefPath("", "longwatch"), SDL_free);
    if (!path)
        throw std::runtime_error(
            fmt::format("there is no folder for saved games ({}); try --data-dir", SDL_GetError()));
    return path.get();
}

void reportFolderInUse(const std::string& why) {
    const std::string line = why + "; close it first, or start this one with another --data-dir";
    std::cerr << "longwatch: " << line << '\n';
    // Fails at once where there is no display, having said it on standard error already.
    const std::string sentence =
        fmt::format("{}{}.", char(std::toupper(static_cast<unsigned char>(line.front()))), line.substr(1));
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Long Watch", sentence.c_str(), nullptr);
}

} // namespace lw
