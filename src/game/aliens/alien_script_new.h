#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/behaviour.h"

#include <string>
#include <vector>

namespace lw {

class AlienNestScript;
class DroneScript;
class FlameThrowerColliderScript;
class LandmineScript;
class MarineScriptNew;
class MinerScript;
class ObstacleScript;
class VehicleScript;
class XenomorphDefinition;
class clusterMortarWarheadScript;
class gunTurretScript;

// Every hostile alien: the ordinary ones, nest guards and queens. It never asks the path finder but steers straight
// at a goal, which the sensors on its child objects choose for it. Aliens are built into pools at the start of a wave,
// launched by a nest's generators, and pooled again 20 s after their death.
class AlienScriptNew : public Behaviour {
public:
    // The run states are those below STATE_SPAWNING; from STATE_ATTACK_MARINE up the alien is biting a victim.
    static constexpr int STATE_RUN_TOWARDS_OBSTACLE = 0;
    static constexpr int STATE_RUN_TOWARDS_MARINE = 1;
    static constexpr int STATE_RUN_TOWARDS_MINER = 2;
    static constexpr int STATE_RUN_TOWARDS_BASE = 3;
    static constexpr int STATE_RUN_TOWARDS_DRONE = 4;
    static constexpr int STATE_RUN_TOWARDS_POSITION = 5;
    static constexpr int STATE_SPAWNING = 6;
    static constexpr int STATE_RETREAT_BACK_TO_NEST = 7;
    static constexpr int STATE_IDLE = 8;
    static constexpr int STATE_ATTACK_OBSTACLE = 9;
    static constexpr int STATE_ATTACK_MARINE = 10;
    static constexpr int STATE_ATTACK_MINER = 11;
    static constexpr int STATE_ATTACK_DRONE = 12;

    static constexpr int ANIMATION_IDLE = 0;
    static constexpr int ANIMATION_RUNNING = 1;
    static constexpr int ANIMATION_FIGHTING = 2;
    static constexpr int ANIMATION_DEATH = 3;
    static constexpr int ANIMATION_WALKING = 4;
    static constexpr std::string_view DEATH_INSTANT = "death_instant";
    static constexpr std::string_view DEATH_FROM_EXPLOSION = "deathFromGroundExplosion";

    // Chooses the template: "Xenomorph", "XenomorphNestGuard" or "XenomorphQueen".
    enum XenoType { ORDINARY = 0, NEST_GUARD = 1, QUEEN = 2 };

    // Set by the template: the kind's qualities. Speeds are in units a second, `acceleration` is gained in every
    // physics step, `rotationSpeed` is in radians a second, and the rest are seconds.
    bool isQueen = false;
    float maxSpeed = 5;
    float acceleration = 0.8f;
    float rotationSpeed = 5;
    float walkingSpeed = 2;
    int biteDamage = 1;
    float biteRate = 0.5f;
    float fireProofDuration = 3;
    float frequencyToConsiderVictims = 3;
    float frequencyToConsiderBases = 3;
    // The eye's height above the feet.
    float height = 1.5f;
    // Structures to steer round, and what a sight ray may hit: victims' sight probes and whatever hides them.
    LayerMask obstaclesLayermask = 0;
    LayerMask legitTargetlayermask = 0;

    // Set by the template: the look and the voice. The animator has "running1".."running3", "walking1".."walking3",
    // "idle1".."idle5", "attack1".."attack5", "death1".."death6" (three for a queen) and the two DEATH_ states.
    // The plating, the fire and the blip start hidden.
    Ref<Animator> animator;
    Ref<SceneObject> rigHipsObject;
    Ref<SceneObject> armour;
    Ref<SceneObject> onFire1;
    Ref<SceneObject> alienPingBlip;
    AudioClip attackingSound2;
    AudioClip deathSound2;
    float attackingSoundFrequency = 10;

    // Set by the template: its own senses, each on a direct child (see alien_sensors.h).
    Ref<SceneObject> alienColliderObject;
    Ref<SceneObject> baseVisibleColliderObject;
    Ref<Collider> baseVisibleCollider;
    Ref<Collider> attackingObstacleCollider;
    Ref<SceneObject> closeQuartersObject;

    // Set by the template: direct children, tagged "Alien", through which others sense it. Two may be one object.
    Ref<SceneObject> canSeeAlienObject;
    Ref<SceneObject> landmineSensitive;
    Ref<SceneObject> missileSensitive;
    Ref<SceneObject> fireDamageSensitive;
    // Set by the template: the points that guns aim at, that the flame thrower sights, and where acid splashes.
    Ref<SceneObject> beenHitDebris;
    Ref<SceneObject> theCanSeeAlienGO;
    Ref<SceneObject> acidEffectsPosition;

    // This life. An alien that waits in its pool counts as dead.
    int state = STATE_SPAWNING;
    int health = 20;
    int armourHealth = 0;
    bool isDead = false;
    bool isNestGuard = false;
    Ref<SceneObject> originNest;
    Ref<SceneObject> victimTarget;
    float speed = 5;
    // Where the alien steers from. Its height drifts towards the goal's; the object itself is kept on the ground.
    Vec3 transformPosition{};

    // Written by what it touches or is seen by.
    bool isStuckInBoggyGround = false;
    bool isBeingHitByFlameThrower = false;
    // Set by whatever shows onFire1, so that an alien that is not burning need not look at the fire each step.
    bool fireMayBeShowing = false;
    bool isInVicinityOfObstacle = false;
    bool isBeingPinged = false;
    bool isVisibleToCamera = false;
    float lastConsideredVictim = 0;
    float lastConsideredBase = 0;

    // Coming and going.
    static Ref<SceneObject> fromFlyWeight(Ref<SceneObject> recordObject, XenoType xenoType = ORDINARY);
    // Sends a pooled alien out from `point` with the record's starting values.
    void launch(const XenomorphDefinition& record, Ref<SceneObject> nest, Vec3 point);
    // Hands the alien back to its pool.
    void destroyGameObject();

    // Choosing whom to chase and what to bite. Victims are named by their main objects.
    bool considerVictim(Ref<SceneObject> candidate);
    void considerForgettingVictim(Ref<SceneObject> victim);
    void stopCombat();
    [[nodiscard]] bool shouldConsiderACloseQuartersFoe() const;
    void considerCloseQuartersFoe(Ref<SceneObject> foe);
    void clearCloseQuartersFoe(Ref<SceneObject> foe);
    void targetBaseStructure(Ref<SceneObject> base);
    void unTargetBaseStructure(Ref<SceneObject> base);

    // Meeting structures and the truck. `contact` is the collider's object, a direct child of theirs.
    bool considerAttackingObstacle(Ref<SceneObject> contact);
    bool considerAttackingVehicle(Ref<SceneObject> contact);
    void stopAttackingObstacle();
    void considerChargingTowardsObstacle(Ref<SceneObject> structure);
    void setPhysicalCollision(Ref<SceneObject> contact);

    // The senses rest after each contact, and timers wake them.
    void disableAlienCollider();
    void disableBaseVisibleCollider();
    [[nodiscard]] Vec3 getCanSeeTargetSourcePosition(float heightOffset = 0) const;
    [[nodiscard]] bool canSeeTarget(const SceneObject& target, float heightOffset = 0) const;

    // Marines, mines and bomblets ignore armour; it absorbs the other two forms.
    void inflictDamage(int damage, MarineScriptNew& marineWhoFiredGun);
    void inflictDamage(int damage, LandmineScript& landmineScript);
    void inflictDamage(int damage, clusterMortarWarheadScript& clusterMortarWarhead);
    void inflictDamage(int damage, gunTurretScript& gunTurret);
    void inflictDamage(int damage);
    void firePitCaughtFire(int firePitDmg);
    void registerFlameThrowerColliderScript(Ref<FlameThrowerColliderScript> receiver) { flameReceiver = receiver; }
    [[nodiscard]] Ref<FlameThrowerColliderScript> registeredFlameReceiver() const { return flameReceiver; }

    // Feedback.
    void performPing();
    void onBecameVisible() override;
    void onBecameInvisible() override;

private:
    void start() override;
    void physicsStep() override;

    // alien_life.cpp
    void resetValuesFromFlyweight(const XenomorphDefinition& record);
    void forgetLastLife();
    void enableAllWhenRecycled();
    void startRepeatingTimers();
    void killMeIfIAmTheRogueOne();

    // alien_states.cpp
    void performStateStep();
    [[nodiscard]] bool shouldRetreat() const;
    void retreatBackToNest();
    void leaveNest();
    void attackVictim();
    void attackObstacle();
    bool takeBiteIfDue();
    [[nodiscard]] bool hasLostVictim() const;
    bool dropLostGoal();
    [[nodiscard]] Vec3 runningGoal() const;
    void runTowardsGoal();

    // alien_movement.cpp
    void recalcRunningSpeed();
    void runTowards(Vec3 target);
    void walkTowards(Vec3 target);
    void rotateTowards(Vec3 target);
    void rotateTowardsTarget();
    [[nodiscard]] bool isAtPosition(Vec3 point, float tolerance) const;
    void applyPose();
    void checkForObstacles(Vec3 goal);
    void avoidObstacle(const RayHit& hit, float maxLookAheadDistance);
    void pickRandomObstacleAvoidanceDirection();
    void idleChangeWanderingAboutTargetPosition();

    // alien_targeting.cpp
    void setVictimTarget(Ref<SceneObject> victim);
    [[nodiscard]] bool isBiting(Ref<SceneObject> foe) const;
    void recalculatePositionNearTargetBase();
    [[nodiscard]] bool ignoresContacts() const;
    [[nodiscard]] bool isCharging() const;
    void takeDetour();
    void reEnableCollidersPeriodically();
    void reEnableBaseVisibleColliderPeriodically();

    // alien_damage.cpp
    void noteBlow(int damage, Vec3 source);
    void takeBlast(int damage, Vec3 source);
    bool armourAbsorbs(int damage);
    [[nodiscard]] bool showsAcid() const;
    void showBlastAcid();
    void considerRetaliating(MarineScriptNew& marine);
    void burn();
    void inflictFireDamage(int damage);
    void setDead();
    void disableAllWhenDead();
    Routine disableCollidersOneByOne();

    // alien_presentation.cpp
    void drawAnimationSet();
    void cycleWalkingAnimation();
    void switchRunningAnimation();
    void setIdle();
    void setRunning();
    void setWalking();
    void setFighting();
    bool changeAnimation(int animation);
    void playCurrentAnimation();
    void playAnimation(const std::string& name, float playbackSpeed);
    void playDeathAnimation();
    void clearIsBeingPinged();
    void fightingSound();
    void considerPlayingApproachingDialog();
    [[nodiscard]] bool isCloseToAnyMarines() const;

    // Motion. `step` and `stepWalking` are the distances covered in one physics step.
    Quat transformRotation = NO_ROTATION;
    float step = 0;
    float stepWalking = 0;
    Vec3 spawningPosition{};
    Vec3 idleWalkingTargetPosition{};
    float idleWanderAroundAfterDuration = 5;
    float idleWanderDistance = 5;

    // Goals. While it bites `obstacle`, exactly one of `obstacleScript` and `vehicleScript` is set.
    Ref<AlienNestScript> originNestScript;
    Ref<MarineScriptNew> marineScript;
    Ref<MinerScript> minerScript;
    Ref<DroneScript> droneScript;
    Ref<SceneObject> targetBase;
    Vec3 positionNearTargetBase{};
    Vec3 targetPosition{};
    Ref<SceneObject> obstacle;
    Ref<ObstacleScript> obstacleScript;
    Ref<VehicleScript> vehicleScript;
    float lastBiteTime = 0;

    // Steering round structures. `obstacleAvoidanceDir` is the degrees between two probes; its sign is the side.
    bool avoidsObstacles = true;
    bool avoidingObstacle = false;
    Vec3 avoidingObstacleDirection{};
    float obstacleAvoidanceDir = 3;

    // Wounds.
    int lastAmountOfDamageInflicted = 0;
    Vec3 lastDamageInflictedFromPosition{};
    float timeLastHitByBlast = 0;
    int firepitDamage = 0;
    float timeLastIgnited = 0;
    float timeLastFireDamageInflicted = 0;
    Ref<FlameThrowerColliderScript> flameReceiver;
    std::vector<Ref<Collider>> collidersInChildren;

    // This alien's own choice of animations.
    int currently_playing_animation = ANIMATION_IDLE;
    bool isFighting = false;
    std::string idleAnimationName;
    std::string runningAnimationName;
    std::string walkingAnimationName;
    std::string fightingAnimationName;
    std::string deathAnimationName;
    float idleAnimationSpeed = 1;
    float runningAnimationSpeed = 1;
    float walkingAnimationSpeed = 1;
    float fightingAnimationSpeed = 1;
};

} // namespace lw
