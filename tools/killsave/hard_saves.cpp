#include "killsave/hard_saves.h"

#include "engine/core/files.h"
#include "engine/scene/scene.h"
#include "engine/store/store.h"
#include "game/base/obstacle_script.h"
#include "game/control/credits_and_tallies.h"
#include "game/control/save_links.h"
#include "game/control/scene_links.h"
#include "game/control/wave_parameters.h"
#include "game/frontend/scene_selector_script.h"
#include "game/saves/unique_save_manager.h"

#include <fmt/format.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <map>
#include <thread>

namespace lw {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;
using Clock = std::chrono::steady_clock;

constexpr std::string_view SLOT = "slotOne";
constexpr int CALIBRATIONS = 5;
constexpr int FIRST_BALANCE = 1000;
// The kills fall this far past the time that a whole save takes, so that some of them come too late.
constexpr double KILL_WINDOW = 1.3;
constexpr const char* SAVE_FAILED_TEXT = "Save failed. Nothing was overwritten.";
// Whom a root process becomes, so that a read-only folder is read-only to it.
constexpr uid_t NOBODY = 65534;

std::string slotFile() {
    return UniqueSaveManager::fileNameOf(SLOT);
}

std::optional<Bytes> slotBytes(const fs::path& folder) {
    return readFile(folder / slotFile());
}

// In a child, which must end without unwinding anything of the parent's.
[[noreturn]] void saveAndExit() {
    try {
        SaveLinks::saveGame(SLOT);
    } catch (const std::exception&) {
        _exit(1);
    }
    _exit(0);
}

// A temporary file is no save: one that a kill leaves behind stays until the folder is next locked.
std::map<std::string, Bytes> filesIn(const fs::path& folder) {
    std::map<std::string, Bytes> files;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        if (entry.is_regular_file() && entry.path().extension() != ".tmp")
            files[entry.path().filename().string()] = readFile(entry.path()).value_or(Bytes{});
    return files;
}

// Whatever waits in the parent's buffer would be printed by the child too.
pid_t forkCleanly() {
    std::fflush(stdout);
    std::fflush(stderr);
    return fork();
}

int exitStatusOf(pid_t child) {
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace

HardSaves::HardSaves(Driver& chosen, fs::path dataFolder, std::uint64_t seed)
    : driver(chosen), folder(std::move(dataFolder)), scratch(folder.string() + ".scratch"), dice(seed) {
    fs::create_directories(scratch);
    // A fight, so that every save differs from the one before.
    driver.startCampaign();
    driver.untilText("Close", 30);
    driver.tap("Close");
    driver.untilText("Start wave", 10);
    driver.tap("Start wave");
    driver.wait(5);
}

HardSaves::~HardSaves() {
    std::error_code ignored;
    fs::remove_all(scratch, ignored);
}

// The bytes that a save of the game as it stands gives, written in another folder.
Bytes HardSaves::saveElsewhere() {
    Store::setDataFolder(scratch);
    SaveLinks::saveGame(SLOT);
    Store::setDataFolder(folder);
    return slotBytes(scratch).value();
}

double HardSaves::secondsToSaveInAChild() {
    const Bytes expected = saveElsewhere();
    const Clock::time_point start = Clock::now();
    const pid_t child = forkCleanly();
    if (child == 0)
        saveAndExit();
    if (exitStatusOf(child) != 0)
        throw std::runtime_error("the game cannot save at all");
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    if (slotBytes(folder) != expected)
        throw std::runtime_error("two saves of the same moment differ, so a kill's outcome cannot be judged");
    return seconds;
}

int HardSaves::killDuringSaves(int count) {
    std::vector<double> times;
    for (int i = 0; i < CALIBRATIONS; ++i) {
        driver.wait(0.3f);
        times.push_back(secondsToSaveInAChild());
    }
    std::ranges::sort(times);
    const double saveSeconds = times[times.size() / 2];
    std::uniform_real_distribution<double> moment(0, saveSeconds * KILL_WINDOW);

    int keptOld = 0, tookNew = 0, faults = 0, interrupted = 0;
    for (int i = 1; i <= count; ++i) {
        driver.wait(0.3f);
        // Every save differs from the one before, so that the two can be told apart.
        CreditsAndTallies::creditBalance = FIRST_BALANCE + i;
        const std::optional<Bytes> old = slotBytes(folder);
        const Bytes expected = saveElsewhere();
        const double delay = moment(dice);
        const pid_t child = forkCleanly();
        if (child == 0)
            saveAndExit();
        std::this_thread::sleep_for(std::chrono::duration<double>(delay));
        interrupted += kill(child, SIGKILL) == 0 && exitStatusOf(child) == -1;

        const std::optional<Bytes> now = slotBytes(folder);
        const SaveGameSlotMetadata seen = UniqueSaveManager::getGameSlotMetadata(1);
        if (now == expected && !seen.isDamaged) {
            ++tookNew;
        } else if (now == old && !seen.isDamaged) {
            ++keptOld;
        } else {
            ++faults;
            fmt::print("save {}: killed after {:.2f} ms, the slot is neither the old save nor the new one ({} bytes, "
                       "{})\n",
                       i, delay * 1000, now ? now->size() : 0, seen.isDamaged ? "damaged" : "readable");
        }
    }
    fmt::print("{} saves killed within {:.2f} ms ({} before they ended): {} kept the old save, {} the new one, {} "
               "neither\n",
               count, saveSeconds * KILL_WINDOW * 1000, interrupted, keptOld, tookNew, faults);
    return faults;
}

void HardSaves::playToTheEndOfAWave() {
    if (driver.canTap("Slot 1"))
        return;
    // The door holds and no miner needs fetching, so the wave is won once its clock runs out.
    ObstacleScript& door = *SceneLinks::baseEntrance->get<ObstacleScript>();
    door.health = door.maxHealth = 1e9f;
    WaveParameters::waveNumberOfMinersToRescue = 0;
    WaveParameters::waveDurationSeconds = 30;
    driver.untilText("Slot 1", 600);
}

int HardSaves::saveIntoAFullFolder() {
    return saveUnder(Restriction::Full);
}

int HardSaves::saveIntoAReadOnlyFolder() {
    return saveUnder(Restriction::ReadOnly);
}

// The child taps Slot 1 and Next wave at the end of a wave, and must be told that saving failed and stay.
int HardSaves::saveUnder(Restriction restriction) {
    const char* name = restriction == Restriction::Full ? "full" : "read-only";
    playToTheEndOfAWave();
    const std::map<std::string, Bytes> before = filesIn(folder);
    const fs::perms permissions = fs::status(folder).permissions();
    if (restriction == Restriction::ReadOnly)
        fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                    fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);

    const pid_t child = forkCleanly();
    if (child == 0) {
        if (restriction == Restriction::Full) {
            // Any write past the first byte fails, as on a full disk.
            const rlimit none{0, 0};
            std::signal(SIGXFSZ, SIG_IGN);
            setrlimit(RLIMIT_FSIZE, &none);
        } else if (geteuid() == 0 && (setgid(NOBODY) != 0 || setuid(NOBODY) != 0)) {
            _exit(3);
        }
        driver.tap("Slot 1");
        driver.wait(1);
        const bool saidSo = driver.sees(SAVE_FAILED_TEXT);
        driver.tap("Next wave");
        driver.wait(3);
        const bool stayed = Scene::currentIndex() == SCENE_GAME && driver.canTap("Next wave");
        const bool saidSoAgain = driver.sees(SAVE_FAILED_TEXT);
        if (!saidSo || !stayed || !saidSoAgain)
            fmt::print("{} folder: the slot's save {}, and Next wave {}\n", name,
                       saidSo ? "said that it failed" : "did not say that it failed",
                       stayed ? (saidSoAgain ? "stayed and said so" : "stayed silently") : "went on");
        std::fflush(stdout);
        _exit(saidSo && stayed && saidSoAgain ? 0 : 1);
    }
    const int status = exitStatusOf(child);
    fs::permissions(folder, permissions);

    int faults = status == 0 ? 0 : 1;
    if (status == 3)
        fmt::print("{} folder: cannot give up the rights of root to test it\n", name);
    const std::map<std::string, Bytes> after = filesIn(folder);
    for (const auto& [file, bytes] : before)
        if (!after.contains(file) || after.at(file) != bytes) {
            ++faults;
            fmt::print("{} folder: {} was {}\n", name, file, after.contains(file) ? "changed" : "lost");
        }
    for (const auto& [file, bytes] : after)
        if (!before.contains(file)) {
            ++faults;
            fmt::print("{} folder: {} was left behind\n", name, file);
        }
    fmt::print("{} folder: {}\n", name, faults == 0 ? "the game said that saving failed and lost nothing" : "FAULTY");
    return faults;
}

} // namespace lw
