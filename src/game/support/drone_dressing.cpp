#include "game/support/drone_dressing.h"

#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/terrain/terrain.h"
#include "game/control/game_tag_comparer.h"
#include "game/support/drone_script.h"

namespace lw {

namespace {

constexpr float DUST_HEIGHT = 20;

float jitter(float severity) {
    return Random::decoration().range(-severity, severity);
}

} // namespace

void TurbulenceScript::start() {
    const float period = disableAfterElapsedTimeFrequency;
    if (disablesAfterElapsedTime && period > 0)
        every(period, period, "disable", [this] { isEnabled = false; });
}

void TurbulenceScript::physicsStep() {
    if (!isEnabled)
        return;
    Vec3 place = useLocalPosition ? object().localPosition() : position();
    if (adjustX)
        place.x = std::clamp(place.x + jitter(severity), -4.0f, 0.0f);
    if (adjustY)
        place.y = std::clamp(place.y + jitter(severity), -11.0f, -8.0f);
    if (useLocalPosition)
        object().setLocalPosition(place);
    else
        object().setPosition(place);
}

void TurbulenceScript2::start() {
    every(interval, interval, "bob", &TurbulenceScript2::bob);
}

void TurbulenceScript2::bob() {
    object().setPosition(goAnchoredTo->position() - WORLD_UP * jitter(severerity));
}

void DroneGroundProximityScript::start() {
    every(0, 1, "checkHeight",
          [this] { dustFromGround->setActive(position().y - Terrain::groundHeight(position()) < DUST_HEIGHT); });
}

void rechargingDroneScript::onTriggerEnter(Collider& other) {
    if (GameTagComparer::isDrone(other.object()))
        DroneScript::isDocked = true;
}

} // namespace lw
