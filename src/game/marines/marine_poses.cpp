/*
 * Fits weapons, armour pads and upper body to what the marine is doing. The reposition methods
 * choose fixed rig poses from its activity, while aimUpperBody points the chest at the gun target
 * during a fight and then has the equipment placed again.
 */
#include "game/aliens/alien_script_new.h"
#include "game/marines/marine_script_new.h"
#include "game/marines/rig_poses.h"

namespace lw {
namespace {

// Nests have their origin deep in the ground.
constexpr float NEST_AIM_HEIGHT = 54;
// Degrees.
constexpr float adjustFlameThrowerTargetSideways = 5;
constexpr float FULL_FLAME_LIFT_RANGE = 40;

} // namespace

void MarineScriptNew::repositionEquipment() {
    repositionPulseRifleDependingOnAnimationNameForCurrentState();
    repositionArmourDependingOnAnimationNameForCurrentState();
}

void MarineScriptNew::repositionPulseRifleDependingOnAnimationNameForCurrentState() {
    if (!isIdle && !isRunning && !isFighting)
        return;
    const bool isAiming = isFighting || isOrWasRecentlyFighting();
    // The order settles overlaps: running beats crouching, and crouching beats aiming, so a
    // rifleman who crouches in a fight keeps the crouching pose. Both weapons are posed, whichever
    // one is carried.
    const RigPoses::Weapons& pose = isRunning             ? RigPoses::WEAPONS_RUNNING
                                    : crouchesWithRifle() ? RigPoses::WEAPONS_CROUCHING
                                    : isAiming            ? RigPoses::WEAPONS_ATTACKING
                                                          : RigPoses::WEAPONS_STANDING;
    pose.pulseRifle.applyTo(*pulseRifle);
    pose.flameThrower.applyTo(*flameThrower);
}

// In a fight, and just after one, the pads stay as they were.
void MarineScriptNew::repositionArmourDependingOnAnimationNameForCurrentState() {
    if (!isRunning && (!isIdle || isOrWasRecentlyFighting()))
        return;
    const RigPoses::Pads& pose = isRunning             ? RigPoses::PADS_RUNNING
                                 : crouchesWithRifle() ? RigPoses::PADS_CROUCHING
                                                       : RigPoses::PADS_STANDING;
    pose.leftArm.applyTo(*armourHeavyLeftArmPad);
    pose.rightArm.applyTo(*armourHeavyRightArmPad);
    pose.leftThigh.applyTo(*armourHeavyLeftThighPad);
    pose.rightThigh.applyTo(*armourHeavyRightThighPad);
}

void MarineScriptNew::aimUpperBody() {
    if (!gunTarget)
        return;
    if (state == STATE_ALIEN_NEST_COMBAT) {
        aimChestAt(gunTarget->position(), NEST_AIM_HEIGHT);
    } else if (const Ref<AlienScriptNew> alien = getAlienScript(gunTarget); alien && isAlienCombatState(state)) {
        // Against an alien the head is aimed as well as the chest; against a nest only the chest
        // is.
        aimChestAt(alien->beenHitDebris->position(), 0);
        head->lookAt(alien->beenHitDebris->position());
    }
}

void MarineScriptNew::aimChestAt(Vec3 point, float raisedBy) {
    if (carriesFlameThrower()) {
        point = swungAboutMarine(point, adjustFlameThrowerTargetSideways);
        // The lift grows with distance up to 40 units: at 10 units a quarter of
        // adjustFlameThrowerTargetHeight is added, and from 40 on all of it.
        const float reach = clamp01(distance(chest->position(), point) / FULL_FLAME_LIFT_RANGE);
        raisedBy += reach * adjustFlameThrowerTargetHeight;
    }
    chest->lookAt(point + WORLD_UP * raisedBy);
    // Must follow lookAt, which sets the whole rotation and would wipe out a correction made
    // before it.
    chest->turnBy(isACroucher ? chestRotationOffset : chestRotationOffsetWhenStanding);
    repositionEquipment();
}

} // namespace lw
