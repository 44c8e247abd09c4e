#pragma once

#include "engine/scene/behaviour.h"
#include "game/saves/marine_definition.h"
#include "game/saves/mirrored_fields.h"

namespace lw {

class MarineScriptNew;

// A marine's flame thrower: its fuel, its flame and what the flame sets alight. It burns along its own object's
// forward direction, and that object must stay active while the marine carries the rifle.
class FlameThrowerScript : public Behaviour {
public:
    // Seconds of flame in a full tank.
    static constexpr float MAX_FUEL = 5;
    static constexpr int COST_REFUEL_FIVE_PCT = 25;

    // Set by the template. The flame object's local scale is `minScale` at rest and (20, 10, 10) more while it burns.
    // The mask holds the "Alien"- and "AlienNest"-tagged children of what can burn. The sound, a loop, is optional.
    Ref<MarineScriptNew> marineScript;
    Ref<SceneObject> smallFlames;
    Ref<AudioSource> flameThrowerAudio;
    LayerMask flameHittingXenosLayerMask = 0;
    float minScale = 0;
    float maxScale = 10;
    float lengthAtMaxScale = 60;

    float remainingFuel = MAX_FUEL;
    bool isFiring = false;

    // Called on every step of a burst: the flame goes out 0.1 s after the last call.
    void startFiring();
    void stopFiring();
    // Buys the fuel as well.
    void refuelFivePercent();
    [[nodiscard]] int getCurrentFuelPercentage() const;
    [[nodiscard]] float getCurrentFlameLength() const;

private:
    void start() override;
    void physicsStep() override;

    void setFuel(float seconds);
    void setRoar(float volume);
    void runOutOfFuel();
    void resizeFlame();
    void igniteGunTargetIfVisible(Ref<SceneObject> theTarget, bool considerNearbyTargets);
    void igniteAnyXenosWithinTheFlameAngle();
    void scorchNest(Ref<SceneObject> nestObject);
    [[nodiscard]] float angleToTarget(const SceneObject& target) const;

    bool hasDisplayedOutOfFuelMessage = false;
    float timeLastStartedFiring = 0;
    float timeLastChanged = 0;
    float timeFlameLastHitNest = 0;
};

// The fuel, which the record of the marine who carries it keeps.
template <class Visit>
void forEachMirroredField(FlameThrowerScript& live, MarineDefinition& record, Visit visit) {
    visit(live.remainingFuel, record.flameThrowerFuel);
}

} // namespace lw
