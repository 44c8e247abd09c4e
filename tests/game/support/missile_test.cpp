/*
 * Fires a missile from the drone, or lets off a cluster bomblet, beside a few miners and checks
 * the books afterwards: ammunition, pool, miners lost, miners out on repair, passengers in the
 * truck and the link to a mine entrance. The fixture sets up the weapon state that a launch reads,
 * with the camera on the drone, so a test aims by turning `eye`. A flight takes time, so tests run
 * the scene for two seconds between a launch and the checks that depend on its end.
 */
#include "engine/graphics/camera.h"
#include "game/base/cluster_mortar_shell_script.h"
#include "game/control/credits_and_tallies.h"
#include "game/control/save_links.h"
#include "game/control/scene_links.h"
#include "game/support/drone_state.h"
#include "game/support/drone_weapons.h"
#include "game/support/field_test.h"
#include "game/support/main_camera_ref.h"
#include "game/support/missile_pool.h"
#include "game/support/missile_script.h"

namespace lw {
namespace {

// The drone aims at a point beside the truck, where there is nothing that a missile's nose senses. There is one missile
// in the pool and no explosion to go with it.
class MissileTest : public FieldTest {
protected:
    MissileTest() {
        Scene::defineTemplate("missile", [](SceneObject& root) {
            root.add<AudioSource>();
            // The blast senses miners within 15, and starts switched off. The engineer at x = 8 is
            // 3 from the aim point at x = 5, well inside it.
            root.add<SphereCollider>(15.0f).sense(maskOf(Layer::MINER)).setEnabled(false);
            MissileScript& missile = root.add<MissileScript>();
            missile.model = root.addChild("model");
            missile.missileTriggerScript = root.addChild("nose").add<MissileTriggerScript>();
            // Nose and missile refer to each other, so both links are set in the template.
            missile.missileTriggerScript->parentMissileScript = missile;
            missile.missileTriggerScript->cratersTerrain = false;
            missile.missileTriggerScript->explosionAftermath = false;
        });
        MissilePool::initializeWithSize(1);

        // The target is on the same layer as the target mask below, which gives the aim something
        // to hit.
        SceneObject::create("target", {5, 0, 0}).setLayer(Layer::TERRAIN).add<SphereCollider>();
        MainCameraRef::INSTANCE = eye.lookAt({5, 0, 0}).add<Camera>();
        DroneState::missile.fill(eye.addChild("rail"));
        DroneState::weaponsLaunchButton = DroneWeapons::missileSystemActive = DroneWeapons::missileSystemInactive =
            DroneWeapons::missilesNotEquipped = stub();
        DroneState::missileTargetLayerMask = maskOf(Layer::TERRAIN);
        DroneState::missileCount = 4;
    }

    // Created before the constructor's body runs, which hangs the camera and the missile's rail on
    // it.
    SceneObject& eye = SceneObject::create("drone", {5, 60, -60});
};

TEST_F(MissileTest, ReturnsOnceAFlightAndIsNotSpentWhenItCannotBeLaunched) {
    DroneWeapons::launchMissile();
    // No frame has run, so the only missile is still out. This second launch must cost nothing:
    // the count goes from 4 to 3, not to 2.
    DroneWeapons::launchMissile();
    EXPECT_EQ(SaveLinks::gameStateScript->missileCount, 3) << "the pool was empty";
    runSeconds(2);

    // The missile is back in the pool by now, so only the missing target can stop this launch.
    eye.lookAlong(WORLD_UP);
    DroneWeapons::launchMissile();
    EXPECT_EQ(DroneState::missileCount, 3) << "there was nothing to aim at";
    // One missile comes out and then none: it went back exactly once. Had the flight returned it
    // twice, the second call would find one too.
    EXPECT_TRUE(MissilePool::get());
    EXPECT_FALSE(MissilePool::get());
}

TEST_F(MissileTest, MinersInTheBlastAreAccountedFor) {
    const Ref<MinerScript> passenger = addMiner(ORIGIN);
    const Ref<MinerScript> engineer = addMiner({8, 0, 0}, 0);
    // Set by hand to match the engineer, as nothing here sends one out to a repair.
    DroneState::countMinersCurrentlyDeployedForVehicleRepair = 1;
    truck->openDoors();
    passenger->considerVehicle(truck->object());
    runFrames(2);
    // Without this the final check for 0 on board would pass even if nobody had boarded.
    ASSERT_EQ(truck->getCountMinersOnBoard(), 1);

    DroneWeapons::launchMissile();
    runSeconds(2);
    EXPECT_FALSE(passenger);
    EXPECT_FALSE(engineer);
    // Two miners go, but the tally rises by one; the other death shows in the repair count, which
    // falls from 1 to 0.
    EXPECT_EQ(CreditsAndTallies::countMinersLostDuringWave, 1);
    EXPECT_EQ(DroneState::countMinersCurrentlyDeployedForVehicleRepair, 0);
    EXPECT_EQ(truck->getCountMinersOnBoard(), 0);
}

TEST_F(MissileTest, ABombletAccountsForTheMinersAndTheEntranceItRemoves) {
    const Ref<MinerScript> trapped = addMiner({2, 0, 0});
    const Ref<MinerScript> engineer = addMiner({-2, 0, 0}, 0);
    DroneState::countMinersCurrentlyDeployedForVehicleRepair = 1;
    SceneObject& entrance = SceneObject::create("mine", {0, 0, 3});
    // The collider, tag and layer are on a child while the link holds its parent, so the bomblet
    // must get from what it touches to the mine itself.
    entrance.addChild("entrance").setTag("MineEntrance").setLayer(Layer::MINE_ENTRANCE).add<SphereCollider>();
    SceneLinks::mineEntrance[0] = entrance;

    // Hidden until the miners and the entrance have had a frame, so that it goes off only after
    // `lost` has been read.
    SceneObject& bomblet = SceneObject::create("bomblet").hide();
    bomblet.add<SphereCollider>(9.0f).sense(maskOf(Layer::MINER, Layer::MINE_ENTRANCE));
    bomblet.add<clusterMortarWarheadScript>();
    runFrames(1);
    const int lost = CreditsAndTallies::countMinersLostDuringWave;
    bomblet.show();
    runFrames(3);
    EXPECT_FALSE(trapped);
    EXPECT_FALSE(engineer);
    EXPECT_EQ(CreditsAndTallies::countMinersLostDuringWave, lost + 1);
    EXPECT_EQ(DroneState::countMinersCurrentlyDeployedForVehicleRepair, 0);
    EXPECT_FALSE(SceneLinks::mineEntrance[0]);
}

} // namespace
} // namespace lw
