/*
 * Turns the command line into options for a WindowMonkey, gives it a display and a data folder,
 * runs it and sums up its report. A display or folder that the user names is used as it is;
 * otherwise the program makes its own and clears it away, except that the folder stays when there
 * is something to look into. The exit status is 0 for no findings, 1 for some and 2 if the run
 * broke off with an exception.
 */
#include "xmonkey/window_monkey.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <array>
#include <csignal>
#include <cstdlib>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// A virtual display of its own, on the first free number, for as long as the run lasts.
class VirtualDisplay {
public:
    VirtualDisplay() {
        std::array<int, 2> pipe{};
        if (::pipe(pipe.data()) != 0)
            throw std::runtime_error("cannot make a pipe");
        server = fork();
        if (server == 0) {
            close(pipe[0]);
            // Xvfb chooses the display number itself and writes it to this descriptor, which stays
            // open across the exec.
            const std::string fd = std::to_string(pipe[1]);
            execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x720x24", "-nolisten", "tcp",
                   nullptr);
            _exit(127);
        }
        // With the parent's copy closed, the read below ends if Xvfb dies without a word, instead
        // of waiting for ever.
        close(pipe[1]);
        std::string number;
        // Blocks until the server has written its number and a newline: "99\n" gives the name
        // ":99".
        for (char digit = 0; read(pipe[0], &digit, 1) == 1 && digit != '\n';)
            number += digit;
        close(pipe[0]);
        if (number.empty())
            throw std::runtime_error("cannot start Xvfb");
        name = ":" + number;
    }
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;
    ~VirtualDisplay() {
        // Asks the server to end and waits for it, so that no zombie is left.
        kill(server, SIGTERM);
        int ignored = 0;
        waitpid(server, &ignored, 0);
    }

    std::string name;

private:
    pid_t server = -1;
};

// Follows the link to the running executable, so the working directory does not matter. If the
// link cannot be read, the bare name is left, relative to the working directory.
std::filesystem::path besideThisProgram(const char* name) {
    std::error_code ignored;
    return std::filesystem::read_symlink("/proc/self/exe", ignored).parent_path() / name;
}

} // namespace

// Plays the player's program at random in a real window, and prints whatever goes wrong with the seed and step that
// replay it.
int main(int argc, char** argv) {
    CLI::App app(
        "Plays Long Watch at random in a real window, through real input sent by the X server, and prints every "
        "crash, logged error, sanitizer report and hang, each with its seed and step. Without a display it "
        "starts Xvfb.",
        "longwatch-xmonkey");
    lw::WindowMonkey::Options options;
    double minutes = 60;
    app.add_option("--seed", options.seed, "Seeds the player")->capture_default_str();
    app.add_option("--minutes", minutes, "How long to play, in real time")->capture_default_str();
    app.add_option("--steps", options.steps, "Stops after this many actions (0: no limit)");
    app.add_flag("--trace", options.trace, "Prints every action to standard error");
    app.add_flag("--map-to-drone", options.mapToDroneSteps,
                 "Plays once from the title to a quarter through wave 1, then the map, a zoom, a hold on Brandt, a tap "
                 "on the ground and the drone view, and reports whether the game lived");
    app.add_option("--pace", options.pace, "Stretches the waits on the way to wave 1 (for the sanitizers' builds)")
        ->capture_default_str();
    app.add_option("--repeat", options.repeats, "With --map-to-drone: plays the steps this many times, seconds apart")
        ->check(CLI::Range(1, 100));
    app.add_option("--shot", options.shot, "With --map-to-drone: keeps a picture of the map before the drone view")
        ->type_name("FILE.ppm");
    app.add_option("--game", options.program, "The player's program (default: longwatch beside this one)");
    app.add_option("--display", options.display, "The X display (default: $DISPLAY, or an Xvfb of its own)");
    app.add_option("--data-dir", options.dataFolder, "Where the game's data and its log go; a fresh folder by default");
    // Returns from main on --help or a bad argument, before any folder is removed or server
    // started.
    CLI11_PARSE(app, argc, argv);

    // Fractions of a minute count: 1.5 becomes 90 s.
    options.duration = std::chrono::seconds(std::llround(minutes * 60));
    if (options.program.empty())
        options.program = besideThisProgram("longwatch");
    // Noted before the default is filled in, since afterwards the two cases look alike. A folder
    // the user named is never removed.
    const bool keepFolder = !options.dataFolder.empty();
    if (!keepFolder) {
        // The seed and process id keep runs at the same time apart; the removal clears what an
        // earlier run with the same pair may have left.
        options.dataFolder =
            std::filesystem::temp_directory_path() / fmt::format("longwatch-xmonkey-{}-{}", options.seed, getpid());
        std::filesystem::remove_all(options.dataFolder);
    }

    // Declared outside the try block so that it outlives the monkey: the game ends before its X
    // server does.
    std::optional<VirtualDisplay> virtualDisplay;
    if (options.display.empty()) {
        // A DISPLAY that is set but empty counts as none.
        if (const char* own = std::getenv("DISPLAY"); own && *own)
            options.display = own;
        else
            options.display = virtualDisplay.emplace().name;
    }

    lw::WindowMonkey::Report report;
    try {
        // Its scope ends with the block, so the monkey is gone before the folder is removed below.
        lw::WindowMonkey monkey(options);
        report = monkey.run();
    } catch (const std::exception& failure) {
        // The data folder is left in place on this path.
        fmt::print("seed {}: {}\n", options.seed, failure.what());
        return 2;
    }
    fmt::print("seed {}: {} steps, {:.2f} hours in a real window, {} starts, {} crashes, {} findings\n", options.seed,
               report.steps, report.seconds / 3600, report.starts, report.crashes, report.findings);
    // With findings, the folder is kept for the game's log and any pictures saved in it.
    if (!keepFolder && report.findings == 0)
        std::filesystem::remove_all(options.dataFolder);
    return report.findings == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
