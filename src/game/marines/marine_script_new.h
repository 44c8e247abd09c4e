#pragma once

#include "engine/audio/audio_clip.h"
#include "game/marines/path_follower.h"
#include "game/marines/squad_size.h"
#include "game/saves/marine_definition.h"
#include "game/saves/mirrored_fields.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lw {

class AlienNestScript;
class AlienScriptNew;
class FlameThrowerScript;
class GrenadeShellScript;

// One of the squad's six marines, on the root of the "Marine" template. It is always made from a save record, and
// writes every lasting value into that record as the value changes. A state machine runs it once a physics step; a
// change of state within half a second of the last is dropped, and the next step asks again. Only an order's change
// is kept, as no step would ask for it again: it is made as soon as the half second is over.
class MarineScriptNew : public PathFollower, public MarineKit {
public:
    // States, weapons and armour grades are stored in the record by these numbers.
    static constexpr int STATE_IDLE = 0;
    static constexpr int STATE_IN_FORMATION = 1;
    static constexpr int STATE_IN_FORMATION_HALT = 2;
    static constexpr int STATE_ALIEN_NEST_COMBAT = 3;
    static constexpr int STATE_IN_FORMATION_CLOSE_QUARTERS_COMBAT = 4;
    static constexpr int STATE_RUN_TOWARDS_POSITION = 5;
    static constexpr int STATE_FIRING_AT_GUN_TARGET = 6;
    static constexpr int STATE_RUN_TOWARDS_GUN_TARGET = 7;
    static constexpr int STATE_IN_FORMATION_FIRING_AT_GUN_TARGET = 8;
    static constexpr int STATE_CLOSE_QUARTERS_COMBAT = 9;
    static constexpr int STATE_RUN_TOWARDS_VEHICLE = 10;
    static constexpr int STATE_RIDING_ON_VEHICLE = 11;

    static constexpr int PRIMARY_WEAPON_PULSE_RIFLE = 0;
    static constexpr int PRIMARY_WEAPON_FLAMETHROWER = 1;

    static constexpr int ARMOUR_GRADE_STD = 0;
    static constexpr int ARMOUR_GRADE_MED = 1;
    static constexpr int ARMOUR_GRADE_HVY = 2;
    static constexpr int ARMOUR_MED_MAX_HEALTH = 70;
    static constexpr int ARMOUR_HVY_MAX_HEALTH = 140;

    static constexpr int resurrectionHealth = 14;
    // The x and z at which a marine who was saved in the lazarus chamber is loaded.
    static constexpr Vec2 CHAMBER_EXIT{486, 831};

    // Set by the template: the body. The animator must pose `chest` and `head` in every state, because aiming turns
    // them afterwards. The chest looks at the aim point and is then turned by one of the two offsets (Euler angles).
    Ref<Animator> animator;
    Ref<SceneObject> head;
    Ref<SceneObject> chest;
    Vec3 chestRotationOffset{};
    Vec3 chestRotationOffsetWhenStanding{};
    Ref<SceneObject> helmetCameraPosition;
    Ref<SceneObject> acidEffectsPosition;

    // Set by the template: the pieces that are placed by the tables of rig_poses.h.
    Ref<SceneObject> pulseRifle;
    Ref<SceneObject> flameThrower;
    Ref<SceneObject> handHeldScanner;
    Ref<SceneObject> armourHeavyLeftArmPad;
    Ref<SceneObject> armourHeavyRightArmPad;
    Ref<SceneObject> armourHeavyLeftThighPad;
    Ref<SceneObject> armourHeavyRightThighPad;

    // Set by the template: the vests, hidden to begin with like the pads; the muzzle flash; the flame.
    Ref<SceneObject> armourHeavy;
    Ref<SceneObject> armourMedium;
    Ref<SceneObject> gunfireFlare;
    Ref<SceneObject> flameThrowerParticles;
    Ref<FlameThrowerScript> flameThrowerScript;
    // How much a flame is aimed above a target that is 40 or more away.
    float adjustFlameThrowerTargetHeight = 0;

    // Set by the template: sight. `alienCollider` is the targeting sphere, and `targettingAlienCollider` its object,
    // which carries a TargettingAlienScript. Sight rays start at the two source positions.
    Ref<SceneObject> targettingAlienCollider;
    Ref<SphereCollider> alienCollider;
    Ref<SceneObject> canSeeTargetSourcePosition;
    Ref<SceneObject> canSeeTargetSourcePositionFlameThrower;
    LayerMask legitTargetlayermask = 0;
    LayerMask canSeeNestLayermask = 0;

    // Set by the template: the children that are off while the marine is dead. The first two are the "Marine"-tagged
    // bodies that aliens sense; the last has the collider by which the marine is selected.
    Ref<SceneObject> alienColliderObject;
    Ref<SceneObject> closeQuartersObject;
    Ref<SceneObject> objectSelectionObject;

    // Set by the template: the motion scanner, which is on while `scannerObject` is active. All start hidden.
    Ref<SceneObject> scannerObject;
    Ref<SceneObject> ScannerCamera;
    Ref<SceneObject> scannerSweepVisibleToHandHeldScanner;
    Ref<SceneObject> handHeldScannerScreen;

    // Set by the template: labels, bars and markers. The three living labels each have a selection collider. Both
    // bars are given the local scale (-91, 74, 0), or (-40, 32, 0) when small.
    Ref<SceneObject> nameLabelAlive;
    Ref<SceneObject> nameLabelAliveSelected;
    Ref<SceneObject> miniNameLabelAlive;
    Ref<SceneObject> nameLabelDead;
    Ref<SceneObject> healthBarLabel;
    Ref<SceneObject> armourHealthBarLabel;
    Ref<TextMesh> nameLabelAliveTextMesh;
    Ref<TextMesh> nameLabelAliveSelectedTextMesh;
    Ref<TextMesh> miniNameLabelAliveTextMesh;
    Ref<TextMesh> nameLabelDeadTextMesh;
    Ref<TextMesh> nameLabelAliveMapViewTextMesh;
    Ref<TextMesh> healthBarLabelTextMesh;
    Ref<TextMesh> armourHealthBarLabelTextMesh;
    Ref<SceneObject> formationLabel;
    Ref<SceneObject> combatHotZoneIndicator;
    // The marine's mark on the map, at its feet.
    Ref<MeshRenderer> mapSymbol;

    // Set by the template: the lamp. `shoulderLight` is kept level and pointing the way the marine goes.
    Ref<SceneObject> shoulderLight;
    Ref<Light> shoulderLightLight;

    // Set by the template: where the drone hovers and looks while it follows this marine.
    Ref<SceneObject> trackingCameraDronePosition;
    Ref<SceneObject> trackingCameraDroneLookAtPoint;
    Ref<SceneObject> trackingCameraDronePositionCloser;
    Ref<SceneObject> trackingCameraDroneLookAtPointCloser;

    // Set by the template: sounds. `shootingSound` is a burst, started again only when it has played out.
    Ref<AudioSource> audioSource;
    AudioClip shootingSound;
    AudioClip shootingSoundGrenade;
    AudioClip death1Sound;
    AudioClip death2Sound;
    AudioClip death3Sound;

    // Identity, and the record.
    int marineNumber = 0;
    std::string firstName = "firstname";
    std::string surname = "surname";
    std::string rank = "Corporal";
    std::string serialNumber;
    PicturePtr customProfilePhoto;
    int marineProfilePhotoNumber = 0;
    Ref<SceneObject> marineDefinition;
    Ref<MarineDefinition> marineDefinitionScript;

    // State, and the pulse that follows it, in beats a minute. The range is 1 normal, 2 raised or 3 rapid.
    int state = STATE_IDLE;
    int previousState = STATE_IDLE;
    float pulseRate = 70;
    int pulseRateRange = 1;

    // Movement and the truck.
    Vec3 ultimateTargetPosition{};
    bool isUsingObstacleAvoidanceRoute = false;
    bool isStuckInBoggyGround = false;
    bool instructedToBoardTruck = false;
    bool isRidingOnTruck = false;
    float truckTimeLastAskedForPermission = 0;

    // The formation. A leader has no leader of its own.
    bool isInFormation = false;
    Ref<SceneObject> formationLeader;
    Ref<MarineScriptNew> formationLeaderMarineScript;
    float formationAngleFromLeader = 0;
    float formationDistanceFromLeader = 0;
    bool isFormationAtTargetLocation = true;

    // The fight. The gun target is an alien's "canSeeAlien" probe, an alien's root at close quarters, or a nest.
    Ref<SceneObject> gunTarget;
    Ref<SceneObject> closeQuartersFoe;
    float lastConsideredVictim = 0;
    float lastLandedHitOnTargetFlameThrower = 0;

    // Weapons, beside the kit.
    int primaryWeapon = PRIMARY_WEAPON_PULSE_RIFLE;
    bool firingGrenadesMode = false;
    int grenadeDamageLastFired = 20;
    float grenadeBlastScaleLastFired = 1;

    // The motion scanner.
    bool usingMotionTracker = false;
    float timeScannerLastBlipped = 0;

    // Asking to attack nests. Nest n has the flag at index n - 1.
    std::array<bool, 10> hasPermissionToAttackNest{true, true, true, true, true, true, true, true, true, true};
    float alienNestCombatAskForPermissionFrequency = 3;
    float alienNestCombatTimeLastAskedForPermission = 0;
    bool alienNestCombatWaitingForPermission = false;

    // Health, armour and death.
    int health = 20;
    int maxHealth = 20;
    int armourLevel = ARMOUR_GRADE_STD;
    bool isDead = false;
    int waveKilledIn = 0;
    bool inLazarusChamber = false;

    // Posture. At most one of the three activities is set, and only together with the animation that shows it.
    bool isACroucher = false;
    bool isIdle = false;
    bool isRunning = false;
    bool isFighting = false;

    // Makes the marine that a MarineDefinition record object describes.
    static Ref<SceneObject> fromFlyWeight(Ref<SceneObject> mdObject);

    // The pulse heads for the state's rate even when the change is dropped.
    void setState(int newState);

    // Orders and movement. An order within 0.3 s of the last is ignored.
    void setTarget(Vec3 targetPos);
    void stopRunningTowardsPosition();
    void replanPathToUltimateTargetPosition();
    void replanPathToPosition(Vec3 point);
    [[nodiscard]] float distanceFrom(Ref<SceneObject> other) const;
    // Where the next rescued miner walks, as x and z from the marine.
    Vec2 getNextMinerPositionOffset();

    // The truck.
    void runTowardsTruck();
    void boardTruck();
    void exitTruck(Vec3 destination);

    // Formations.
    void formationHalt();
    void formationResume();
    // Takes up its place at once, whatever it was doing.
    void formationFallIn();
    void formationDisband(bool setAsIdle = true);
    void formationDisbandCore();
    void setFormationLeader(Ref<SceneObject> leader);
    // True outside a formation too.
    [[nodiscard]] bool isFormationLeader() const { return !formationLeader; }
    [[nodiscard]] Vec3 positionRelativeTo(float angle, float range) const;
    void enableFormationLabel() { formationLabel->show(); }
    void disableFormationLabel() { formationLabel->hide(); }

    // Targets. considerAlienTarget returns whether the offer was dealt with.
    bool considerAlienTarget(Ref<SceneObject> offered);
    void enableTargettingAlien() { targettingAlienCollider->show(); }
    void disableTargettingAlien() { targettingAlienCollider->hide(); }
    // `otherTargetFound` becomes whatever else the ray met first.
    bool canSeeTarget(Ref<SceneObject> target, float raycastDistance, Ref<SceneObject>& otherTargetFound) const;
    void stopFiringGun();
    [[nodiscard]] bool shouldConsiderACloseQuartersFoe() const;
    void considerCloseQuartersFoe(Ref<SceneObject> alien);
    void clearCloseQuartersFoe(Ref<SceneObject> alien);

    // Nests.
    void considerAlienNest(Ref<SceneObject> nest);
    void requestPermissionToEngageNest();
    void waitingForPermissionToEngageAlienNest();
    void alienNestCombatGranted(Ref<SceneObject> nest);
    void alienNestCombatDelayed();
    void alienNestCombatDenied();
    void ignoreAlienNest(Ref<SceneObject> nest);

    // Weapons.
    void setPrimaryWeaponPulseRifle();
    void setPrimaryWeaponFlameThrower();
    void stopFiringGrenades();
    [[nodiscard]] float getCountGrenadeShellsRemaining() const;
    void incrementAvailableGrenadeShells();

    // The motion scanner.
    [[nodiscard]] bool isScannerActivated() const { return scannerObject->isActiveSelf(); }
    void activateScanner();
    void deactivateScanner();
    void setMarineScannerVisibleToCamera();
    void setMarineScannerNotVisibleToCamera();
    void registerPositionOfLastScannerPing(Vec3 ping) { positionOfLastScannerPing = ping; }

    // Health and armour. The first form is a bite or, without an attacker, a blast; the second is fire.
    void inflictDamage(int damage, Ref<AlienScriptNew> attacker);
    void inflictDamage(int damage);
    void applyMediKit();
    void equipArmourStandard() { equipArmour(ARMOUR_GRADE_STD); }
    void equipArmourMedium() { equipArmour(ARMOUR_GRADE_MED); }
    void equipArmourHeavy() { equipArmour(ARMOUR_GRADE_HVY); }
    void updateHealthBar();
    void updateArmourHealthBar();
    // These three are fractions of 1.
    [[nodiscard]] float getCurrentHealthPercentage() const;
    [[nodiscard]] float getCurrentArmourHealthPercentage() const;
    [[nodiscard]] float getCurrentLazarusPercentage() const;
    [[nodiscard]] std::string getHealthbarTextForCurrentHealth() const;
    [[nodiscard]] std::string getArmourHealthbarTextForCurrentHealth() const;
    [[nodiscard]] std::string getArmourHealthbarTextForCurrentHealthWithoutArmourIcon() const;
    [[nodiscard]] std::string getLazarusProgressBarText() const;

    // Death and revival.
    void setDead();
    void sendToLazarusChamber();
    void resurrect();

    // Looks.
    void assignAnimationNames();
    void playIdleAnimation();
    void repositionHeadCamRotationDependingOnAnimationNameForCurrentState();
    void refreshHelmetCamPrompt() const;
    void applyNameLabelVisibility();
    void marineSelectedHighlight() { applyNameLabelVisibility(); }
    void marineDeselected();
    void shoulderLightOn();
    void shoulderLightOff() { shoulderLight->hide(); }

    // The crew editor's changes.
    void setFirstName(std::string name);
    void setSurname(std::string name);
    void setRank(std::string newRank);
    void setCustomProfilePhoto(PicturePtr photo) { customProfilePhoto = std::move(photo); }

    // Sets one of the fields that the record mirrors, and the record's copy of it.
    template <class Field, class Value>
    void writeThrough(Field& field, Value&& value) {
        lw::writeThrough(*this, marineDefinitionScript, field, std::forward<Value>(value));
    }

private:
    // Seconds.
    static constexpr float frequencyAllowedStateChange = 0.5f;
    static constexpr float frequencyToConsiderVictims = 0.4f;
    static constexpr float RECENT_FIGHT = 3;
    // The body stands this many degrees off the line of travel while the scanner is held out.
    static constexpr float SCANNER_STANCE = 70;
    static constexpr float TURNING_SPEED = 7;
    // How near, in x and in z, counts as being there.
    static constexpr float ARRIVAL_RANGE = 0.6f;

    // marine_script_new.cpp
    void start() override;
    void physicsStep() override;
    void frame() override;
    void lateFrame() override;
    void startTimers();
    [[nodiscard]] bool mayChangeState() const;
    void forceState(int newState);
    void requestOnOrder(int newState);
    void takeUpHeldOffOrder();
    void updatePulse();
    void scheduleHeartRateDisplay();
    void updateHeartRateDisplay();
    [[nodiscard]] bool hasSquadNumber() const { return marineNumber >= 1 && marineNumber <= SQUAD_SIZE; }
    [[nodiscard]] std::size_t squadIndex() const { return std::size_t(marineNumber - 1); }
    [[nodiscard]] bool carriesFlameThrower() const { return primaryWeapon != PRIMARY_WEAPON_PULSE_RIFLE; }
    [[nodiscard]] static bool isCloseQuartersState(int someState);
    [[nodiscard]] static bool isAlienCombatState(int someState);
    [[nodiscard]] static bool isCombatState(int someState);

    // marine_record.cpp
    void loadFromRecord(MarineDefinition& record);
    void takeCrewIdentity();
    void recordPosition();

    // marine_states.cpp
    void performStateStep();
    void stepCurrentState();
    void stepIdle();
    void stepRunTowardsPosition();
    void stepRidingOnVehicle();
    void scanAround(Vec3 centre);
    void showCombatHotZone(bool shown);
    void becomeIdle();

    // marine_combat_states.cpp
    void stepFiringAtGunTarget();
    void stepInFormationFiringAtGunTarget();
    void stepCloseQuartersCombat();
    void fightAtCloseQuarters();
    void cycleShield();
    [[nodiscard]] bool flameKeepsMissing() const;
    void giveUpTo(int newState);

    // marine_movement.cpp
    void SearchPath() override;
    void headFor(Vec3 point);
    [[nodiscard]] int marchingState() const;
    void resumeFormationOnOrder();
    [[nodiscard]] bool hasArrivedWithin(float range) const;
    void runOn();
    void replanPathToUltimateTargetPositionIfJustEnteredObstacleAvoidanceArea();
    void applyRunToPositionMovement();
    void runStraight();
    void runAlongPath();
    void settleForEndOfPath();
    void runTowards(Vec3 point);
    float getRunningSpeed();
    void standOnGround();
    void turnAlong(Vec3 direction, float turningSpeed);
    void rotateTowards(Vec3 point, float turningSpeed);
    void rotateTowards(Ref<SceneObject> target);
    void rotateAwayFrom(Vec3 point);
    void addToHeading(float angle);
    void orientAttachments(float bearing);
    [[nodiscard]] float heading() const;
    [[nodiscard]] Vec3 swungAboutMarine(Vec3 point, float angle) const;
    [[nodiscard]] Vec3 stancePointFor(const SceneObject& target) const;
    [[nodiscard]] float headingOffsetToObject(const SceneObject& target) const;

    // marine_truck.cpp
    void stepRunTowardsVehicle();
    void stopRunningTowardsTruck();
    void holdPosition(const std::string& reason);
    void cancelBoarding();
    void askToOpenTruckDoors();
    void bringFollowersAboard();
    void resumeRide();
    void takeSeat();
    void setRiding(bool riding);
    void reportOnTruckRun(const std::string& subject, const std::string& text);

    // marine_formation.cpp
    void stepInFormation();
    void stepInFormationHalt();
    void takeFormationTarget(Vec3 point);
    void leadFormation();
    [[nodiscard]] bool isHoldingFormationStill() const;
    void followLeader();
    void waitBesideLeader();
    [[nodiscard]] Vec3 formationSlot() const;

    // marine_targeting.cpp
    void enableAlienTargetting();
    void engageAlien(Ref<SceneObject> probe);
    void haltFormationAndEnter(int combatState);
    void standUpOnHaltedTruck();
    [[nodiscard]] Vec3 eyePoint() const;
    bool canSeeTarget(Ref<SceneObject> target, Ref<SceneObject>& otherTargetFound) const;
    [[nodiscard]] bool canSeeNest(Ref<SceneObject> probe) const;
    [[nodiscard]] bool isFacingObject(Ref<SceneObject> target) const;
    [[nodiscard]] bool isFacingXeno(Ref<SceneObject> target) const;
    [[nodiscard]] static Ref<AlienScriptNew> getAlienScript(Ref<SceneObject> target);
    [[nodiscard]] Ref<AlienScriptNew> livingTargetAlien() const;

    // marine_weapons.cpp
    void setPrimaryWeapon(int weapon, float targetingRadius);
    void fireAtAlien();
    void fireAtNest(AlienNestScript& nest);
    void fireBullet();
    void fireBulletAtNest(AlienNestScript& nest);
    void fireGrenade();
    void fireGrenadeAtNest(AlienNestScript& nest);
    void fireFlameThrower();
    void launchGrenadeAt(const AlienScriptNew& alien);
    void dischargeBullet();
    void dischargeGrenade();
    [[nodiscard]] bool isStillTakingAim() const;
    [[nodiscard]] bool isGrenadeReady() const;
    void decrementAvailableGrenadeShells();
    void hideGunFireFlare() { gunfireFlare->hide(); }
    void startGunFireFlareTimer();
    [[nodiscard]] bool isOrWasRecentlyFighting(float duration = RECENT_FIGHT) const;

    // marine_scanner.cpp
    void setScanner(bool on);
    void deactivateScannerWhenBeingAttacked();

    // marine_nest_combat.cpp
    void stepAlienNestCombat();
    [[nodiscard]] bool mayAskAboutNest(int nestNumber) const;
    [[nodiscard]] static Ref<AlienNestScript> getAlienNestScript(Ref<SceneObject> target);

    // marine_health.cpp
    // False when armour stopped it.
    bool takeHit(int damage);
    void setHealth(int newHealth);
    void damageArmour(int damage);
    void equipArmour(int grade);
    void showBarOfWornArmour();

    // marine_death.cpp
    void performDeathSteps(bool isFreshDeath);
    void announceDeath();
    void leaveSelection();
    void setBodyPresent(bool present);
    void startDeathAnimation();
    void scheduleHeadCamDisruption();
    void lazarusChamberProcessing();
    void returnToLife();

    // marine_animation.cpp
    void chooseMannerisms();
    void setIdleImmediate();
    void setRunning();
    void setFighting();
    void replayCurrentActivity();
    void playRunningAnimation();
    void playFightingAnimation();
    void playShieldingAnimation();
    void performDeathAnimation();
    void play(std::string_view stateName, float playbackSpeed);
    void holdFireFor(float seconds);
    [[nodiscard]] bool crouchesWithRifle() const { return isACroucher && !carriesFlameThrower(); }
    [[nodiscard]] std::string_view getIdleAnimationName() const;
    [[nodiscard]] std::string_view getFightingAnimationName() const;

    // marine_poses.cpp
    void repositionPulseRifleDependingOnAnimationNameForCurrentState();
    void repositionArmourDependingOnAnimationNameForCurrentState();
    void repositionEquipment();
    void aimUpperBody();
    void aimChestAt(Vec3 point, float raisedBy);

    // marine_helmet_camera.cpp
    [[nodiscard]] bool isHelmetCameraShown() const;
    float updateHeadCamJitter();
    void poseHeadCamForActivity(float maxTurn);
    void poseHeadCamForCombat(float maxTurn);
    void resetHeadCamFeed();
    void disruptHeadCamFeed() const;

    // marine_labels.cpp
    void setUpLabels();
    void refreshNameLabels();
    void showOnlyLivingLabel(Ref<SceneObject> label);
    void applyLivingLabelRule();
    void setHealthBarScale(Vec3 scale);
    void setMarineSelectionColliders(bool on);

    // marine_lamp.cpp
    void setUpShoulderLight();
    void updateShoulderLight();
    void scheduleLightCheck();
    void faultyLight();
    void cancelFaultyLight();

    // State and movement. An order's change of state that the limit held off waits in `heldOffOrder` for as long as
    // the marine stays in the state that it was given in.
    float timeLastStateChange = 0;
    std::optional<int> heldOffOrder;
    int stateWhenOrderWasHeldOff = STATE_IDLE;
    float targetPulseRateForCurrentState = 70;
    float timeLastTargetPositionSet = 0;
    bool previousFrameWasUsingObstacleAvoidanceRoute = false;
    Vec3 plannedUltimateTarget{};
    float heightAdjustment = 0;
    std::size_t minersEscorted = 0;

    // The timing of the fight.
    float timeLastSetFighting = 0;
    float timeLastSwitchedWeapon = 0;
    float timeWasLastHitByAlien = 0;
    float lastFiredTime = 0;
    float lastFiredTimeFlameThrower = 0;
    float nextFiringBulletTime = 0;
    float nextFiringGrenadeTime = 0;
    float nextFiringSoundTime = 1;
    bool isShieldingMyself = false;
    bool prevFrameWasShieldingMyself = false;
    float timeLastStartedShieldedMyself = 0;
    Ref<GrenadeShellScript> newGrenadeShellScript;
    Ref<SceneObject> alienNestBeingConsidered;

    // The scanner's sweep.
    Vec3 positionOfLastScannerPing{};
    float scannerSweepCurrentAngle = 0;
    float scannerSweepDirection = 1;
    bool isAboutToDeactivateScanner = false;

    // Death.
    bool wasDeadFromFlyweight = false;
    bool hasStartedDeathAnimation = false;
    float lazarusChamberTimeStarted = 0;

    // Looks.
    std::string_view idleAnimationName = "idle1";
    std::string_view fightingAnimationName = "attack1";
    std::string_view deathAnimationName = "death1";
    float idleAnimationSpeed = 0;
    float runningAnimationSpeed = 1;
    float fightingAnimationSpeed = 1;
    Vec3 randomizedHeadCamRotationOffset{};
    float timeLastRandomizedHeadCamRotation = 0;
    float frequencyRandomizedHeadCamRotation = 0;
    bool isExperiencingFaultyLight = false;
    std::array<Ref<Collider>, 4> selectionColliders;
};

// The fields that a marine and its record hold alike. Its place is its object's; the rest that is only recorded is
// read back by putting the marine back in its armour, hands, ride and chamber.
template <class Visit>
void forEachMirroredField(MarineScriptNew& live, MarineDefinition& record, Visit visit) {
    visit(live.marineNumber, record.marineNumber);
    visit(live.rank, record.rank);
    visit(live.marineProfilePhotoNumber, record.marineProfilePhotoNumber);
    visit(live.isACroucher, record.isACroucher);
    visit(live.state, record.state);
    visit(live.health, record.health);
    visit(live.isDead, record.isDead);
    visit(live.inLazarusChamber, record.inLazarusChamber, Mirror::ToRecord);
    visit(live.waveKilledIn, record.waveKilledIn);
    visit(live.ultimateTargetPosition.x, record.ultimateTargetX, Mirror::ToRecord);
    visit(live.ultimateTargetPosition.y, record.ultimateTargetY, Mirror::ToRecord);
    visit(live.ultimateTargetPosition.z, record.ultimateTargetZ, Mirror::ToRecord);
    visit(live.isRidingOnTruck, record.isRidingOnTruck, Mirror::ToRecord);
    visit(live.primaryWeapon, record.primaryWeapon, Mirror::ToRecord);
    visit(live.usingMotionTracker, record.usingMotionTracker);
    visit(live.firingGrenadesMode, record.firingGrenadesMode);
    visit(live.armourLevel, record.armourLevel, Mirror::ToRecord);
    visit(live.kit(), record.kit());
}

} // namespace lw
