/*
 * Builds a miner from his record, runs his state machine and handles his fights, injuries and
 * death. physicsStep first sets what is visible and puts him on the ground, then act() runs one
 * step of the current state, which may choose the state for the next step. Deaths go through
 * setDead, which takes effect once and leaves the body in the scene; destroyMe removes the object
 * itself. Other classes steer him by calls that change his state or targets between steps.
 */
#include "game/support/miner_script.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "engine/graphics/renderer.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene.h"
#include "engine/terrain/terrain.h"
#include "game/aliens/alien_script_new.h"
#include "game/control/credits_and_tallies.h"
#include "game/control/general_dialog_window.h"
#include "game/control/run_state.h"
#include "game/control/save_links.h"
#include "game/control/scene_links.h"
#include "game/saves/game_state_definition.h"
#include "game/saves/miner_definition.h"
#include "game/support/base_commander_dialog_controller.h"
#include "game/support/steering.h"
#include "game/support/vehicle_script.h"

namespace lw {

namespace {

constexpr float GROUND_CLEARANCE = 0.2f;
constexpr float BOG_SLOWDOWN = 0.25f;

} // namespace

SceneObject& MinerScript::fromFlyWeight(SceneObject& recordObject) {
    const MinerDefinition& record = *recordObject.get<MinerDefinition>();
    SceneObject& minerObject = Scene::instantiate("miner", {record.positionX, 0, record.positionZ});
    MinerScript& miner = *minerObject.get<MinerScript>();
    miner.isOnRepairVehicleMission = record.isOnRepairVehicleMission;
    miner.isDead = record.isDead;
    miner.health = record.health;
    miner.minerNumber = record.minerNumber;
    // The link is kept so that destroyRecord can remove the record when he dies or leaves.
    miner.minerDefinition = recordObject;
    return minerObject;
}

void MinerScript::start() {
    runningAnimationSpeed = Random::decoration().range(1, 1.3f);
    playAnimation("idle1");
    every(5, 5, "lookoutForBaseEntrance", &MinerScript::lookoutForBaseEntrance);
    // Read once, so the flag must be set by the time start() runs.
    if (isOnRepairVehicleMission)
        every(5, 5, "checkForProximityToBrokenDownTruck",
              &MinerScript::checkForProximityToBrokenDownTruckAndDisplayWrongVehicleMessage);
}

void MinerScript::physicsStep() {
    if (isDead || RunState::isPausedOrPlacing())
        return;

    // Collider and renderer are set afresh on each step from targetMarine, so the code that gains
    // or loses a marine need not switch them.
    alienCollider->object().setActive(bool(targetMarine));
    if (const Ref<Renderer> renderer = object().get<Renderer>())
        renderer->setEnabled(bool(targetMarine));
    // The parts are seen while he carries them and put away while he uses them on the truck.
    salvagedPartsGO->setActive(hasSparePartsForVehicleRepair && !isWorking());
    // A rider's height comes from his seat; putting him on the ground would pull him out of the
    // truck.
    if (state != STATE_RIDING_ON_VEHICLE)
        object().setPosition(Terrain::onGround(position(), GROUND_CLEARANCE));
    keepLevel(object());
    act();
}

// Riding has no case because his parent moves him; the ride is ended from outside, for example by
// considerBase.
void MinerScript::act() {
    switch (state) {
    case STATE_IDLE:
        return standIdle();
    case STATE_RUN_TO_BASE:
        return runTowards(SceneLinks::baseEntrance->position());
    case STATE_FOLLOW_MARINE:
        return followMarine();
    case STATE_CLOSE_QUARTERS_COMBAT:
        return struggle();
    case STATE_RUN_TO_VEHICLE:
        return runToVehicle();
    case STATE_REPAIRING_VEHICLE:
        return repairVehicle();
    case STATE_SALVAGING_VEHICLE:
        return salvageVehicle();
    case STATE_RUN_TO_SALVAGE_VEHICLE:
        return runTowards(targetSalvageVehiclePosition);
    }
}

void MinerScript::showBodyParts() {
    for (const Ref<SceneObject>& part : {beards, body, bottoms, defaultGameObject, eyes, gloves, hats, shoes, tops}) {
        // A miner may lack some of these parts.
        if (part)
            part->show();
    }
}

void MinerScript::runTowards(Vec3 point) {
    playAnimation("running1", runningAnimationSpeed);
    // On boggy ground he covers a quarter of the usual step.
    const float step = Time::frameTime() * speed * (isStuckInBoggyGround ? BOG_SLOWDOWN : 1);
    object().setPosition(moveTowards(position(), point, step));
    rotateTowards(point);
}

void MinerScript::rotateTowards(Vec3 point) {
    turnTowards(object(), point, rotationSpeed);
    keepLevel(object());
}

void MinerScript::playAnimation(std::string_view name, float animationSpeed) {
    Animator& animator = *object().get<Animator>();
    // Set with each clip, so the random pace of his run does not carry over into the next
    // animation.
    animator.speed = animationSpeed;
    animator.play(name);
}

void MinerScript::considerCloseQuartersFoe(Ref<SceneObject> alien) {
    // An idle, riding or working miner is not drawn into a fight, so salvage and repair are not
    // broken off by one.
    const bool isOnTheWay = state == STATE_FOLLOW_MARINE || state == STATE_RUN_TO_VEHICLE || state == STATE_RUN_TO_BASE;
    if (isDead || !hasLeftSafetyOfBase || !isOnTheWay)
        return;
    closeQuartersFoe = alien;
    state = STATE_CLOSE_QUARTERS_COMBAT;
}

void MinerScript::clearCloseQuartersFoe(Ref<SceneObject> alien) {
    // Another alien's leaving does not end the fight with this one.
    if (state != STATE_CLOSE_QUARTERS_COMBAT || alien != closeQuartersFoe)
        return;
    closeQuartersFoe = nullptr;
    // From idle, standIdle picks up the marine or vehicle again; a run to the base is resumed when
    // considerBase is next called.
    state = STATE_IDLE;
}

// He only fends the alien off.
void MinerScript::struggle() {
    const bool isFoeThere = closeQuartersFoe && closeQuartersFoe->isActive();
    // The foe's object may be a part of the alien, so the script is looked for among its parents.
    const Ref<AlienScriptNew> foe = isFoeThere ? closeQuartersFoe->getInParents<AlienScriptNew>() : nullptr;
    if (!foe || foe->isDead)
        clearCloseQuartersFoe(closeQuartersFoe);
    else
        playAnimation("closeQuarters1");
}

// The alien is called off when this hit kills, and also when the miner is already dead or riding.
// With health 10 a damage of 4 leaves 6, and the method returns with the fight still on.
void MinerScript::inflictDamage(int damage, Ref<AlienScriptNew> alien) {
    if (!isDead && state != STATE_RIDING_ON_VEHICLE) {
        health -= damage;
        if (health > 0)
            return;
        reportLoss();
        setDead();
    }
    if (alien)
        alien->stopCombat();
}

// Unlike the overload with an alien, this one also hurts a rider, and it announces no loss.
void MinerScript::inflictDamage(int damage) {
    health -= damage;
    if (health <= 0)
        setDead();
}

void MinerScript::removeByBlast() {
    // A miner who is already dead is removed without a second report.
    if (!isDead) {
        reportLoss();
        setDead();
    }
    if (targetVehicleScript)
        targetVehicleScript->leaveVehicle(object());
    destroyMe();
}

void MinerScript::reportLoss() {
    // The engineer is not one of the miners to be rescued, so his death stays out of this tally,
    // though it is still announced.
    if (!isOnRepairVehicleMission)
        ++CreditsAndTallies::countMinersLostDuringWave;
    GeneralDialogWindow::displayMessageForced("Miner Down!", "We lost a miner");
    BaseCommanderDialogController::playMinerDown();
}

void MinerScript::setDead() {
    // Guards the counters below: a second call would lower the number of miners and free the
    // engineer's place twice.
    if (isDead)
        return;
    isDead = true;
    releaseDispatch();
    --SaveLinks::gameStateScript->totalNumberOfMiners;

    playAnimation("death1");
    object().get<AudioSource>()->playOneShot(Random::decoration().value() > 0.5f ? death1Sound : death2Sound);
    // The body stays in the scene, so its colliders are switched off to keep it from being hit or
    // noticed through them.
    for (const Ref<Collider>& collider : object().getAllInChildren<Collider>())
        collider->setEnabled(false);
    destroyRecord();
}

// Hidden at once, so that no later physics step of this frame finds him again.
void MinerScript::destroyMe() {
    destroyRecord();
    object().hide().destroy();
}

void MinerScript::destroyRecord() {
    if (minerDefinition)
        minerDefinition->destroy();
}

} // namespace lw
