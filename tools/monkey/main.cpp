/*
 * Turns the command line into Monkey's options, runs it once and prints a summary of steps, game
 * hours, restarts, findings and seconds by scene. The exit status is success with no findings,
 * failure with some, and 2 when an exception escapes the run; in that case there is no summary and
 * the data folder stays.
 */
#include "monkey/monkey.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <cstdlib>

// Plays Long Watch at random, with no window, and prints whatever goes wrong with the seed and step that replay it.
int main(int argc, char** argv) {
    CLI::App app("Plays Long Watch at random with no window, and prints every logged error, every rise of the credits "
                 "with nothing to earn it and every screen with no way out, each with its seed and step.",
                 "longwatch-monkey");
    lw::Monkey::Options options;
    double hours = 1;
    bool keepFolder = false;
    app.add_option("--seed", options.seed, "Seeds the game and the player")->capture_default_str();
    app.add_option("--hours", hours, "Game time to play")->capture_default_str()->check(CLI::PositiveNumber);
    app.add_option("--steps", options.steps, "Stops after this many actions (0: no limit)");
    app.add_flag("--trace", options.trace, "Prints every action to standard error");
    app.add_option("--wave", options.firstWave, "Starts at this wave of the campaign instead of at the title")
        ->check(CLI::Range(1, 30));
    app.add_option("--data-dir", options.dataFolder, "Where the saves go; a fresh folder by default");
    CLI11_PARSE(app, argc, argv);

    // The monkey counts game seconds, so half an hour becomes 1800.
    options.seconds = hours * 3600;
    // A given folder is neither emptied here nor removed at the end, so saves from an earlier run
    // carry over and can change what a seed replays.
    keepFolder = !options.dataFolder.empty();
    if (!keepFolder) {
        options.dataFolder = std::filesystem::temp_directory_path() / fmt::format("longwatch-monkey-{}", options.seed);
        std::filesystem::remove_all(options.dataFolder);
    }

    lw::Monkey::Report report;
    try {
        lw::Monkey monkey(options);
        report = monkey.run();
    } catch (const std::exception& failure) {
        fmt::print("seed {}: the game threw: {}\n", options.seed, failure.what());
        return 2;
    }
    std::string scenes;
    for (const auto& [scene, seconds] : report.secondsInScene)
        scenes += fmt::format(" {}:{:.0f}", scene, seconds);
    fmt::print("seed {}: {} steps, {:.2f} hours of game time, {} restarts, {} findings; seconds by scene:{}\n",
               options.seed, report.steps, report.seconds / 3600, report.restarts, report.findings, scenes);
    // Goes even after findings, since a run with the same seed starts from a fresh folder again.
    if (!keepFolder)
        std::filesystem::remove_all(options.dataFolder);
    return report.findings == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
