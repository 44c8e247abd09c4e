#pragma once

#include "engine/core/class_wide.h"
#include "engine/scene/behaviour.h"
#include "game/marines/squad_size.h"
#include "game/saves/drone_definition.h"
#include "game/saves/mirrored_fields.h"

#include <array>

namespace lw {

class AlienScriptNew;
class MainCameraScript;
class rotateObject;

// The player's flying camera. It shares its object with the main camera and MainCameraScript, so
// moving one moves the other. Commands set its class-wide mode flags, and a step every 0.05 s flies the first mode
// that is set. It has a battery that drains in the air, a hull, optional armour, and a plate on which it recovers.
// A drone that has gone down stays down for the rest of the game.
class DroneScript : public Behaviour, public DroneEquipment {
public:
    static constexpr int STATE_OFFLINE = 0;
    static constexpr int STATE_ONLINE = 1;
    static constexpr int ARMOUR_GRADE_STD = 0;
    static constexpr int ARMOUR_GRADE_MED = 1;
    static constexpr int ARMOUR_GRADE_HVY = 2;
    static constexpr int BATTERY_GRADE_STD = 0;
    static constexpr int BATTERY_GRADE_MED = 1;
    static constexpr int BATTERY_GRADE_HVY = 2;
    static constexpr int CHARGER_GRADE_STD = 0;
    static constexpr int CHARGER_GRADE_MED = 1;
    static constexpr int CHARGER_GRADE_HVY = 2;
    static constexpr int ARMOUR_MED_MAX_HEALTH = 70;
    static constexpr int ARMOUR_HVY_MAX_HEALTH = 140;
    // Seconds for each per cent, by the charger's grade.
    static constexpr std::array RECHARGE_PERIODS{3.0f, 1.8f, 0.6f};

    static constexpr Vec3 dockHoveringPosition{563.0612f, 125, 849.09f};
    static constexpr Vec3 landingPosition{563.0612f, 41, 849.09f};
    static constexpr Vec3 homeHoveringPosition{480.2f, 125, 940.2f};

    // The drone's pitch on the plate, in degrees.
    static constexpr float LANDED_PITCH = 10;

    static inline Ref<DroneScript> INSTANCE;
    LW_CLASS_WIDE(INSTANCE);
    static inline int state = STATE_ONLINE;
    LW_CLASS_WIDE(state);
    static inline bool isAirborn = false;
    LW_CLASS_WIDE(isAirborn);
    static inline bool isDocked = false;
    LW_CLASS_WIDE(isDocked);

    // What every reset gives back, and the start of each drone too.
    struct Start {
        bool hudActive = true;
        // Its heading on the plate: the program starts with another (statics, below).
        Vec3 landingRotation{LANDED_PITCH, 171, 0};

        // Flight modes. While `isTakingOff` is set, the return home only climbs.
        bool isReturningToDock = false;
        bool isReturningToHomeHoveringPosition = false;
        std::array<bool, SQUAD_SIZE> isFlyingTowardsMarine{};
        bool isLandingAtHomePosition = false;
        bool isTakingOff = false;

        bool operator==(const Start&) const = default;
    };
    static Start statics;
    LW_CLASS_WIDE(statics);
    static constexpr bool& hudActive = statics.hudActive;
    static constexpr Vec3& landingRotation = statics.landingRotation;
    static constexpr bool& isReturningToDock = statics.isReturningToDock;
    static constexpr bool& isReturningToHomeHoveringPosition = statics.isReturningToHomeHoveringPosition;
    static constexpr std::array<bool, SQUAD_SIZE>& isFlyingTowardsMarine = statics.isFlyingTowardsMarine;
    static constexpr bool& isLandingAtHomePosition = statics.isLandingAtHomePosition;
    static constexpr bool& isTakingOff = statics.isTakingOff;

    // Set in the scene: the altitude slider of the weapons panel, and the notice that takes its place.
    static inline Ref<SceneObject> droneAltitudeSlider;
    LW_CLASS_WIDE(droneAltitudeSlider);
    static inline Ref<SceneObject> droneAutopilotEngagedPanel;
    LW_CLASS_WIDE(droneAutopilotEngagedPanel);

    // Set in the scene: the base building, which the drone turns to face.
    Ref<SceneObject> baseBuilding;
    // Set in the scene: the camera, its object, and the noise that replaces its picture while the drone is down.
    Ref<Camera> droneCamera;
    Ref<SceneObject> theMainCameraObject;
    Ref<ImageEffect> droneIsDeadStatic;
    // What the centre of the view may meet on its way to "baseBuilding1" or its child "baseVisibleToDrone".
    LayerMask lookingForBaseLayerMask = 0;

    // Set in the scene: the body. `rotorBlades` is moved up and down from a local position of zero.
    Ref<SceneObject> rotorBlades, rotorBladesWhenCrashed;
    Ref<SceneObject> leftRotor, rightRotor;
    Ref<rotateObject> leftRotorScript, rightRotorScript;
    Ref<SceneObject> armourMedium, armourHeavy;
    Ref<SceneObject> alienCollider, closeQuartersCollider;
    Ref<SceneObject> dustFromGround, dustFromGroundProximity;
    Ref<SceneObject> cameraRain;
    Ref<ParticleSystem> rainDropsParticleSystem;
    Ref<TextMesh> healthbarLabel;

    // Set in the scene: the drone is docked while its detector is within 8 of the plate.
    Ref<SceneObject> rechargingDetector, rechargingPlate, dockedLights;

    // Set in the scene: the HUD. The two indicators slide between local heights of -0.5 and 0.5.
    Ref<SceneObject> HUD;
    Ref<TextMesh> heading1, heading2;
    Ref<SceneObject> hudPowerIndicator, hudArmourIndicator;
    Ref<SceneObject> hudRepairingMessage, hudRechargingMessage;
    Ref<SceneObject> hudArmourCriticalMessage, hudBatteryCriticalMessage, damageWarningIndicator;

    // Set in the scene: the highlights of the two return buttons, and the equipment screen's notice.
    Ref<SceneObject> returnToBaseSelected, returnToDockSelected;
    Ref<SceneObject> DroneMaintenanceScreenDroneIsLostMessage;

    // Condition.
    bool isDead = false;
    bool isTemporarilyDead = false;
    int maxHealth = 40;
    int health = 40;
    float currentHealthPercentage = 1;
    int batteryPercentage = 100;
    // The roll of a knock, in degrees, which MainCameraScript gives to the camera.
    float currentRotationZ = 0;

    // Seconds for each per cent of the battery, by the charger fitted.
    float batteryRechargeRate = 3.6f;

    Ref<DroneDefinition> droneDefinition;

    static void resetStatics() { statics = {}; }
    static void randomizeDroneStartRotation();
    void positionAtLandingSiteImmediate();
    [[nodiscard]] bool isOutOfAction() const { return isDead || isTemporarilyDead; }

    // Choosing a flight mode. Marines count from 1.
    static void returnToHomeHoveringPosition();
    static void returnToDock();
    static void flyTowardsMarine(int marineNumber);
    static void cancelAllFlyToMarines();
    static void cancelReturnToDock();
    static void cancelReturnToHomeHoveringPosition();
    static void cancelAllAutonomousFlightModes();
    // Ends every mode but following a marine.
    static void clearDestination();
    [[nodiscard]] static bool isFlyingTowardsAnyMarine();
    // The autopilot's notice takes the place of the altitude slider.
    static void showAutopilotEngaged(bool engaged);

    // Single steps of flight, scaled by the frame time.
    void adjustHeightTowards(Vec3 goal, float factor);
    void runTowards(Vec3 goal, float speed);
    void runTowardsGridRefMaintainHeight(Vec3 goal, float speed);
    void rotateTowardsPosition(Vec3 point, float factor);
    [[nodiscard]] bool isAtTargetHeight(Vec3 goal) const;
    // Height is ignored.
    [[nodiscard]] bool isAtTargetPosition(Vec3 goal) const;
    // The unsigned angle from the drone's heading, on the ground plane.
    [[nodiscard]] float directionToPosition(Vec3 point) const;
    [[nodiscard]] bool isFacingObject(const SceneObject& other) const;

    // The picture.
    void disableRotorsAndCamFeed();
    void processRainFall();

    // Damage.
    void inflictDamage(int damage, Ref<AlienScriptNew> alien);
    void setDead();

    // Fitting equipment.
    void equipArmourStandard() { equipArmour(ARMOUR_GRADE_STD); }
    void equipArmourMedium() { equipArmour(ARMOUR_GRADE_MED); }
    void equipArmourHeavy() { equipArmour(ARMOUR_GRADE_HVY); }
    void equipBatteryStandard() { batteryLevel = BATTERY_GRADE_STD; }
    void equipBatteryMedium() { batteryLevel = BATTERY_GRADE_MED; }
    void equipBatteryHeavy() { batteryLevel = BATTERY_GRADE_HVY; }
    void equipChargerStandard() { equipCharger(CHARGER_GRADE_STD); }
    void equipChargerMedium() { equipCharger(CHARGER_GRADE_MED); }
    void equipChargerHeavy() { equipCharger(CHARGER_GRADE_HVY); }

    // The save record. A drone without one makes its own, which the record registry does not list.
    void fromFlyWeight(Ref<DroneDefinition> record);
    void syncValuesToFlyWeight();

private:
    static constexpr float rotationSpeed = 5;
    static constexpr float movementSpeed = 40;
    static constexpr float altitudeChangeSpeed = 10;

    void start() override;

    void flightStepTimed();
    void flyCurrentMode();
    void flyToDock();
    void flyHome();
    void flyToMarine();
    void approachSelectedMarine();
    void landOnPlate();
    void fallToGround();
    void easeKnockRoll();
    [[nodiscard]] bool isLookingAtBase() const;

    void showCameraFeed(bool working);
    void refreshPicture();

    void startPowerTimers();
    void restartRechargeTimer();
    void depleteBatteryByOnePercent();
    void rechargeBatteryByOnePercent();
    void repairByOnePercent();
    void calculateIfIsDocked();
    void warnOfLowBattery(bool critical);
    void damageHull(int damage, Ref<AlienScriptNew> alien);
    void damageArmour(int damage);
    void equipArmour(int grade);
    void equipCharger(int grade);
    // Of the armour being worn, which must be medium or heavy.
    [[nodiscard]] int& wornArmourHealth();
    [[nodiscard]] int wornArmourMaxHealth() const;
    [[nodiscard]] bool isArmoured() const;
    void updateArmourHealthBar();
    void setHudPowerIndicatorPosition(float fraction);
    void setHudArmourIndicatorPosition(float fraction);

    Ref<MainCameraScript> mainCameraScript;
    float knockedToRotation = 0;
    float previousCameraAngle = 0;
};

// The program starts with the drone turned otherwise on the plate than a reset does.
inline DroneScript::Start DroneScript::statics{.landingRotation{DroneScript::LANDED_PITCH, 180, 0}};

// The fields that the drone and its record hold alike. Every wave starts with a full battery, so the charge is only
// recorded; the record keeps the camera's place and angles as well.
template <class Visit>
void forEachMirroredField(DroneScript& live, DroneDefinition& record, Visit visit) {
    visit(live.equipment(), record.equipment());
    visit(live.currentHealthPercentage, record.currentHealthPercentage);
    visit(live.isDead, record.isDead);
    visit(live.batteryPercentage, record.batteryPercentage, Mirror::ToRecord);
}

} // namespace lw
