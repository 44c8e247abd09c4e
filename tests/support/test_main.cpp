#include "support/program_start.h"
#include "support/temporary_folder.h"

#include "engine/store/store.h"

#include <gtest/gtest.h>

#include <optional>

namespace lw {
namespace {

// Starts every test from the program's start, with a data folder of its own that is gone when the test is over.
class StartEachTestAfresh final : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo& /*test*/) override {
        ProgramStart::putBackAll();
        dataFolder.emplace();
        Store::setDataFolder(dataFolder->path());
    }
    void OnTestEnd(const testing::TestInfo& /*test*/) override { dataFolder.reset(); }

    std::optional<TemporaryFolder> dataFolder;
};

} // namespace
} // namespace lw

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    lw::ProgramStart::takeAll();
    testing::UnitTest::GetInstance()->listeners().Append(new lw::StartEachTestAfresh);
    return RUN_ALL_TESTS();
}
