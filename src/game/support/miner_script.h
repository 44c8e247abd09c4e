#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/core/class_wide.h"
#include "engine/scene/behaviour.h"

#include <string_view>

namespace lw {

class AlienScriptNew;
class MarineScriptNew;
class VehicleScript;

// A miner takes no orders: he reacts to what his triggers report. A trapped miner follows the marine who finds him, or
// rides the truck, until the base is near, and then runs in. The engineer follows a marine to a crashed vehicle,
// salvages parts, repairs the truck with them and goes home.
//
// The template "miner" carries an AudioSource and an Animator with the states "idle1", "running1", "death1",
// "closeQuarters1", "working" and "sitting". Its colliders and the triggers of miner_triggers.h are on children.
class MinerScript : public Behaviour {
public:
    static constexpr int STATE_IDLE = 0;
    static constexpr int STATE_RUN_TO_BASE = 1;
    static constexpr int STATE_FOLLOW_MARINE = 2;
    static constexpr int STATE_CLOSE_QUARTERS_COMBAT = 3;
    static constexpr int STATE_RUN_TO_VEHICLE = 4;
    static constexpr int STATE_RIDING_ON_VEHICLE = 5;
    static constexpr int STATE_REPAIRING_VEHICLE = 6;
    static constexpr int STATE_SALVAGING_VEHICLE = 7;
    static constexpr int STATE_RUN_TO_SALVAGE_VEHICLE = 8;

    // Set by the template. The body parts are shown when the miner is found; a figure may leave some empty.
    Ref<SceneObject> beards, body, bottoms, defaultGameObject, eyes, gloves, hats, shoes, tops;
    // The parts that the engineer carries.
    Ref<SceneObject> salvagedPartsGO;
    // What aliens notice. Its object is active only while the miner has a marine.
    Ref<SphereCollider> alienCollider;
    AudioClip death1Sound, death2Sound;

    float speed = 4;
    // Radians a second.
    float rotationSpeed = 3;

    // Trapped miners count from 1, which gives each his seat on the truck. The engineer is 0.
    int minerNumber = 0;
    bool isOnRepairVehicleMission = false;
    bool hasSparePartsForVehicleRepair = false;

    // Condition.
    int state = STATE_IDLE;
    bool isDead = false;
    int health = 20;
    bool hasLeftSafetyOfBase = false;
    bool isStuckInBoggyGround = false;

    // The two permission dialogs stamp these too.
    float truckTimeLastAskedForPermission = 0;
    float truckTimeLastAskedForPermissionToLeaveVehicle = 0;

    // What every reset gives back: when a miner last asked the truck to stop, by the game's clock.
    struct Start {
        float timeLastDisplayedStopTheTruckMessage = 0;

        bool operator==(const Start&) const = default;
    };
    static Start statics;
    LW_CLASS_WIDE(statics);
    static void resetStatics() { statics = {}; }
    // Makes a miner from the MinerDefinition on `recordObject`, which goes when he dies or gets home.
    static SceneObject& fromFlyWeight(SceneObject& recordObject);
    void showBodyParts();

    // What he notices.
    [[nodiscard]] bool hasLivingMarine() const;
    void considerMarine(SceneObject& marine);
    // Does nothing for a marine other than his own.
    void forgetMarine(const SceneObject& marine);
    void considerVehicle(Ref<SceneObject> vehicle);
    void considerBase();
    void forgetBase();
    void considerCloseQuartersFoe(Ref<SceneObject> alien);
    void clearCloseQuartersFoe(Ref<SceneObject> alien);

    void ejectFromVehicleRunToBase();
    void arrivedBackAtBase();

    // A bite.
    void inflictDamage(int damage, Ref<AlienScriptNew> alien);
    // Fire, which is neither reported nor counted.
    void inflictDamage(int damage);
    // A missile or a bomblet leaves no body. He is counted as lost and taken off the truck; safe to call repeatedly.
    void removeByBlast();

private:
    void start() override;
    void physicsStep() override;

    void act();
    void standIdle();
    void followMarine();
    void runToVehicle();
    void boardVehicle();
    void struggle();
    void setOff(int newState);
    void announceMinersLocated();
    void considerTruckAsPassenger(SceneObject& truck);
    void lookoutForBaseEntrance();
    void requestPermissionToLeaveVehicle();
    void leaveVehicleAndRunToBase();
    [[nodiscard]] Vec3 followPoint() const;
    [[nodiscard]] bool isWorking() const;

    // The engineer stays out until the truck works.
    [[nodiscard]] bool hasRepairToDo() const;
    void considerVehicleAsEngineer(SceneObject& vehicle);
    [[nodiscard]] bool turnOffToWork();
    void salvageVehicle();
    void repairVehicle();
    void stopWork(int newState);
    // Lets the next engineer be sent.
    void releaseDispatch() const;
    void checkForProximityToBrokenDownTruckAndDisplayWrongVehicleMessage();
    void askForParts();

    void runTowards(Vec3 point);
    void rotateTowards(Vec3 point);
    void playAnimation(std::string_view name, float animationSpeed = 1);
    void setTargetVehicle(Ref<SceneObject> vehicle);
    void reportLoss();
    void setDead();
    void destroyMe();
    void destroyRecord();
    // True at most once in an interval; it stamps the time when it is.
    [[nodiscard]] static bool isDue(float& timeLastDone, float interval);

    static constexpr float& timeLastDisplayedStopTheTruckMessage = statics.timeLastDisplayedStopTheTruckMessage;

    Ref<SceneObject> minerDefinition;
    float runningAnimationSpeed = 1;

    // Whom he follows, with his place beside them on the world's x and z, and where he is heading.
    Ref<SceneObject> targetMarine;
    Ref<MarineScriptNew> targetMarineScript;
    Vec2 followingMarinePositionOffset{};
    Ref<SceneObject> targetVehicle;
    Ref<VehicleScript> targetVehicleScript;
    Vec3 targetSalvageVehiclePosition{};
    Ref<SceneObject> closeQuartersFoe;

    float timeLastRepairedVehicleIncrement = 0;
    float timeLastSalvagedVehicleIncrement = 0;
    float timeLastDisplayedCantRepairMessage = 0;
};

inline MinerScript::Start MinerScript::statics;

} // namespace lw
