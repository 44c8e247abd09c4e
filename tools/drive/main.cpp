/*
 * Reads the command line, runs the script from a file or standard input, and turns the outcome
 * into the exit status. Replies go to standard output and a failure that ends the run goes to
 * standard error, so the two can be read apart.
 */
#include "drive/driver.h"
#include "drive/interpreter.h"
#include "engine/core/log.h"
#include "platform/window/desktop.h"

#include <CLI/CLI.hpp>

#include <fstream>
#include <iostream>

namespace lw {
namespace {

// Reading the height must use up the text: "1280x720" ends the stream, while "1280x720p" leaves a
// letter behind and is refused. The shorter side is held to the lower limit and the longer to the
// upper, so 1280x63 is refused too.
Resolution parseSize(const std::string& text) {
    constexpr int SHORTEST_SIDE = 64;
    constexpr int LONGEST_SIDE = 8192;
    std::istringstream stream(text);
    Resolution size;
    char separator = 0;
    if (!(stream >> size.width >> separator >> size.height) || separator != 'x' || !stream.eof() ||
        std::min(size.width, size.height) < SHORTEST_SIDE || std::max(size.width, size.height) > LONGEST_SIDE)
        throw std::runtime_error(fmt::format("--size: \"{}\" is not a size such as 1280x720", text));
    return size;
}

bool drive(const Driver::Options& options, const std::string& scriptFile) {
    std::ifstream file(scriptFile);
    // An empty name stands for standard input, and opening it fails, so the name is tested before
    // the stream.
    if (!scriptFile.empty() && !file)
        throw std::runtime_error("cannot read " + scriptFile);
    Driver driver(options);
    return runScript(driver, scriptFile.empty() ? std::cin : file, std::cout);
}

} // namespace
} // namespace lw

int main(int argc, char** argv) {
    lw::Driver::Options options;
    std::string size = "1280x720";
    std::string script;
    CLI::App app("Plays Long Watch from a script, with no window and no sound. See docs/driver.md.", "longwatch-drive");
    app.add_option("--data-dir", options.dataFolder, "Where saves and settings are kept")->required();
    app.add_option("--seed", options.seed, "Seeds the random generators")->capture_default_str();
    app.add_option("--size", size, "The display's native size")->capture_default_str();
    app.add_option("--fps", options.framesPerSecond, "Overrides the scenes' cap")->check(CLI::Range(4, 1000));
    app.add_option("SCRIPT", script, "The commands (default: standard input)")->check(CLI::ExistingFile);
    CLI11_PARSE(app, argc, argv);

    try {
        options.display = lw::parseSize(size);
        // drive has destroyed its Driver by the time the errors are counted, so one logged during
        // that teardown also makes the run fail.
        return lw::drive(options, script) && lw::Log::errorCount() == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& failure) {
        // The game's own words for a data folder that cannot be used.
        std::cerr << "longwatch-drive: " << lw::startFailureLine(failure) << '\n';
        return EXIT_FAILURE;
    }
}
