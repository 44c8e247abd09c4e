/*
 * Runs the mutation trials, or with --replay a single kept mutant, against a game started in an
 * emptied data folder. The driver is built first because FileTrials plays the game through it to
 * make its originals. The exit status is success for no harm, failure for harm, and 2 when an
 * exception ends the run.
 */
#include "mutate/file_trials.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <cstdlib>

// Feeds Long Watch mutated copies of its saves, settings, crew and pictures.
int main(int argc, char** argv) {
    CLI::App app("Loads mutated copies of the saves, settings, crew and pictures that Long Watch keeps, and prints "
                 "every crash, hang, logged error and damaged save taken for good.",
                 "longwatch-mutate");
    std::uint64_t seed = 1;
    int count = 10000;
    std::filesystem::path dataFolder;
    // Relative to the working folder, and not emptied at the start. It has to lie outside the data
    // folder, which is cleared after each trial.
    std::filesystem::path findings = "mutate-findings";
    app.add_option("--seed", seed, "Seeds the game and the mutations")->capture_default_str();
    app.add_option("--files", count, "Mutants to try")->capture_default_str()->check(CLI::PositiveNumber);
    app.add_option("--data-dir", dataFolder, "Where the files go; a fresh folder by default");
    app.add_option("--findings", findings, "Where the mutants that do harm are kept")->capture_default_str();
    std::filesystem::path replay;
    app.add_option("--replay", replay, "Tries one kept mutant again, and shows the game's log")
        ->check(CLI::ExistingFile);
    CLI11_PARSE(app, argc, argv);

    const bool ownFolder = dataFolder.empty();
    if (ownFolder)
        dataFolder = std::filesystem::temp_directory_path() / fmt::format("longwatch-mutate-{}", seed);
    std::filesystem::remove_all(dataFolder);

    int faults = 0;
    try {
        lw::Driver driver({.dataFolder = dataFolder, .seed = seed, .firstScene = {}});
        lw::FileTrials trials(driver, dataFolder, findings, seed);
        // Returns before the summary and the clean-up, so the data folder stays after a replay.
        if (!replay.empty())
            return trials.replay(replay) ? EXIT_FAILURE : EXIT_SUCCESS;
        faults = trials.run(count);
    } catch (const std::exception& failure) {
        fmt::print("mutate: {}\n", failure.what());
        return 2;
    }
    fmt::print("{} fault(s) in {} mutants\n", faults, count);
    // Goes even after faults, since the harmful mutants are kept in the findings folder.
    if (ownFolder)
        std::filesystem::remove_all(dataFolder);
    return faults == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
