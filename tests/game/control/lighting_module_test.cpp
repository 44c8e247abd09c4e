/*
 * Checks when a lighting module's bulb is lit, for combinations of game phase, building state,
 * power and placement. Each case writes the static run state, builds a module around a disabled
 * placement component, runs two frames and reads whether the bulb is active.
 */
#include "game/base/object_placement_script.h"
#include "game/control/lighting_module_script.h"
#include "game/control/run_state.h"
#include "game/interface/menu_options_controller_script.h"
#include "support/engine_test.h"

namespace lw {
namespace {

// One row of the table: four inputs, then the expected bulb.
struct Case {
    int phase;
    int state;
    bool isOperational;
    bool isBeingPlaced;
    bool isLit;
};

class LightingModuleTest : public EngineTest, public testing::WithParamInterface<Case> {};

TEST_P(LightingModuleTest, TheBulbFollowsBuildPowerAndPlacement) {
    const Case& given = GetParam();
    RunState::gamePhase = given.phase;
    RunState::isObjectPlacementMode = given.isBeingPlaced;

    // The placement component only holds the module's state here.
    SceneObject& module = SceneObject::create("LightingModule1(Clone)").hide();
    ObjectPlacementScript& placement = module.add<ObjectPlacementScript>();
    placement.setEnabled(false);
    placement.state = given.state;
    placement.isOperational = given.isOperational;
    // Added while the module is still hidden, so its fields are set before it first runs.
    LightingModuleScript& light = module.add<LightingModuleScript>();
    light.objectPlacementScript = placement;
    light.bulb = module.addChild("bulb").hide();
    MenuOptionsControllerScript::objectPlacedStatic = given.isBeingPlaced ? Ref(module) : nullptr;
    module.show();

    runFrames(2);
    EXPECT_EQ(light.bulb->isActive(), given.isLit);

    RunState::gamePhase = RunState::GAME_PHASE_BUILD;
    RunState::isObjectPlacementMode = false;
    MenuOptionsControllerScript::objectPlacedStatic = nullptr;
}

constexpr int BUILD = RunState::GAME_PHASE_BUILD;
constexpr int COMBAT = RunState::GAME_PHASE_COMBAT;
constexpr int BUILDING = ObjectPlacementScript::STATE_BUILDING;
constexpr int BUILT = ObjectPlacementScript::STATE_BUILT;

// While building, the bulb follows the power. In combat an unfinished module stays dark even with
// power, and a finished one follows the power. The last row is lit with neither, because the
// module is just being placed.
INSTANTIATE_TEST_SUITE_P(
    Cases, LightingModuleTest,
    testing::Values(Case{BUILD, BUILDING, true, false, true}, Case{BUILD, BUILDING, false, false, false},
                    Case{COMBAT, BUILDING, true, false, false}, Case{COMBAT, BUILT, true, false, true},
                    Case{COMBAT, BUILT, false, false, false}, Case{COMBAT, BUILDING, false, true, true}));

} // namespace
} // namespace lw
