#pragma once

#include "drive/driver.h"
#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "support/temporary_folder.h"

#include <gtest/gtest.h>

namespace lw {

// A test that plays the whole game through `driver`, from its first scene and with an empty data folder. It fails if
// a command does, and if the game logs an error that the test has not announced with expectErrors.
class PlayTest : public testing::Test {
private:
    int expectedErrorCount = Log::errorCount();

protected:
    // The options' data folder is ignored.
    explicit PlayTest(Driver::Options options = {}) : driver(inFolder(std::move(options), dataFolder.path())) {}
    ~PlayTest() override { EXPECT_EQ(Log::errorCount(), expectedErrorCount) << "errors logged"; }

    void expectErrors(int count) { expectedErrorCount += count; }

    // For EXPECT_TRUE: a failure lists what there is to see.
    [[nodiscard]] testing::AssertionResult shows(std::string_view text) const {
        if (driver.sees(text))
            return testing::AssertionSuccess();
        testing::AssertionResult failure = testing::AssertionFailure() << "the visible texts are:";
        for (const Driver::SeenText& seen : driver.texts())
            failure << "\n  " << seen.path << ": " << seen.text;
        return failure;
    }

    TemporaryFolder dataFolder;
    Driver driver;

private:
    static Driver::Options inFolder(Driver::Options options, const std::filesystem::path& folder) {
        options.dataFolder = folder;
        return options;
    }
};

} // namespace lw
