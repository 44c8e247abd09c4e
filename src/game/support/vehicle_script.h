#pragma once

#include "engine/core/class_wide.h"
#include "game/marines/path_follower.h"
#include "game/marines/squad_size.h"
#include "game/saves/game_state_definition.h"
#include "game/saves/mirrored_fields.h"

#include <array>
#include <string>
#include <vector>

namespace lw {

class AlienScriptNew;
class rotateObjectDirectSpeed;
class sitOnLandscapeEachStep;
class VehicleProfileScript;
class wheelSteeringScript;

// The squad's truck. It follows a path inside the obstacle-avoidance area and drives straight outside it, carries
// marines and miners, and recovers on the helipad's recharging plate. With its health or its battery gone it is a wreck
// until an engineer repairs it. Every change is written at once into the game-state record.
//
// It must start after the game controller. The scene sets the follower's `speed` and `rotationSpeed`.
class VehicleScript : public PathFollower {
public:
    static constexpr int STATE_IDLE = 0;
    static constexpr int STATE_RUN_TOWARDS_POSITION = 1;
    static constexpr int STATE_WRECKED = 2;

    static inline bool isDocked = false;
    LW_CLASS_WIDE(isDocked);

    // Set in the scene: the body. The sound object sounds while it is active.
    Ref<SceneObject> tailgateUp, tailgateDown;
    Ref<SceneObject> headLamps, soundTruckMoving;
    Ref<SceneObject> vehicleIsWreckedLabel, vehicleSelectedIndicator;
    std::array<Ref<SceneObject>, SQUAD_SIZE> seatingPositionMarine;
    // Of the origin above the ground.
    float heightAdjustment = 0;

    // Set in the scene: the wheels, left one to three and then right one to three. One is the front axle.
    Ref<wheelSteeringScript> wheelSteeringScriptFrontLeft, wheelSteeringScriptFrontRight;
    std::array<Ref<rotateObjectDirectSpeed>, 6> wheelRotationScript;
    std::array<Ref<sitOnLandscapeEachStep>, 6> wheelSitOnLandscapeScript;
    // Degrees a second.
    float wheelRotationSpeed = -30;

    // Set in the scene: the point that must lie over the recharging plate, the labels over the truck (the three bars
    // each with a TextMesh) and the plate itself.
    Ref<SceneObject> rechargingDetector, rechargingPlate;
    Ref<SceneObject> powerLowIndicator, powerRechargingIndicator, healthLowIndicator, healthRechargingIndicator;
    Ref<SceneObject> healthBarLabel, powerBarLabel, repairFromWreckedProgressBarLabel;

    // Set in the scene: the truck's panel, a marker for the end of its route (not a child), and what can halt it.
    Ref<VehicleProfileScript> vehicleProfileScript;
    Ref<SceneObject> obstacleAvoidanceTargetPosition;
    LayerMask obstacleLayermask = 0;

    // Drain and recharge: a period in seconds, and the amount for each.
    float batteryDepletionRate = 1;
    int batteryDepletionDecrement = 5;
    int batteryDepletionDecrementWhenSentryGunInstalled = 8;
    float batteryRechargeRate = 1;
    int batteryRechargeIncrement = 5;
    float healthRechargeRate = 3;
    int healthRechargeIncrement = 5;

    // Condition.
    std::string displayName = "Truck";
    int state = STATE_IDLE;
    bool isDead = false;
    int health = 1000;
    int maxHealth = 1000;
    int batteryLevel = 2000;
    int maxBatteryLevel = 2000;
    int repairFromWreckedProgress = 0;
    bool doorsOpen = false;
    bool isVisibleToCamera = false;

    // Driving. The physical-collision trigger stamps `timeMovementLastBlocked`.
    Vec3 ultimateTargetPosition{};
    bool isMoving = false;
    float timeMovementLastBlocked = 0;

    // The drive order. A wreck takes none, and nor does a truck that has had one in the last 0.3 s.
    void setTarget(Vec3 target);
    [[nodiscard]] bool isBlockedByObstacle() const;
    [[nodiscard]] float distanceFrom(const SceneObject& other) const;
    void showObjectSelectedIndicator();
    void hideObjectSelectedIndicator();

    // Damage and repair.
    void inflictDamage(int damage, Ref<AlienScriptNew> alien);
    void hasHitAlien(SceneObject& alienPart);
    // One point of the hundred that a repair takes; returns the progress.
    int repairTheVehicle();
    void vehicleIsRepaired();
    void vehicleIsWrecked();
    void setAsJunkOnLandscape();
    void setInTipTopCondition();
    [[nodiscard]] float getCurrentHealthPercentage() const { return float(health) / float(maxHealth); }
    [[nodiscard]] float getCurrentPowerPercentage() const { return float(batteryLevel) / float(maxBatteryLevel); }

    // Doors, which close by themselves after 15 s, and passengers.
    void openDoors();
    void closeDoors();
    void minerOnBoard(Ref<SceneObject> miner);
    void leaveVehicle(Ref<SceneObject> miner);
    void ejectAllMiners();
    [[nodiscard]] int getCountMinersOnBoard() const { return int(minersOnboard.size()); }

private:
    void onCreate() override;
    void start() override;
    void physicsStep() override;

    void replanPathToUltimateTargetPosition();
    void replanPathToUltimateTargetPositionIfJustEnteredObstacleAvoidanceArea();
    void applyRunToPositionMovement();
    [[nodiscard]] bool hasClearPathTowards(Vec3 point) const;
    void haltAtObstacle();
    void followRoute();
    void steerTowards(Vec3 nextPosition, Vec3 direction);
    void runTowards(Vec3 point);
    void stopRunningTowardsPosition();
    void checkForStall();
    void setIsMoving(bool moving);
    // The wheels and the engine's sound.
    void showMotion(bool moving);
    void writePlaceToRecord() const;

    void loseHealth(int amount);
    void takeOutOfService();
    void depleteBattery();
    void rechargeBattery();
    void rechargeHealth();
    void recharge(int& level, int maximum, int increment, SceneObject& lowIndicator, SceneObject& rechargingIndicator);
    void calculateIfIsDocked();
    // Writes health and battery into the record and redraws their bars.
    void levelsChanged();
    void updateBars();
    void updateRepairFromWreckedProgressBar();

    std::vector<Ref<SceneObject>> minersOnboard;
    // Kept in the game-state record.
    bool hasBeenSetAsRepairedYet = false;
    template <class Visit>
    friend void forEachMirroredField(VehicleScript& live, GameStateDefinition& record, Visit visit);
    bool hasBeenSetAsWreckedYet = false;

    bool isUsingObstacleAvoidanceRoute = false;
    // The route has ended at the edge of the area, and the rest of the way is straight.
    bool isLeavingObstacleAvoidanceArea = false;
    // How far the front wheels are turned, and -1 for left or 1 for right.
    float angleToNextPosition = 0;
    float angleToNextPositionLeftOrRight = 1;
    Vec2 positionOneSecondAgo{};

    float timeLastTargetPositionSet = 0;
    float previousPositionLastRecordedAtTime = 0;
    float timeMovementLastBlockedMessageLastShown = 0;
    float timeLastDisplayedMessageTruckBeingAttacked = 0;
};

// The truck's fields that the game-state record keeps. Every wave starts with the truck as good as new, so none is
// read back.
template <class Visit>
void forEachMirroredField(VehicleScript& live, GameStateDefinition& record, Visit visit) {
    visit(live.isDead, record.truckIsDead, Mirror::ToRecord);
    visit(live.hasBeenSetAsRepairedYet, record.truckHasEverBeenRepaired, Mirror::ToRecord);
    visit(live.health, record.truckHealth, Mirror::ToRecord);
    visit(live.batteryLevel, record.truckBatteryLevel, Mirror::ToRecord);
}

} // namespace lw
