/*
 * Composes a marine's clips by adding small poses: legs from human_figure.h, a hold on the weapon,
 * and a tilt of the helmet camera. Helpers then turn one sum into a whole clip, such as breathing,
 * recoil or a fall. marineAnimations() fills a single set with stances, gaits and deaths, and then
 * with the transitions and aliases, which refer to those clips by name. Since poses add up, a sum
 * should hold the weapon just once, or the grips would be added together.
 */
#include "content/models/human_figure.h"
#include "content/models/marine_model.h"
#include "game/marines/rig_poses.h"

namespace lw::Models {
namespace {

// Where the weapon's grip is from the waist, and which way it points. The arms follow by themselves. The game turns
// the weapon in its mount for each posture, which the joint takes back.
Pose holding(Vec3 grip, Vec3 angles, const RigPoses::Weapons& posture = RigPoses::WEAPONS_ATTACKING) {
    // How far this posture turns the rifle away from its attacking posture. For the attacking
    // posture itself this is no turn at all, and the angles pass through as given.
    const Quat inMount =
        euler(posture.pulseRifle.eulerAngles) * inverse(euler(RigPoses::WEAPONS_ATTACKING.pulseRifle.eulerAngles));
    // The joint's turn followed by the mount's has to give the wanted angles, hence the inverse on
    // the right.
    const Vec3 turn = toEuler(euler(angles) * inverse(inMount));
    // Measured from 0, each angle becomes the short way round, such as -10 instead of 350.
    // Otherwise blending or adding poses could swing the weapon through nearly a full circle.
    return {{"weapon", {deltaAngle(0, turn.x), deltaAngle(0, turn.y), deltaAngle(0, turn.z)}, grip}};
}

Pose lettingGo() {
    // An offset rather than a turn. The stance keys of a death leave it out and the fallen ones
    // have it, so it comes in as the body drops.
    return {{"looseHands", {}, WORLD_UP}};
}

// The game tilts the helmet camera for each posture too.
Pose cameraTilted(float pitch, float roll) {
    return {{"helmetCamera", {pitch, 0, roll}}};
}

Pose aiming(const RigPoses::Weapons& posture) {
    // Hips and chest turn 14 and 20 degrees, which makes the 34 of AIMING_STANCE; the weapon and
    // the head each turn back by 34, so both point straight ahead.
    return holding({0.1f, 0.92f, 1.25f}, {0, -AIMING_STANCE, 0}, posture) +
           Pose{{"hips", {0, 14, 0}}, {"chest", {0, AIMING_STANCE - 14, 0}}, {"head", {4, -AIMING_STANCE, 0}}};
}

Pose atEase(const RigPoses::Weapons& posture) {
    return holding({0.42f, 0.35f, 0.98f}, {20, -58, 0}, posture) + Pose{{"chest", {2, 10, 0}}, {"head", {0, -10, 0}}};
}

Pose readingScanner() {
    return holding({1.25f, -0.3f, 0.75f}, {-62, 8, 0}) + Pose{{"head", {8, 0, 0}}} + cameraTilted(-22, -10);
}

Pose guarding(const RigPoses::Weapons& posture) {
    return holding({0.5f, 1.45f, 1.35f}, {-14, -84, 0}, posture) + Pose{{"chest", {-8, 0, 0}}, {"head", {16, 0, 0}}};
}

// Breathing, with a look to either side.
std::vector<Pose> watching(const Pose& pose, float glance) {
    const Pose inhale{{"chest", {-2, 0, 0}, {0, 0.04f, 0}}};
    // Written for a glance of one degree and then scaled: 18 turns the head by 18 and the chest by
    // 4.5.
    const Pose look = Pose{{"head", {0, 1, 0}}, {"chest", {0, 0.25f, 0}}} * glance;
    // Every second pose is an inhale, which makes three breaths a cycle. The head stays to one
    // side for two poses, passes the middle, and stays to the other side for two.
    return {pose, pose + inhale + look, pose + look, pose + inhale, pose + look * -1, pose + inhale + look * -1};
}

std::vector<Key> recoiling(const Pose& pose) {
    // The weapon moves with the chest, which is turned by AIMING_STANCE. Turning the kick back by
    // as much sends it straight along the barrel.
    const Vec3 back = euler(0, -AIMING_STANCE, 0) * Vec3(0, 0, -0.09f);
    // The loop lasts 0.16 seconds, so the kick takes 0.04 and the way back to the first key the
    // other 0.12.
    return {{0, pose, Ease::Smooth},
            {0.04f, pose + Pose{{"weapon", {}, back}, {"hips", {}, {0, 0, -0.03f}}}, Ease::Out}};
}

std::vector<Pose> straining(const Pose& pose) {
    return {pose,
            pose + Pose{{"weapon", {0, 0, 0}, {0, 0.1f, 0.3f}}, {"chest", {9, 6, 0}}, {"hips", {}, {0, 0, 0.15f}}}};
}

std::vector<Pose> carrying(std::vector<Pose> gait, const Pose& load) {
    for (Pose& pose : gait)
        pose = pose + load;
    return gait;
}

void addStances(AnimationSet& set) {
    using namespace RigPoses;
    set.cycle("idle1", 3.4f, watching(Human::standing() + atEase(WEAPONS_STANDING), 18))
        .cycle("idle_crouching", 3.4f,
               watching(Human::kneeling() + atEase(WEAPONS_CROUCHING) + cameraTilted(0, -20), 18))
        .cycle("idleWithTracker", 3.4f, watching(Human::standing() + readingScanner(), 3))
        .fadingIn(0.3f)
        .loop("attack1", 0.16f, recoiling(Human::braced() + aiming(WEAPONS_ATTACKING) + cameraTilted(-16, 0)))
        .loop("attack_crouching", 0.16f, recoiling(Human::kneeling() + aiming(WEAPONS_CROUCHING)))
        .hold("aiming", Human::braced() + aiming(WEAPONS_ATTACKING))
        .cycle("blocking", 0.8f, straining(Human::braced() + guarding(WEAPONS_ATTACKING)))
        .cycle("blocking_crouching", 0.8f, straining(Human::kneeling() + guarding(WEAPONS_CROUCHING)));
}

void addGaits(AnimationSet& set) {
    // With the scanner out, the game turns a marine this far from the way it runs.
    const Pose alongTheWay{{"hips", {0, 70, 0}}};
    const Pose portArms = holding({0.45f, 0.45f, 1.02f}, {-24, -52, 0}, RigPoses::WEAPONS_RUNNING);
    set.cycle("running1", 0.74f, carrying(Human::running(), portArms + cameraTilted(0, -10)))
        .cycle("runningWithTracker", 0.74f, carrying(Human::running(), readingScanner() + alongTheWay))
        .cycle("walking", 1.1f, carrying(Human::walking(), atEase(RigPoses::WEAPONS_ATTACKING)));
}

void addDeaths(AnimationSet& set) {
    const Pose onBack = Human::lyingOnBack() + lettingGo() + holding({2.9f, 0.2f, -0.45f}, {-70, 90, 0});
    const Pose onFace = Human::lyingOnFace() + lettingGo() + holding({-2.2f, 1.0f, 0.3f}, {-60, -90, 0});
    const Pose struck{{"chest", {-22, 14, 0}}, {"head", {-28, 0, 0}}, {"hips", {-8, 0, 0}, {0, 0, -0.3f}}};
    const Pose flungUp = holding({0.8f, 1.1f, 1.1f}, {-55, -20, 0});
    const Pose bounce{{"hips", {}, {0, 0.18f, 0}}, {"head", {12, 0, 0}}};
    // The stance must be legs alone, because flungUp already holds the weapon. The hit throws the
    // body back by 0.22 seconds, it reaches the ground at 0.8, and a small bounce of 0.18 units is
    // over by 1.1.
    const auto falling = [&](const Pose& stance, const Pose& fallen) {
        return std::vector<Key>{{0, stance + flungUp},
                                {0.22f, stance + struck + flungUp, Ease::Out},
                                {0.8f, fallen, Ease::In},
                                {0.92f, fallen + bounce, Ease::Out},
                                {1.1f, fallen, Ease::In}};
    };
    set.once("death1", falling(Human::braced(), onBack))
        .once("death_crouching", falling(Human::kneeling(), onFace))
        .hold("death_instant", onBack)
        .fadingIn(0);
}

struct Transition {
    const char* name;
    float seconds;
    const char* target;
};

// Grouped by target, which must be a clip defined above. The time depends on where the marine
// comes from: attack1 takes 0.3 seconds from running but 0.5 from blocking.
constexpr Transition TRANSITIONS[] = {
    {"transRunning1ToIdle1", 0.3f, "idle1"},
    {"transAttack1ToIdle1", 0.6f, "idle1"},
    {"transRunning1ToIdleCrouching", 0.4f, "idle_crouching"},
    {"transAttackCrouchingToIdleCrouching", 0.6f, "idle_crouching"},
    {"transRunningWithTrackerToIdleWithTracker", 0.35f, "idleWithTracker"},
    {"transIdle1ToRunning1", 0.2f, "running1"},
    {"transIdleCrouchingToRunning1", 0.3f, "running1"},
    {"transIdle1ToRunningWithTracker", 0.25f, "runningWithTracker"},
    {"transIdle1ToAttack1", 0.3f, "attack1"},
    {"transIdleCrouchingToAttack1", 0.4f, "attack1"},
    {"transRunning1ToAttack1", 0.3f, "attack1"},
    {"transRunningWithTrackerToAttack1", 0.4f, "attack1"},
    {"transBlockingToAttack1", 0.5f, "attack1"},
    {"transIdle1ToAttackCrouching", 0.4f, "attack_crouching"},
    {"transIdleCrouchingToAttackCrouching", 0.3f, "attack_crouching"},
    {"transRunning1ToAttackCrouching", 0.4f, "attack_crouching"},
    {"transRunningWithTrackerToAttackCrouching", 0.4f, "attack_crouching"},
    {"transBlockingCrouchingToAttackCrouching", 0.5f, "attack_crouching"},
    {"transRunning1ToBlocking", 0.25f, "blocking"},
    {"transRunningWithTrackerToBlocking", 0.3f, "blocking"},
    {"transAttack1ToBlocking", 0.25f, "blocking"},
    {"transRunning1ToBlockingCrouching", 0.3f, "blocking_crouching"},
    {"transAttackCrouchingToBlockingCrouching", 0.25f, "blocking_crouching"},
};

} // namespace

AnimationSetPtr marineAnimations() {
    // Built on the first call; later calls return the same shared set.
    static const AnimationSetPtr animations = [] {
        auto set = std::make_shared<AnimationSet>();
        addStances(*set);
        addGaits(*set);
        addDeaths(*set);
        for (const auto& [name, seconds, target] : TRANSITIONS)
            set->transition(name, seconds, target);
        // The cut-scenes' marines draw their poses by number.
        set->alias("idle2", "idle1", 0.8f)
            .alias("running2", "running1", 1.1f)
            .alias("attack2", "attack1")
            .alias("death2", "death1", 0.85f)
            .alias("death3", "death1", 1.15f)
            .alias("death4", "death_crouching");
        return set;
    }();
    return animations;
}

} // namespace lw::Models
