#include "engine/core/files.h"
#include "platform/window/desktop.h"
#include "support/temporary_folder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>

namespace lw {
namespace {

namespace fs = std::filesystem;

// What a failed lock on the folder tells the player.
std::string lineOfLocking(const fs::path& folder) {
    try {
        const FolderLock lock(folder);
    } catch (const std::exception& failure) {
        return startFailureLine(failure);
    }
    return "locked";
}

TEST(StartFailureTest, AFolderThatCannotBeUsedIsNamedWithWhyAndWhatToDo) {
    const TemporaryFolder top;
    const fs::path file = top.path() / "file";
    std::ofstream(file) << "not a folder";
    const fs::path tooLong = top.path() / std::string(300, 'x');
    const struct {
        fs::path folder;
        std::string reason;
    } cases[] = {{file, "Not a directory"}, {file / "data", "Not a directory"}, {tooLong, "File name too long"}};
    for (const auto& [folder, reason] : cases)
        EXPECT_EQ(lineOfLocking(folder), "the folder " + folder.string() + " cannot hold saved games (" + reason +
                                             "); try another --data-dir");

    EXPECT_EQ(startFailureLine(FolderInUse("another copy of the game is using the folder DIR")),
              "another copy of the game is using the folder DIR; close it first, or start this one with another "
              "--data-dir");
    EXPECT_EQ(startFailureLine(std::runtime_error("there is no folder for saved games")),
              "there is no folder for saved games");
}

// A box is as wide as its longest line, so a long path would push the rest of the sentence off the screen.
TEST(StartFailureTest, TheBoxBreaksTheSentenceAndCutsALongPathBetweenCharacters) {
    EXPECT_EQ(startFailureBoxText("another copy of the game is using the folder /home/zoë/.local/share/longwatch/; "
                                  "close it first, or start this one with another --data-dir"),
              "Another copy of the game is using the folder /home/zoë/.local/share/longwatch/;\n"
              "close it first, or start this one with another --data-dir.");
    // Both cuts fall inside a character: the one before the dots, and the one after them.
    const std::string path = "/" + std::string(36, 'a') + "é" + std::string(100, 'b') + "ü" + std::string(37, 'c');
    EXPECT_EQ(startFailureBoxText("the folder " + path + " cannot hold saved games (File name too long)"),
              "The folder\n/" + std::string(36, 'a') + "..." + std::string(37, 'c') +
                  "\ncannot hold saved games (File name too long).");
}

// The base-directory convention counts an empty or relative XDG_DATA_HOME as unset.
TEST(PreferenceFolderTest, FollowsTheBaseDirectoryConvention) {
    const TemporaryFolder top;
    const std::string home = top.path() / "home", dataHome = top.path() / "data";
    const std::string homeFolder = home + "/.local/share/longwatch/";
    const struct {
        const char* dataHome;
        const char* home;
        std::string folder;
    } cases[] = {
        {nullptr, home.c_str(), homeFolder},
        {"", home.c_str(), homeFolder},
        {"relative/data", home.c_str(), homeFolder},
        {dataHome.c_str(), home.c_str(), dataHome + "/longwatch/"},
        {dataHome.c_str(), "", dataHome + "/longwatch/"},
        {"", "", ""},
        {nullptr, nullptr, ""},
    };
    for (const auto& [dataHomeValue, homeValue, folder] : cases) {
        SCOPED_TRACE(fmt::format("XDG_DATA_HOME {}, HOME {}", dataHomeValue ? dataHomeValue : "unset",
                                 homeValue ? homeValue : "unset"));
        for (const auto& [name, value] : {std::pair{"XDG_DATA_HOME", dataHomeValue}, std::pair{"HOME", homeValue}})
            value ? setenv(name, value, 1) : unsetenv(name);
        if (folder.empty()) {
            EXPECT_THROW((void)preferenceFolder(), std::runtime_error);
            continue;
        }
        EXPECT_EQ(preferenceFolder(), folder);
        EXPECT_TRUE(fs::is_directory(folder));
    }
}

// The desktop's opener runs apart from the game, and a desktop without a browser, or without the opener itself, is
// known only to it.
TEST(DesktopServicesTest, AnOpenerThatStartsIsNoBrowserShowingThePage) {
    const TemporaryFolder nothingToRun;
    const char* const path = std::getenv("PATH");
    const std::optional<std::string> kept = path ? std::optional<std::string>(path) : std::nullopt;
    setenv("PATH", nothingToRun.path().c_str(), 1);
    const Device::PageOpening opening = desktopServices().openUrl("file:///nowhere/privacy.html");
    kept ? setenv("PATH", kept->c_str(), 1) : unsetenv("PATH");
    EXPECT_NE(opening, Device::PageOpening::Shown);
}

} // namespace
} // namespace lw
