/*
 * Runs a scripted marine for one frame in each stance of a table and checks the pose it ends in. A
 * row's function changes the flags and names of a marine built from bare parts, and the row holds
 * the place where both weapons should then be. The weapons start at a marker position, which a row
 * expects again where the script should not move them.
 */
#include "game/marines/marine_script_simplified.h"
#include "game/marines/rig_poses.h"
#include "support/engine_test.h"

namespace lw {
namespace {

using Marine = MarineScriptSimplified;

constexpr Vec3 LEFT_ALONE{1, 2, 3};

struct Stance {
    const char* name;
    // A plain function pointer, so a row's lambda can capture nothing. It runs after the test's
    // default animation names are set and may replace them.
    void (*set)(Marine&);
    // Where both weapons end up.
    Vec3 weapons;
};

const Stance STANCES[] = {
    {"fighting", [](Marine& m) { m.isFighting = true; }, RigPoses::WEAPONS_ATTACKING.pulseRifle.position},
    {"fighting crouched",
     [](Marine& m) {
         m.isFighting = true;
         m.fightingAnimationName = "attack_crouching";
     },
     RigPoses::WEAPONS_CROUCHING.pulseRifle.position},
    {"idle", [](Marine& m) { m.isIdle = true; }, RigPoses::WEAPONS_STANDING.pulseRifle.position},
    {"idle just after a shot",
     [](Marine& m) {
         m.isIdle = true;
         // With the 3.1 seconds of the next row this brackets the switch: at 2.5 the weapons are
         // still raised, at 3.1 they are lowered.
         m.lastFiredTime = Time::now() - 2.5f;
     },
     RigPoses::WEAPONS_ATTACKING.pulseRifle.position},
    {"idle three seconds after a shot",
     [](Marine& m) {
         m.isIdle = true;
         m.lastFiredTime = Time::now() - 3.1f;
     },
     RigPoses::WEAPONS_STANDING.pulseRifle.position},
    // With the flame thrower the scene's names count for nothing.
    {"idle crouched with the flame thrower",
     [](Marine& m) {
         m.isIdle = m.isACroucher = true;
         m.idleAnimationName = "idle_crouching";
         m.primaryWeapon = Marine::PRIMARY_WEAPON_FLAMETHROWER;
     },
     RigPoses::WEAPONS_STANDING.pulseRifle.position},
    {"running", [](Marine& m) { m.isRunning = true; }, RigPoses::WEAPONS_RUNNING.pulseRifle.position},
    {"running by another name",
     [](Marine& m) {
         m.isRunning = true;
         m.runningAnimationName = "running2";
     },
     LEFT_ALONE},
    {"in no stance", [](Marine&) {}, LEFT_ALONE},
};

class ScriptedMarineTest : public EngineTest, public testing::WithParamInterface<Stance> {};

TEST_P(ScriptedMarineTest, AimsItsChestAndHoldsItsWeaponsAsItsStanceWants) {
    SceneObject& body = SceneObject::create("marine");
    auto& marine = body.add<Marine>();
    marine.chest = body.addChild("chest", {0, 4, 0});
    marine.pulseRifle = marine.chest->addChild("pulseRifle", LEFT_ALONE);
    marine.flameThrower = marine.chest->addChild("flameThrower", LEFT_ALONE);
    marine.helmetCameraPosition = body.addChild("helmetCamera");
    // Level with the chest at height 4 and straight along x, so the aim comes out as exactly {1,
    // 0, 0}.
    marine.gunTarget = SceneObject::create("target", {10, 4, 0});
    marine.idleAnimationName = "idle1";
    marine.fightingAnimationName = "attack1";
    marine.runningAnimationName = "running1";
    GetParam().set(marine);
    runFrames(1);

    EXPECT_TRUE(isNear(marine.chest->forward(), {1, 0, 0}));
    EXPECT_TRUE(isNear(marine.pulseRifle->localPosition(), GetParam().weapons));
    EXPECT_TRUE(isNear(marine.flameThrower->localPosition(), GetParam().weapons));
    // The tilt follows the flag, not the animation: "fighting crouched" sets only a name and
    // expects none.
    EXPECT_TRUE(isNear(marine.helmetCameraPosition->localEulerAngles(), marine.isACroucher ? Vec3(0, 0, 22) : ORIGIN));
}

INSTANTIATE_TEST_SUITE_P(Stances, ScriptedMarineTest, testing::ValuesIn(STANCES), [](const auto& info) {
    std::string name = info.param.name;
    std::ranges::replace(name, ' ', '_');
    return name;
});

} // namespace
} // namespace lw
