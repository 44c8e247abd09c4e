/*
 * Exercises the base's defences in simulated time: a sentry that is built, aims, fires and is
 * reloaded, walls that are repaired, the door whose fall loses the level, and the reach of a power
 * source. The sentry comes from a template made by hand, with its ammunition held in a save
 * record, while the walls and door are plain obstacles. Several tests rely on the order of their
 * steps, changing one condition at a time so that the result has a single cause.
 */
#include "game/base/in_vicinity_of_power_source_script.h"
#include "game/base/object_placement_script.h"
#include "game/base/sentry_gun_script.h"
#include "game/control/game_settings_script.h"
#include "game/saves/placeable_object_definition.h"
#include "support/skirmish_test.h"

namespace lw {

class DefencesTest : public SkirmishTest {
protected:
    // As the shop makes it: the sentry stands on its back, so that the turret's z points up.
    static ObjectPlacementScript& placeSentry(float ammunition) {
        Scene::defineTemplate("sentry", [](SceneObject& root) {
            auto& placement = root.add<ObjectPlacementScript>();
            placement.isReloadable = placement.dontModifyRotationOnStartup = true;
            placement.fixRotationX = 270;
            placement.buildProgressBarLabel = root.addChild("build");
            placement.buildProgressBarLabel->add<TextMesh>();

            SceneObject& gun = root.addChild("gun").setLayer(Layer::SENSOR);
            root.add<SentryGunScript>().rotatingGun = gun;
            // The sphere reaches 60, so targets at (30, 0, 30), about 42 away, and at (0, 0, 30)
            // are both within it.
            gun.add<SphereCollider>(60.0f).sense(maskOf(Layer::ALIEN));
            auto& turret = gun.add<gunTurretScript>();
            turret.legitTargetlayermask = maskOf(Layer::ALIEN, Layer::STRUCTURE);
            turret.gunBarrel = gun.addChild("barrel");
            turret.gunfireFlare = turret.disabledIndicator = gun.addChild("sign");
            turret.ammoCountText = gun.addChild("readout");
            turret.ammoCountText->add<TextMesh>();
        });
        // The record carries the ammunition and is handed over before a frame runs, so the sentry
        // starts with this count. The same record shows the count after a reload.
        auto& record = createRecord<PlaceableObjectDefinition>("sentryGun1Definition");
        record.ammunitionCount = ammunition;
        auto& placement = *Scene::instantiate("sentry").get<ObjectPlacementScript>();
        placement.setValuesFromFlyWeight(record.object());
        return placement;
    }

    // It stays where it is put, and its 1000 health outlasts the shots, so the health lost tells
    // how many hit.
    static AlienScriptNew& standingTarget(Vec3 point) {
        AlienScriptNew& alien = launchAlien(point);
        alien.walkingSpeed = 0;
        alien.health = 1000;
        return alien;
    }
};

TEST_F(DefencesTest, ASentryIsBuiltFacesItsTargetRunsDryAndIsReloaded) {
    ObjectPlacementScript& sentry = placeSentry(4);
    gunTurretScript& turret = *sentry.object().get<SentryGunScript>()->gunScript;
    AlienScriptNew& alien = standingTarget({30, 0, 30});
    runSeconds(29);
    // Still being built after 29 seconds, the sentry has not fired.
    EXPECT_EQ(alien.health, 1000);
    runSeconds(4);
    // The barrel's own up axis is the one that must point at the target.
    EXPECT_TRUE(isNear(turret.gunBarrel->up(), normalized({1, 0, 1}), 0.02f));

    runSeconds(10);
    // Four shots of 30 damage, and then nothing more, although the target is still in range.
    EXPECT_EQ(alien.health, 1000 - 4 * 30);
    EXPECT_EQ(turret.ammoCountText->get<TextMesh>()->text(), "[ EMPTY ]");
    turret.reloadToPercentage(25);
    EXPECT_EQ(sentry.placeableObjectDefinitionScript->ammunitionCount, 25);
}

TEST_F(DefencesTest, ASentryHoldsFireWhileSwitchedOffOrBlind) {
    ObjectPlacementScript& sentry = placeSentry(100);
    // Without a building time, only the switch and the wall can be what holds its fire.
    sentry.buildTime = 0;
    sentry.isEnabled = false;
    AlienScriptNew& alien = standingTarget({0, 0, 30});
    runSeconds(10);
    // The wall goes up before the sentry is switched on, so no frame passes with a clear line to
    // the alien.
    ObstacleScript& wall = addWall({0, 0, 15}, 10);
    sentry.isEnabled = true;
    runSeconds(5);
    EXPECT_EQ(alien.health, 1000);

    // Firing as soon as the wall is gone shows that the wall was what held it back.
    wall.setDead();
    runSeconds(3);
    EXPECT_LT(alien.health, 1000);
}

TEST_F(DefencesTest, ARepairReachesItsLevelExactlyButNeverRaisesTheDead) {
    ObstacleScript& wall = addWall(ORIGIN, 210);
    wall.percentagePointRepairCost = 2;
    wall.inflictDamage(105);
    // 105 of 210 is already 50 per cent, so reaching 50 costs nothing. Reaching 100 takes 50
    // points at 2 credits each.
    EXPECT_EQ(wall.getCostOfRepairingToPercentage(50), 0);
    EXPECT_EQ(wall.getCostOfRepairingToPercentage(100), 100);
    wall.repairToPercentage(100);
    EXPECT_EQ(wall.health, 210);

    wall.inflictDamage(210);
    EXPECT_EQ(wall.getCostOfRepairingToPercentage(100), 0);
    wall.repairToPercentage(100);
    EXPECT_EQ(wall.health, 0);
}

TEST_F(DefencesTest, TheDoorIsBreachedOnce) {
    Game::isTutorialMode = true;
    Game::INSTANCE = SceneObject::create("GameSettings").hide().add<Game>();
    ObstacleScript& door = addWall(ORIGIN, 10);
    // The door must outlast its own death here, or there would be nothing to hit a second time.
    door.destroyWhenHealthIsEmpty = false;
    door.deathResultsInLevelFailed = true;
    door.inflictDamage(10);
    EXPECT_TRUE(Game::INSTANCE->hasTimer("baseBreachedDelayed"));
    // Clears the first breach's timer, so that a timer found after the second hit could only be a
    // new one.
    Game::INSTANCE->cancelTimers();
    door.inflictDamage(10);
    EXPECT_FALSE(Game::INSTANCE->hasTimer("baseBreachedDelayed"));
}

TEST_F(DefencesTest, PowerEndsAtTheRangeAndWithTheSubstation) {
    using Power = InVicinityOfPowerSourceScript;
    ObstacleScript& substation = addWall(ORIGIN, 10);
    substation.object().add<PowerSupplyScript>();
    auto& placement = substation.object().add<ObjectPlacementScript>();
    Power::registerPowerSource(substation.object());
    const auto hasPower = [](Vec3 point) {
        return Power::isObjectInVicinityOfPowerSource(SceneObject::create("", point));
    };
    EXPECT_FALSE(hasPower({10, 0, 0}));

    placement.state = ObjectPlacementScript::STATE_BUILT;
    placement.isOperational = true;
    // Height does not count: 500 up, the point is still 119 away over the ground. The range
    // itself, 120, is already outside.
    EXPECT_TRUE(hasPower({119, 500, 0}));
    EXPECT_FALSE(hasPower({120, 0, 0}));
    // A substation does not count as its own source, though it is at distance 0.
    EXPECT_FALSE(Power::isObjectInVicinityOfPowerSource(substation.object()));
    substation.inflictDamage(10);
    EXPECT_FALSE(hasPower({10, 0, 0}));
}

} // namespace lw
