/*
 * Leads miners through the ride home, the escort by a marine and the engineer's salvage and repair
 * work. The tests call the miner's consider, forget and arrive methods themselves and let time run
 * between the calls. The wreck and the marine stand around x = 200, well away from the working
 * truck at the origin, so each test chooses its partner by where it places the miner.
 */
#include "game/control/credits_and_tallies.h"
#include "game/control/scene_links.h"
#include "game/control/wave_parameters.h"
#include "game/marines/marine_script_new.h"
#include "game/support/drone_state.h"
#include "game/support/field_test.h"
#include "game/support/salvage_vehicle_script.h"

namespace lw {
namespace {

class MinerTest : public FieldTest {
protected:
    MinerTest() {
        SalvageVehicleScript& salvage = crashed.add<SalvageVehicleScript>();
        salvage.salvagingProgressBarLabel = crashed.addChild("bar");
        salvage.salvagingProgressBarLabelTextMesh = salvage.salvagingProgressBarLabel->add<TextMesh>();
        // Every salvageable place refers to the same wreck.
        SceneLinks::SalvagableVehicle.fill(crashed);
        WaveParameters::waveNumberOfMinersToRescue = 1;
    }

    // Members are made after the base fixture and before the constructor body, which already needs
    // the wreck.
    SceneObject& crashed = SceneObject::create("BrokenMilitaryTruck1", {200, 0, 0});
    SceneObject& marine = addIdle<MarineScriptNew>({200, 0, 20}).object();
};

TEST_F(MinerTest, RidesTheTruckHomeAskingForTheDoorsAtBothEnds) {
    const Ref<MinerScript> miner = addMiner({10, 0, 0});
    miner->considerVehicle(truck->object());
    runSeconds(5);
    EXPECT_TRUE(wasPosted(GeneralDialogWindow::TYPE_OPEN_TRUCK_DOORS));
    // The doors are still shut, so the miner has asked but not boarded.
    EXPECT_EQ(truck->getCountMinersOnBoard(), 0);

    truck->openDoors();
    runSeconds(16);
    // A blow of 100 while he rides must not harm him: he is still counted aboard and later walks
    // to the entrance.
    miner->inflictDamage(100, nullptr);
    truck->object().setPosition(SceneLinks::baseEntrance->position() + Vec3(0, 0, 40));
    runSeconds(6);
    EXPECT_TRUE(wasPosted(GeneralDialogWindow::TYPE_LEAVE_VEHICLE));
    EXPECT_EQ(truck->getCountMinersOnBoard(), 1);

    truck->openDoors();
    runSeconds(16);
    EXPECT_EQ(truck->getCountMinersOnBoard(), 0);
    EXPECT_LT(flatDistance(miner->position(), SceneLinks::baseEntrance->position()), 1);
    miner->arrivedBackAtBase();
    // The miner's object is gone after this frame, which empties the reference.
    runFrames(1);
    EXPECT_FALSE(miner);
    EXPECT_EQ(CreditsAndTallies::countMinersArrivedAtBase, 1);
}

TEST_F(MinerTest, IgnoresCrashedVehiclesAndStandsWhenHisMarineIsGone) {
    const Ref<MinerScript> miner = addMiner({190, 0, 0});
    miner->considerVehicle(crashed);
    EXPECT_FALSE(DroneState::minersLocatedForThisLevel);

    miner->considerMarine(marine);
    runSeconds(1);
    EXPECT_EQ(miner->state, MinerScript::STATE_FOLLOW_MARINE);
    miner->forgetMarine(marine);
    runSeconds(1);
    EXPECT_EQ(miner->state, MinerScript::STATE_IDLE);
}

TEST_F(MinerTest, TheEngineerSalvagesAndRepairsEvenIfHisEscortLeavesMeanwhile) {
    truck->vehicleIsWrecked();
    // Set by hand, since the engineer is not sent out through the game here. His return has to
    // bring it back to 0.
    DroneState::countMinersCurrentlyDeployedForVehicleRepair = 1;
    const Ref<MinerScript> engineer = addMiner({190, 0, 0}, 0);
    engineer->considerMarine(marine);
    engineer->considerVehicle(crashed);
    // The escort leaves before any time has run, so the whole salvage happens without him. It ends
    // between 80 and 90 seconds.
    engineer->forgetMarine(marine);
    runSeconds(80);
    EXPECT_FALSE(engineer->hasSparePartsForVehicleRepair);
    runSeconds(10);
    EXPECT_TRUE(engineer->hasSparePartsForVehicleRepair);
    EXPECT_EQ(engineer->state, MinerScript::STATE_IDLE);

    // With no marine to follow, the engineer is moved to the truck by hand.
    engineer->object().setPosition({10, 0, 0});
    engineer->considerVehicle(truck->object());
    runSeconds(55);
    EXPECT_FALSE(truck->isDead);
    EXPECT_EQ(engineer->state, MinerScript::STATE_IDLE);

    engineer->arrivedBackAtBase();
    EXPECT_EQ(DroneState::countMinersCurrentlyDeployedForVehicleRepair, 0);
    // Unlike a rescued miner, the engineer adds nothing to this tally when he comes home.
    EXPECT_EQ(CreditsAndTallies::countMinersArrivedAtBase, 0);
}

} // namespace
} // namespace lw
