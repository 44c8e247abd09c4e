#include "game/support/drone_weapons.h"
#include "engine/graphics/camera.h"
#include "engine/physics/physics.h"
#include "game/control/game_settings_script.h"
#include "game/control/game_state_fields.h"
#include "game/saves/missile_definition.h"
#include "game/support/main_camera_ref.h"
#include "game/support/missile_pool.h"
#include "game/support/missile_script.h"
#include "game/support/record_fields.h"

namespace lw {

namespace {

constexpr float AIMING_RANGE = 50000;

void setMissileCount(int count) {
    writeThroughGameState(Game::missileCount, count);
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
    if (Game::missileCount <= 0) {
        Game::missileCount = 0;
        return;
    }
    const SceneObject& eye = MainCameraRef::INSTANCE->object();
    const auto hit = Physics::raycast({eye.position(), eye.forward()}, AIMING_RANGE, Game::missileTargetLayerMask);
    if (hit && !MissilePool::isEmpty()) {
        launchFrom(*Game::missile.at(Game::missileCount - 1), hit->point);
        setMissileCount(Game::missileCount - 1);
    }
    refreshDroneWeaponsDisplay();
}

void DroneWeapons::incrementMissileCount() {
    setMissileCount(Game::missileCount + 1);
}

void DroneWeapons::showCorrectNumberOfMissilesOnDrone() {
    const int shown = Game::droneWeaponsSystemEnabled ? Game::missileCount : 0;
    for (int i = 0; i < std::ssize(Game::missile); ++i)
        Game::missile[i]->setActive(i < shown);
    Game::weaponsLaunchButton->setActive(shown > 0);
}

void DroneWeapons::refreshDroneWeaponsDisplay() {
    missileSystemActive->setActive(Game::droneWeaponsSystemEnabled);
    missileSystemInactive->setActive(!Game::droneWeaponsSystemEnabled);
    missilesNotEquipped->setActive(Game::droneWeaponsSystemEnabled && Game::missileCount == 0);
    if (!Game::droneWeaponsSystemEnabled)
        return;
    for (int count = 0; count < std::ssize(missileCounterDisplay); ++count) {
        missileCounterDisplay[count]->setActive(count == Game::missileCount);
        missileCounterDisplayMinimized[count]->setActive(count == Game::missileCount);
    }
}

} // namespace lw
