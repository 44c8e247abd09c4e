#include "game/aliens/dummy_aliens.h"

#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/terrain/terrain.h"
#include "game/support/steering.h"

namespace lw {

void DummyAlienScript::start() {
    if (!animator)
        animator = object().getInChildren<Animator>();
    animator->speed = Random::decoration().range(0, 0.5f);
    animator->play(anyVariant("idle", 3));
}

void DummyAlienRunningScript::start() {
    // Has to run, as it finds the animator that physicsStep() uses.
    DummyAlienScript::start();
    runningAnimationSpeed = Random::decoration().range(1, 1.5f);
}

void DummyAlienRunningScript::physicsStep() {
    animator->setEnabled(true);
    animator->speed = runningAnimationSpeed;
    animator->play("running2");

    const Vec3 target = victimTarget->position();
    object().setPosition(Terrain::onGround(moveTowards(position(), target, speed * Time::frameTime())));
    // It turns at twice its nominal rate.
    turnTowards(object(), target, 2 * rotationSpeed);
    keepLevel(object());
}

} // namespace lw
