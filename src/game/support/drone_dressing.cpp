/*
 * Switches the dust on or off by its object's height above the terrain, and marks the drone as
 * docked when it enters the plate's trigger.
 */
#include "game/support/drone_dressing.h"

#include "engine/physics/collider.h"
#include "engine/terrain/terrain.h"
#include "game/control/game_tag_comparer.h"
#include "game/support/drone_script.h"

namespace lw {

namespace {

constexpr float DUST_HEIGHT = 20;

} // namespace

void DroneGroundProximityScript::start() {
    // The height is measured from the terrain below, not from zero: at 70 over ground of 55 it is
    // 15, and the dust shows.
    every(0, 1, "checkHeight",
          [this] { dustFromGround->setActive(position().y - Terrain::groundHeight(position()) < DUST_HEIGHT); });
}

void rechargingDroneScript::onTriggerEnter(Collider& other) {
    if (GameTagComparer::isDrone(other.object()))
        DroneScript::isDocked = true;
}

} // namespace lw
