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
    Game::showCorrectNumberOfMissilesOnDrone();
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

void GameSettingsScript::launchMissile() {
    if (missileCount <= 0) {
        missileCount = 0;
        return;
    }
    const SceneObject& eye = MainCameraRef::INSTANCE->object();
    const auto hit = Physics::raycast({eye.position(), eye.forward()}, AIMING_RANGE, missileTargetLayerMask);
    if (hit && !MissilePool::isEmpty()) {
        launchFrom(*missile.at(missileCount - 1), hit->point);
        setMissileCount(missileCount - 1);
    }
    refreshDroneWeaponsDisplay();
}

void GameSettingsScript::incrementMissileCount() {
    setMissileCount(missileCount + 1);
}

void GameSettingsScript::showCorrectNumberOfMissilesOnDrone() {
    const int shown = droneWeaponsSystemEnabled ? missileCount : 0;
    for (int i = 0; i < std::ssize(missile); ++i)
        missile[i]->setActive(i < shown);
    weaponsLaunchButton->setActive(shown > 0);
}

void GameSettingsScript::refreshDroneWeaponsDisplay() {
    missileSystemActive->setActive(droneWeaponsSystemEnabled);
    missileSystemInactive->setActive(!droneWeaponsSystemEnabled);
    missilesNotEquipped->setActive(droneWeaponsSystemEnabled && missileCount == 0);
    if (!droneWeaponsSystemEnabled)
        return;
    for (int count = 0; count < std::ssize(missileCounterDisplay); ++count) {
        missileCounterDisplay[count]->setActive(count == missileCount);
        missileCounterDisplayMinimized[count]->setActive(count == missileCount);
    }
}

} // namespace lw
