/*
 * Runs three save trials on one driver, one after another, and adds up the faults that each
 * returns: kills during a number of saves, then a full folder, then a read-only one. The seed goes
 * to both the driver and the trials. The exit status is success for no faults, failure for some,
 * and 2 when an exception ends the run early.
 */
#include "killsave/hard_saves.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <cstdlib>

// Kills the game while it saves, and saves into a full and a read-only data folder.
int main(int argc, char** argv) {
    CLI::App app("Kills Long Watch at random moments while it saves a slot, then saves into a full and a read-only "
                 "data folder, and prints every save that is lost or damaged.",
                 "longwatch-killsave");
    std::uint64_t seed = 1;
    int saves = 200;
    std::filesystem::path dataFolder;
    app.add_option("--seed", seed, "Seeds the game and the moments of the kills")->capture_default_str();
    app.add_option("--saves", saves, "Saves to interrupt")->capture_default_str()->check(CLI::PositiveNumber);
    app.add_option("--data-dir", dataFolder, "Where the saves go; a fresh folder by default");
    CLI11_PARSE(app, argc, argv);

    const bool ownFolder = dataFolder.empty();
    if (ownFolder)
        dataFolder = std::filesystem::temp_directory_path() / fmt::format("longwatch-killsave-{}", seed);
    // A folder given with --data-dir is emptied too, so the game starts with no earlier saves.
    std::filesystem::remove_all(dataFolder);

    int faults = 0;
    try {
        lw::Driver driver({.dataFolder = dataFolder, .seed = seed, .firstScene = {}});
        lw::HardSaves hard(driver, dataFolder, seed);
        faults += hard.killDuringSaves(saves);
        faults += hard.saveIntoAFullFolder();
        faults += hard.saveIntoAReadOnlyFolder();
    } catch (const std::exception& failure) {
        fmt::print("killsave: {}\n", failure.what());
        return 2;
    }
    fmt::print("{} fault(s)\n", faults);
    // After a fault the folder stays, so that the saves in it can be looked at.
    if (ownFolder && faults == 0)
        std::filesystem::remove_all(dataFolder);
    return faults == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
