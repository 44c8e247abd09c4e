/*
 * Pools acid splashes by kind and lends them out when aliens are hit. A perform call pops a free
 * effect, hangs it under the given place and activates it; a timer then hands it back to the
 * manager, which hides it, moves it under its own parent and stacks it again. With blood effects
 * switched off the stacks stay empty, so each request quietly does nothing.
 */
#include "game/aliens/acid_effects_manager_script.h"

#include "game/frontend/display_settings.h"

namespace lw {

namespace {

// Seconds.
constexpr float MIN_TIME_BETWEEN_REPLAYS = 0.5f;
// Longer than MIN_TIME_BETWEEN_REPLAYS, so a splash that has gone back after its full time isn't
// refused a replay when it is lent again.
constexpr float SPLASH_TIME = 0.6f;

constexpr float GUNSHOT_SCALE = 0.7f;

void splash(std::vector<Ref<DemoReactivator>>& stack, SceneObject& place, const SceneObject* facing = nullptr) {
    if (stack.empty())
        return;
    DemoReactivator& effect = *stack.back();
    stack.pop_back();
    effect.object().setPosition(place.position()).setParent(place).show();
    if (facing)
        effect.object().lookAt(facing->position());
    effect.activate();
}

} // namespace

void DemoReactivator::start() {
    if (TimeDelayToReactivate > 0)
        every(0, TimeDelayToReactivate, "activate", &DemoReactivator::activate);
}

void DemoReactivator::activate() {
    if (Time::now() > timeLastActivated + MIN_TIME_BETWEEN_REPLAYS) {
        timeLastActivated = Time::now();
        object().hide().show();
    }
    // Scheduled even when the replay was too soon, so a lent effect still finds its way back.
    after(SPLASH_TIME, "returnToPool", &DemoReactivator::returnToPool);
}

void DemoReactivator::returnToPool() {
    AcidEffectsManagerScript::INSTANCE->returnAcidEffect(*this);
}

void AcidEffectsManagerScript::start() {
    INSTANCE = this;
    const auto stock = [](Stack& stack, const Effects& effects) {
        for (const Ref<DemoReactivator>& effect : effects) {
            if (DisplaySettings::alienBloodEffects > 0)
                stack.push_back(effect);
            else
                effect->object().destroy();
        }
    };
    stock(stackAcidGunShots, acidGunshot);
    stock(stackAcidGrenadeHits, acidGrenadeHit);
    stock(stackAcidGrenadeKills, acidGrenadeKill);
}

void AcidEffectsManagerScript::performAcidGunshotAt(SceneObject& place, const SceneObject& target) {
    splash(stackAcidGunShots, place, &target);
}

void AcidEffectsManagerScript::performAcidGrenadeHitAt(SceneObject& place) {
    splash(stackAcidGrenadeHits, place);
}

void AcidEffectsManagerScript::performAcidGrenadeKillAt(SceneObject& place) {
    splash(stackAcidGrenadeKills, place);
}

void AcidEffectsManagerScript::returnAcidEffect(DemoReactivator& effect) {
    // Comes before the type check, so an effect of unknown type is also hidden and detached from
    // the alien that it travelled with.
    effect.object().hide().setParent(acidEffects);
    Stack* stack = stackOfType(effect.type);
    // An effect already waiting isn't stacked twice; otherwise two hits could be lent the same
    // object.
    if (!stack || std::ranges::find(*stack, Ref(effect)) != stack->end())
        return;
    effect.object().setLocalScale(effect.type == DemoReactivator::TYPE_GUN_SHOT ? GUNSHOT_SCALE : 1);
    stack->push_back(effect);
}

AcidEffectsManagerScript::Stack* AcidEffectsManagerScript::stackOfType(int type) {
    switch (type) {
    case DemoReactivator::TYPE_GUN_SHOT:
        return &stackAcidGunShots;
    case DemoReactivator::TYPE_GRENADE_HIT:
        return &stackAcidGrenadeHits;
    case DemoReactivator::TYPE_GRENADE_KILL:
        return &stackAcidGrenadeKills;
    default:
        return nullptr;
    }
}

} // namespace lw
