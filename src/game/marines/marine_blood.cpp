/*
 * Lends a small pool of blood effects to marines and takes each one back by timer. An effect
 * leaves the stack, hangs from the wounded point while it plays, and is pushed back by its own
 * returnToPool. INSTANCE and the stack are filled in start, so nothing can be lent before that.
 */
#include "game/marines/marine_blood.h"

namespace lw {
namespace {

// Seconds.
constexpr float RESTART_INTERVAL = 0.5f;
constexpr float PLAYING_TIME = 0.6f;

constexpr float POOLED_SCALE = 0.7f;

} // namespace

void DemoReactivatorMarineBlood::activate(Ref<SceneObject> rotateTowards) {
    object().lookAt(rotateTowards->position());
    if (Time::now() > timeLastActivated + RESTART_INTERVAL) {
        timeLastActivated = Time::now();
        // Hiding and showing restarts the children, which play on activation. Calls within half a
        // second only turn the effect and extend its stay.
        object().hide().show();
    }
    cancelTimer("returnToPool");
    after(PLAYING_TIME, "returnToPool", &DemoReactivatorMarineBlood::returnToPool);
}

void DemoReactivatorMarineBlood::returnToPool() {
    MarineBloodEffectsManagerScript::INSTANCE->returnAcidEffect(*this);
}

void MarineBloodEffectsManagerScript::start() {
    INSTANCE = this;
    stackBlood.assign(blood.begin(), blood.end());
}

void MarineBloodEffectsManagerScript::performMarineBloodEffect(Ref<SceneObject> point, Ref<SceneObject> attacker) {
    if (stackBlood.empty())
        return;
    const Ref<DemoReactivatorMarineBlood> effect = stackBlood.back();
    stackBlood.pop_back();
    effect->object().setPosition(point->position()).setParent(point).show();
    effect->activate(attacker);
}

void MarineBloodEffectsManagerScript::returnAcidEffect(DemoReactivatorMarineBlood& effect) {
    // The scale is set after the parent because it is relative to it.
    effect.object().hide().setParent(bloodEffects).setLocalScale(POOLED_SCALE);
    stackBlood.emplace_back(effect);
}

} // namespace lw
