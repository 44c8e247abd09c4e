/*
 * Fires missiles at the point in the centre of the main camera's view and keeps the rails, the
 * launch button and the weapons panel in step with the missiles left. The count is held in
 * DroneState: setMissileCount writes it and redraws the rails and the button, while
 * refreshDroneWeaponsDisplay redraws the panel. A launch passes through a MissileDefinition
 * record, which must hold the target and the rail's pose before MissileScript builds the missile
 * from it.
 */
#include "game/support/drone_weapons.h"
#include "engine/graphics/camera.h"
#include "engine/physics/physics.h"
#include "game/control/game_state_fields.h"
#include "game/saves/missile_definition.h"
#include "game/support/drone_state.h"
#include "game/support/main_camera_ref.h"
#include "game/support/missile_pool.h"
#include "game/support/missile_script.h"
#include "game/support/record_fields.h"

namespace lw {

namespace {

constexpr float AIMING_RANGE = 50000;

// The write comes first, because the redraw reads the count back from DroneState.
void setMissileCount(int count) {
    writeThroughGameState(DroneState::missileCount, count);
    DroneWeapons::showCorrectNumberOfMissilesOnDrone();
}

void launchFrom(const SceneObject& rail, Vec3 target) {
    MissileDefinition& record = createRecord<MissileDefinition>("MissileDefinition");
    record.targetPositionX = target.x;
    record.targetPositionY = target.y;
    record.targetPositionZ = target.z;
    storePosition(record, rail.position());
    storeRotation(record, rail.rotation());

    MissileScript& launched = *MissileScript::fromFlyWeight(record.object())->get<MissileScript>();
    launched.showModel();
    launched.launchMissile();
}

} // namespace

void DroneWeapons::launchMissile() {
    if (DroneState::missileCount <= 0) {
        DroneState::missileCount = 0;
        return;
    }
    const SceneObject& eye = MainCameraRef::INSTANCE->object();
    const auto hit =
        Physics::raycast({eye.position(), eye.forward()}, AIMING_RANGE, DroneState::missileTargetLayerMask);
    // Without a hit within AIMING_RANGE or with an empty pool the count stays as it is, but the
    // panel is still refreshed below.
    if (hit && !MissilePool::isEmpty()) {
        // Rails empty from the highest index down: with 3 missiles the one at index 2 is fired,
        // and the new count of 2 then hides it.
        launchFrom(*DroneState::missile.at(DroneState::missileCount - 1), hit->point);
        setMissileCount(DroneState::missileCount - 1);
    }
    refreshDroneWeaponsDisplay();
}

void DroneWeapons::incrementMissileCount() {
    setMissileCount(DroneState::missileCount + 1);
}

void DroneWeapons::showCorrectNumberOfMissilesOnDrone() {
    const int shown = DroneState::droneWeaponsSystemEnabled ? DroneState::missileCount : 0;
    for (int i = 0; i < std::ssize(DroneState::missile); ++i)
        DroneState::missile[i]->setActive(i < shown);
    DroneState::weaponsLaunchButton->setActive(shown > 0);
}

void DroneWeapons::refreshDroneWeaponsDisplay() {
    missileSystemActive->setActive(DroneState::droneWeaponsSystemEnabled);
    missileSystemInactive->setActive(!DroneState::droneWeaponsSystemEnabled);
    missilesNotEquipped->setActive(DroneState::droneWeaponsSystemEnabled && DroneState::missileCount == 0);
    if (!DroneState::droneWeaponsSystemEnabled)
        return;
    // The index is the count it stands for, so with 3 missiles entry 3 is lit and the other four
    // are dark.
    for (int count = 0; count < std::ssize(missileCounterDisplay); ++count) {
        missileCounterDisplay[count]->setActive(count == DroneState::missileCount);
        missileCounterDisplayMinimized[count]->setActive(count == DroneState::missileCount);
    }
}

} // namespace lw
