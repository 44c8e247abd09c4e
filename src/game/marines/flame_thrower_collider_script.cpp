/*
 * Turns particle strikes on an alien into damage, credited to the marine whose flame it was. A
 * strike lights the fire effect and schedules direct damage, and physicsStep then deals the
 * residual damage and at last puts the fire out. Direct and residual damage are timed for each
 * marine in burns, while timeLastIgnited is shared by all flames, with 0 meaning that nothing
 * burns.
 */
#include "game/marines/flame_thrower_collider_script.h"

#include "game/aliens/alien_script_new.h"
#include "game/marines/marine_script_new.h"
#include "game/marines/squad_state.h"

namespace lw {
namespace {

constexpr int inflictDamageAmount = 10;
constexpr int inflictResidualDamageAmount = 2;

// Seconds.
constexpr float inflictDamageFrequency = 0.2f;
constexpr float residualFlameDamageFrequency = 0.7f;
constexpr float BURNS_FOR = 9;
// Must stay longer than BURNS_FOR, because the reset wipes the burns. After a last hit at 20.0,
// residual damage ends at 29.0 and the effect goes out just after 30.0.
constexpr float SMOULDERS_FOR = 10;

} // namespace

void FlameThrowerColliderScript::start() {
    alienScript->registerFlameThrowerColliderScript(*this);
}

void FlameThrowerColliderScript::onParticleHit(SceneObject& emitter) {
    flameThrowerCollision(emitter);
}

void FlameThrowerColliderScript::flameThrowerCollision(Ref<SceneObject> other) {
    if (alienScript->isDead)
        return;
    // An unknown emitter still lights the alien, but nobody is credited and no hit is landed.
    if (const int marineNumber = getMarineNumberFromFlameThrower(other))
        landHit(marineNumber);
    timeLastIgnited = Time::now();
    onFire1->show();
    alienScript->fireMayBeShowing = alienScript->isBeingHitByFlameThrower = true;
}

int FlameThrowerColliderScript::getMarineNumberFromFlameThrower(Ref<SceneObject> particles) {
    const auto& flames = SquadState::flameThrowerParticlesMarine;
    const auto found = std::ranges::find(flames, particles);
    // A null argument could match an empty entry, so it is ruled out. The third entry gives 3,
    // which keeps 0 free for "none".
    return particles && found != flames.end() ? int(found - flames.begin()) + 1 : 0;
}

void FlameThrowerColliderScript::landHit(int marineNumber) {
    const auto index = std::size_t(marineNumber - 1);
    SquadState::marineScripts[index]->lastLandedHitOnTargetFlameThrower = Time::now();
    // Particles strike far more often than damage is due. A hit at 10.0 schedules 10 points for
    // 10.2; one at 10.1 is dropped, though the line above has still noted it for the marine.
    if (Time::now() <= burns[index].timeLastHitByMarine + inflictDamageFrequency)
        return;
    burns[index].timeLastHitByMarine = Time::now();
    after(inflictDamageFrequency, "inflictDamageByMarine",
          [this, marineNumber] { inflictDamageByMarine(marineNumber, inflictDamageAmount); });
}

void FlameThrowerColliderScript::physicsStep() {
    if (timeLastIgnited == 0)
        return;
    const float now = Time::now();
    // Being hit ends 0.2 s after the last strike, long before the burning does.
    if (now > timeLastIgnited + inflictDamageFrequency)
        alienScript->isBeingHitByFlameThrower = false;
    if (now > timeLastIgnited + SMOULDERS_FOR)
        return resetState();
    for (std::size_t i = 0; i < burns.size(); ++i) {
        Burn& burn = burns[i];
        if (now < burn.timeLastHitByMarine + BURNS_FOR &&
            now > burn.timeLastResidualFlameInflictedDamageMarine + residualFlameDamageFrequency) {
            burn.timeLastResidualFlameInflictedDamageMarine = now;
            inflictDamageByMarine(int(i) + 1, inflictResidualDamageAmount);
        }
    }
}

void FlameThrowerColliderScript::inflictDamageByMarine(int marineNumber, int damage) {
    // The number must be 1 to 6 and that marine's entry must be filled, as it is dereferenced
    // here.
    alienScript->inflictDamage(damage, *SquadState::marineScripts[std::size_t(marineNumber - 1)]);
}

void FlameThrowerColliderScript::resetState() {
    // Drops the damage that landHit has scheduled but not yet dealt.
    cancelTimers();
    timeLastIgnited = 0;
    burns = {};
    onFire1->hide();
    alienScript->isBeingHitByFlameThrower = false;
}

} // namespace lw
