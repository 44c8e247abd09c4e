/*
 * Turns the command line into the options of an Autoplayer, runs it on a Driver, and turns the
 * number of waves won into the exit code. The driver keeps its saves in a data folder that is
 * emptied before it starts. The code is 0 if every wave asked for was won, 1 if not, and 2 if a
 * DriveError ended the run.
 */
#include "autoplay/autoplayer.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <cstdlib>
#include <filesystem>

#include <unistd.h>

// Plays the campaign with no window, as a steady player would, and prints how each wave went.
int main(int argc, char** argv) {
    CLI::App app("Plays the Long Watch campaign with no window and prints a row for each wave.");
    std::uint64_t seed = 1;
    std::string waves = "1-30";
    bool idle = false;
    std::filesystem::path dataFolder;
    app.add_option("--seed", seed, "The seed of the game's random numbers");
    // CLI11 takes an empty string as approval and any other as the error to show.
    app.add_option("--waves", waves, "The waves to play, as A-B")->check([](const std::string& text) {
        int first = 0, last = 0;
        return std::sscanf(text.c_str(), "%d-%d", &first, &last) == 2 && 1 <= first && first <= last && last <= 30
                   ? std::string()
                   : std::string("give the waves as A-B, from 1 to 30");
    });
    bool trace = false;
    app.add_flag("--idle", idle, "Only start the waves");
    app.add_flag("--trace", trace, "Print the squad's states during each wave");
    std::filesystem::path shots;
    app.add_option("--shots", shots, "With the trace, a folder for pictures of the fight");
    app.add_option("--data-dir", dataFolder, "Where the saves go; a fresh folder by default");
    CLI11_PARSE(app, argc, argv);

    lw::Autoplayer::Options options;
    // The text is the default or has passed the check: "5-12" sets firstWave to 5 and lastWave to
    // 12.
    std::sscanf(waves.c_str(), "%d-%d", &options.firstWave, &options.lastWave);
    options.idle = idle;
    options.trace = trace;
    options.shots = shots;

    const bool ownFolder = dataFolder.empty();
    if (ownFolder)
        // Of this run alone: two runs of one seed at once must not clear each other's saves.
        dataFolder = std::filesystem::temp_directory_path() / fmt::format("longwatch-autoplay-{}-{}", seed, getpid());
    // Process numbers come round again, so a run that ended early may have left saves under this
    // very name.
    std::filesystem::remove_all(dataFolder);
    std::filesystem::create_directories(dataFolder);

    int won = 0;
    {
        // The inner block destroys the driver before its folder is removed. The player holds a
        // reference to the driver, so it comes second and goes first.
        lw::Driver driver({.dataFolder = dataFolder, .seed = seed});
        lw::Autoplayer player(driver, options);
        try {
            won = player.run();
        } catch (const lw::DriveError& error) {
            fmt::print(stderr, "autoplay: {}\n", error.what());
            return 2;
        }
    }
    if (ownFolder)
        std::filesystem::remove_all(dataFolder);
    // Both ends count: waves 5-12 are 8 waves, so only 8 wins give 0.
    return won == options.lastWave - options.firstWave + 1 ? 0 : 1;
}
