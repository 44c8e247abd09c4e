#include "engine/store/store.h"
#include "game/base/placement_limits.h"
#include "game/interface/first_time_flag.h"
#include "game/marines/squad_state.h"
#include "support/engine_test.h"

#include <filesystem>

namespace lw {
namespace {

namespace fs = std::filesystem;

// Two alike, so that whichever runs second sees what the first left if it outlives the test: values of the program's
// start that a reset gives otherwise, a flag of the installation read and written, and a file in the data folder.
class ProgramStartTest : public EngineTest, public testing::WithParamInterface<int> {};

TEST_P(ProgramStartTest, EachTestStartsWithTheProgramsValuesAndAnEmptyDataFolderOfItsOwn) {
    EXPECT_EQ(PlacementLimits::maxAllowedDistanceFromBaseBuilding, 220);
    EXPECT_EQ(SquadState::formationDesiredSize, 0);
    for (FirstTimeFlag* flag : firstTimeFlags())
        EXPECT_FALSE(flag->isSet()) << flag->tag();
    EXPECT_NE(Store::dataFolder(), ".");
    EXPECT_TRUE(fs::is_empty(Store::dataFolder()));

    PlacementLimits::reset();
    SquadState::reset();
    for (FirstTimeFlag* flag : firstTimeFlags())
        flag->update(true);
}

INSTANTIATE_TEST_SUITE_P(Twice, ProgramStartTest, testing::Values(1, 2));

} // namespace
} // namespace lw
