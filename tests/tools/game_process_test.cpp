#include "xmonkey/game_process.h"

#include "support/temporary_folder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <memory>
#include <thread>

namespace lw {
namespace {

// Runs a shell script as the game, with its log in the folder, and waits for it to end.
std::unique_ptr<GameProcess> playedToItsEnd(const TemporaryFolder& folder, const std::string& script) {
    const std::filesystem::path program = folder.path() / "stand-in";
    std::ofstream(program) << "#!/bin/sh\n" << script;
    std::filesystem::permissions(program, std::filesystem::perms::owner_all);
    auto game = std::make_unique<GameProcess>(GameProcess::Options{
        .program = program, .dataFolder = folder.path(), .display = ":0", .logFile = folder.path() / "game.log"});
    for (int i = 0; i < 100 && !game->ending(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    return game;
}

// A stand-in for the game that logs, reports a fatal signal as the game's report does, and dies of it.
TEST(GameProcessTest, ACrashIsToldWithWhatWasLoggedBeforeIt) {
    const TemporaryFolder folder;
    const std::unique_ptr<GameProcess> game =
        playedToItsEnd(folder, "echo 'info: the title'\n"
                               "echo 'error: fatal signal SIGSEGV (11) at address 0x10 in thread 7; backtrace:' >&2\n"
                               "echo 'longwatch(+0x1234)[0x5555]' >&2\n"
                               "kill -SEGV $$\n");
    EXPECT_EQ(game->ending(), "killed by SEGV");
    EXPECT_FALSE(game->endedCleanly());
    // The pipe may still hold the last lines.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    const std::vector<std::string> faults = game->takeFaults();
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_TRUE(faults[0].starts_with("error: fatal signal SIGSEGV"));
    const std::vector<std::string> recent = game->recentLines();
    ASSERT_EQ(recent.size(), 3u);
    EXPECT_EQ(recent[2], "longwatch(+0x1234)[0x5555]");
    EXPECT_TRUE(game->takeFaults().empty());
}

// A stand-in that leaves behind a program holding its output open, as a wrapper whose game outlives it does: once it
// has ended, what it wrote is kept and the watch lets go of the output.
TEST(GameProcessTest, AProgramThatOutlivesTheGameHoldsNothingUp) {
    const TemporaryFolder folder;
    const std::filesystem::path left = folder.path() / "left";
    std::unique_ptr<GameProcess> game =
        playedToItsEnd(folder, "sleep 600 &\necho $! >'" + left.string() + "'\necho 'error: the last line'\n");
    EXPECT_EQ(game->ending(), "exited with status 0");
    game.reset();
    pid_t leftRunning = 0;
    std::ifstream(left) >> leftRunning;
    ASSERT_GT(leftRunning, 0);
    ::kill(leftRunning, SIGTERM);
    std::string line;
    std::getline(std::ifstream(folder.path() / "game.log"), line);
    EXPECT_EQ(line, "error: the last line");
}

} // namespace
} // namespace lw
