#include "support/program_start.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/device/device.h"
#include "engine/device/screen.h"
#include "engine/engine.h"
#include "engine/graphics/quality.h"
#include "engine/store/store.h"

#include <utility>

namespace lw {
namespace {

struct Entry {
    std::string name;
    std::unique_ptr<ProgramStart::Kept> kept;
};

std::vector<Entry>& entries() {
    static std::vector<Entry> kept;
    return kept;
}

// The engine's class-wide state that a test may change and its reset leaves: the generators' state, the display,
// the machine's services, the quality, the log's level and the data folder.
struct EngineStart {
    Random play{0};
    Random decoration{0};
    Resolution native;
    std::vector<Resolution> modes;
    Resolution chosen;
    bool fullScreen = false;
    bool verticalSync = false;
    std::optional<Quality> quality;
    std::filesystem::path dataFolder;
};

EngineStart& engineStart() {
    static EngineStart start;
    return start;
}

void takeEngineState() {
    EngineStart& start = engineStart();
    start.play = Random::play();
    start.decoration = Random::decoration();
    start.native = Screen::nativeResolution();
    start.modes = Screen::displayModes();
    start.chosen = {Screen::width(), Screen::height()};
    start.fullScreen = Screen::isFullScreen();
    start.verticalSync = Screen::hasVerticalSync();
    start.quality = Quality::current();
    start.dataFolder = Store::dataFolder();
}

void putBackEngineState() {
    const EngineStart& start = engineStart();
    Engine::reset(1);
    Random::play() = start.play;
    Random::decoration() = start.decoration;
    Screen::describeDisplay(start.native, start.modes);
    Screen::setResolution(start.chosen.width, start.chosen.height);
    Screen::setFullScreen(start.fullScreen);
    Screen::setVerticalSync(start.verticalSync);
    Quality::current() = *start.quality;
    Device::provide({});
    // The program starts with the log at this level.
    Log::setLevel(Log::Level::Info);
    Store::setDataFolder(start.dataFolder);
}

} // namespace

void ProgramStart::add(std::string name, std::unique_ptr<Kept> kept) {
    entries().push_back({std::move(name), std::move(kept)});
}

void ProgramStart::takeAll() {
    takeEngineState();
    for (Entry& entry : entries())
        entry.kept->take();
}

void ProgramStart::putBackAll() {
    putBackEngineState();
    for (Entry& entry : entries())
        entry.kept->putBack();
}

std::vector<std::string> ProgramStart::keptNames() {
    std::vector<std::string> names;
    for (const Entry& entry : entries())
        names.push_back(entry.name);
    return names;
}

} // namespace lw
