#include "content/content.h"
#include "engine/core/fatal_signals.h"
#include "engine/core/files.h"
#include "engine/device/device.h"
#include "engine/engine.h"
#include "engine/scene/scene.h"
#include "engine/store/store.h"
#include "game/saves/data_files.h"
#include "platform/window/desktop.h"
#include "platform/window/window_host.h"

#include <CLI/CLI.hpp>

#include <iostream>
#include <optional>
#include <random>

namespace lw {
namespace {

struct Options {
    // Given or not: an empty one is refused, like any other folder that cannot hold saves.
    std::optional<std::string> dataFolder;
    bool fullScreen = false;
    bool noSound = false;
};

// Locked before the window opens, so that a second copy on the same folder is turned away at once.
void play(const std::filesystem::path& dataFolder, const Options& options) {
    Screen::setFullScreen(options.fullScreen);
    WindowHost host("Long Watch", !options.noSound);

    Store::setDataFolder(dataFolder);
    Device::provide(desktopServices());

    Engine::reset(std::random_device()());
    defineContent();
    Scene::load(0);
    while (!Device::isQuitting())
        host.runFrame();
    Engine::shutDown();
}

} // namespace
} // namespace lw

int main(int argc, char** argv) {
    // A crash says which signal it was and where, even when nothing else is logged.
    lw::FatalSignals::install();
    lw::Options options;
    CLI::App app("Long Watch: hold a mining colony through thirty waves. F11 switches to the full screen and back.",
                 "longwatch");
    app.set_version_flag("--version", "Long Watch " LONGWATCH_VERSION);
    app.add_option("--data-dir", options.dataFolder,
                   "Where saves and settings are kept (default: your preference folder)")
        ->type_name("DIR");
    app.add_flag("--fullscreen", options.fullScreen, "Start on the full screen");
    app.add_flag("--no-sound", options.noSound, "Play in silence");
    CLI11_PARSE(app, argc, argv);

    std::filesystem::path dataFolder;
    std::optional<lw::FolderLock> dataFolderLock;
    try {
        dataFolder = options.dataFolder ? std::filesystem::path(*options.dataFolder) : lw::preferenceFolder();
        dataFolderLock.emplace(dataFolder, lw::isDataFileName);
    } catch (const std::exception& failure) {
        lw::reportStartFailure(failure);
        return EXIT_FAILURE;
    }
    try {
        lw::play(dataFolder, options);
    } catch (const std::exception& failure) {
        std::cerr << "longwatch: " << failure.what() << '\n';
        return EXIT_FAILURE;
    }
}
