/*
 * Has the game write a set of files, then tries mutated copies of them one at a time. The
 * constructor keeps the originals in memory; run() picks one in turn and mutates it, and
 * tryMutant() forks a child that puts the mutant in the data folder and takes the game through the
 * screens that read it. What went wrong comes back as the child's exit status or signal, which the
 * parent turns into words. Parent and child share the folder on disk, so restoreFolder() has to
 * follow each trial.
 */
#include "mutate/file_trials.h"

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "engine/store/file_format.h"
#include "engine/store/store.h"
#include "game/control/level_start_state_script.h"
#include "game/control/save_links.h"
#include "game/frontend/scene_selector_script.h"
#include "game/saves/settings_string.h"
#include "game/saves/unique_save_manager.h"

#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <thread>

namespace lw {
namespace {

namespace fs = std::filesystem;
// Real time, not game time, after which a child counts as hung.
constexpr std::chrono::seconds TRIAL_LIMIT{120};

// The game took a damaged save for a good one.
class DamagedSaveAccepted : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// These are the child's exit statuses, set by tryInChild() and read by tryMutant().
enum Verdict { FINE = 0, DAMAGED_SAVE_ACCEPTED = 1, THREW = 2, ERRORS_LOGGED = 4 };

// The phrase that the game's own settings strings carry.
std::string gamePhrase() {
    const std::string settings = SettingsString::plain("file", "tag");
    // Skips the 9 characters of "password=" to land on the phrase. The end is the last "&tag=", so
    // a phrase with that text in it would not be cut short.
    const std::size_t start = settings.find("password=") + 9;
    return settings.substr(start, settings.rfind("&tag=") - start);
}

Picture somePhoto() {
    Picture photo(96, 128);
    // Red follows x, green follows y and blue mixes both: the pixel at 5, 3 gets a blue of 6/16,
    // as 5 xor 3 is 6.
    for (int y = 0; y < photo.height(); ++y)
        for (int x = 0; x < photo.width(); ++x)
            photo.setPixel(x, y, {float(x) / 96, float(y) / 128, float((x ^ y) % 16) / 16, 1});
    return photo;
}

void tapIfShown(Driver& driver, std::string_view label) {
    if (driver.canTap(label))
        driver.tap(label);
}

} // namespace

// The driver is kept by reference and has to outlive this object. Construction already plays the
// game, and throws if one of the expected files was not written.
FileTrials::FileTrials(Driver& chosen, fs::path dataFolder, fs::path findingsFolder, std::uint64_t seed)
    : driver(chosen), folder(std::move(dataFolder)), findings(std::move(findingsFolder)), dice(seed),
      phrase(gamePhrase()) {
    writeOriginals();
}

// Plays a little and edits the crew, so that each file is one that the game wrote.
void FileTrials::writeOriginals() {
    driver.startCampaign();
    driver.untilText("Close", 30);
    driver.tap("Close");
    driver.untilText("Start wave", 10);
    driver.tap("Start wave");
    driver.wait(10);
    SaveLinks::saveGame(UniqueSaveManager::slotSaveName(1));
    const std::string crew = LevelStartStateScript::teamMembersFileName;
    for (const auto& [tag, value] : {std::pair{"firstNameMarine1", "Ada"},
                                     {"surnameMarine1", "Okafor"},
                                     {"rankMarine1", "Sergeant"},
                                     {"serialNumberMarine1", "LW-0001"}})
        Store::save(SettingsString::stored(crew, tag), std::string(value));
    Store::savePicture(LevelStartStateScript::customProfilePhotoFileName(1), somePhoto());
    driver.load(SCENE_GAME_MODE);
    driver.wait(1);

    const std::pair<std::string, Reader> files[] = {
        {UniqueSaveManager::fileNameOf(UniqueSaveManager::slotSaveName(1)), Reader::Save},
        {"systemSettings.txt", Reader::Settings},
        {SettingsString::FLAGS_FILE, Reader::Settings},
        {crew, Reader::Crew},
        {LevelStartStateScript::customProfilePhotoFileName(1), Reader::Picture}};
    for (const auto& [file, reader] : files) {
        std::optional<Bytes> bytes = readFile(folder / file);
        if (!bytes)
            throw std::runtime_error(fmt::format("the game wrote no {}", file));
        // A picture is not in the store's format, so it gets byte changes alone.
        originals.push_back({file, reader, reader != Reader::Picture, std::move(*bytes)});
    }
}

void FileTrials::restoreFolder() {
    // Whatever a child added goes too, not just the mutant, so that one trial leaves nothing for
    // the next.
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        fs::remove_all(entry.path());
    for (const Original& original : originals)
        replaceFile(folder / original.file, original.bytes);
}

int FileTrials::run(int count) {
    int faults = 0;
    std::map<std::string, int> tried;
    for (int trial = 1; trial <= count; ++trial) {
        // Takes the files in turn: with five of them trial 1 gets index 1 and trial 5 wraps to
        // index 0.
        const Original& original = originals[trial % originals.size()];
        // A store file's bytes, its values, or the values within its records, a third of the time each.
        const std::uint64_t how = original.isStoreFile ? dice() % 3 : 2;
        const Mutant mutant = how == 0   ? mutateValues(original.bytes, phrase, dice)
                              : how == 1 ? mutateRecords(original.bytes, phrase, dice)
                                         : mutateBytes(original.bytes, dice);
        ++tried[original.file];

        const std::string verdict = tryMutant(original, mutant);
        if (!verdict.empty()) {
            ++faults;
            fs::create_directories(findings);
            // replay() finds the original by the part of this name after the number and dash.
            const fs::path kept = findings / fmt::format("{}-{}", trial, original.file);
            replaceFile(kept, mutant.bytes);
            fmt::print("trial {}: {} ({}): {}; kept as {}\n", trial, original.file, mutant.change, verdict,
                       kept.string());
            std::fflush(stdout);
        }
        restoreFolder();
    }
    for (const auto& [file, trials] : tried)
        fmt::print("{}: {} mutants\n", file, trials);
    return faults;
}

// What harm the mutant did, if any.
std::string FileTrials::tryMutant(const Original& original, const Mutant& mutant) {
    // Text still in the buffers would be copied into the child and printed twice.
    std::fflush(stdout);
    std::fflush(stderr);
    // The child gets its own copy of the running game, so whatever the mutant does to memory ends
    // with it.
    const pid_t child = fork();
    if (child == 0)
        tryInChild(original, mutant);
    int status = 0;
    const auto deadline = std::chrono::steady_clock::now() + TRIAL_LIMIT;
    bool hung = false;
    while (waitpid(child, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(child, SIGKILL);
            // Collects the killed child, which would otherwise stay behind as a zombie.
            waitpid(child, &status, 0);
            hung = true;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }

    std::string verdict;
    // Comes first because a child killed for hanging has also ended by a signal and would read as
    // a crash.
    if (hung)
        verdict = "hung";
    else if (WIFSIGNALED(status))
        verdict = fmt::format("crashed with signal {}", WTERMSIG(status));
    else if (WEXITSTATUS(status) == DAMAGED_SAVE_ACCEPTED)
        verdict = "a damaged save was taken for a good one";
    else if (WEXITSTATUS(status) == THREW)
        verdict = "the game threw";
    else if (WEXITSTATUS(status) == ERRORS_LOGGED)
        verdict = "errors were logged";
    return verdict;
}

bool FileTrials::replay(const fs::path& file) {
    const std::string name = file.filename().string();
    const auto original = std::ranges::find_if(
        originals, [&](const Original& candidate) { return name.ends_with("-" + candidate.file); });
    if (original == originals.end())
        throw std::runtime_error(fmt::format("{} is the mutant of no file that the game keeps", name));
    const std::optional<Bytes> bytes = readFile(file);
    if (!bytes)
        throw std::runtime_error(fmt::format("cannot read {}", file.string()));
    // The kept file does not say whether it is whole, so a store file counts as whole if it still
    // decodes, and a picture in any case.
    const bool isWhole = !original->isStoreFile || Store::decodeFile(*bytes, phrase).has_value();
    const std::string verdict = tryMutant(*original, {*bytes, isWhole, "as kept"});
    fmt::print("{}: {}\n", name, verdict.empty() ? "no harm" : verdict);
    restoreFolder();
    return !verdict.empty();
}

void FileTrials::tryInChild(const Original& original, const Mutant& mutant) {
    // The child inherits the parent's count, so the difference is what was logged during this
    // trial.
    const int errorsBefore = Log::errorCount();
    int verdict = FINE;
    try {
        replaceFile(folder / original.file, mutant.bytes);
        readAsTheGameDoes(original.reader, mutant.isWhole);
    } catch (const DriveError&) {
        // A screen that the mutant changed: the reading is what is on trial, not the way there.
    } catch (const DamagedSaveAccepted& damagedAccepted) {
        // This handler stands before the one for std::exception, from which its type derives; the
        // other way round the verdict would be THREW.
        fmt::print("{}: {}\n", original.file, damagedAccepted.what());
        verdict = DAMAGED_SAVE_ACCEPTED;
    } catch (const std::exception& failure) {
        fmt::print("{}: {}\n", original.file, failure.what());
        verdict = THREW;
    }
    // A verdict already reached stands. Logged errors also count after a DriveError, which leaves
    // the verdict at FINE.
    if (verdict == FINE && Log::errorCount() > errorsBefore)
        verdict = ERRORS_LOGGED;
    // _exit flushes no stdio buffers and runs no destructors, so the output has to be sent here.
    std::fflush(stdout);
    std::fflush(stderr);
    _exit(verdict);
}

// Throws DamagedSaveAccepted when the game takes a damaged save for a good one.
void FileTrials::readAsTheGameDoes(Reader reader, bool isWhole) {
    switch (reader) {
    case Reader::Save: {
        // The summary is tested before the slot is opened, as a damaged save must already be
        // marked there.
        if (!isWhole && !UniqueSaveManager::getGameSlotMetadata(1).isDamaged)
            throw DamagedSaveAccepted("the slot's summary shows a damaged save as whole");
        driver.load(SCENE_SURVIVAL_NEW_OR_SAVED_GAME);
        driver.wait(1);
        if (!driver.canTap("Slot 1"))
            return;
        driver.tap("Slot 1");
        driver.wait(2);
        // Two seconds after the tap, a scene other than the slot screen means that the damaged
        // save was let through.
        if (!isWhole && Scene::currentIndex() != SCENE_SURVIVAL_NEW_OR_SAVED_GAME)
            throw DamagedSaveAccepted("a damaged slot was loaded");
        driver.untilScene(SCENE_GAME, 60);
        driver.wait(5);
        // A save that the slot shows as good must load. One that is damaged never gets this far.
        if (Scene::currentIndex() != SCENE_GAME)
            throw DamagedSaveAccepted("a slot shown as good could not be loaded");
        return;
    }
    // Nothing is compared here or in the crew case below: harm shows as a crash, a hang, an
    // exception or a logged error.
    case Reader::Settings:
        driver.load(SCENE_LAUNCH);
        driver.wait(3);
        driver.load(SCENE_SYSTEM_SETTINGS);
        driver.wait(1);
        driver.startCampaign();
        driver.wait(1);
        return;
    case Reader::Crew:
    case Reader::Picture:
        // The crew values and the photo were written for marine 1, which is why Edit 1 is tapped.
        driver.load(SCENE_TEAM_MEMBERS);
        driver.wait(1);
        tapIfShown(driver, "Edit 1");
        tapIfShown(driver, "Choose photo");
        driver.wait(1);
        driver.startCampaign();
        driver.wait(1);
        return;
    }
}

} // namespace lw
