#include "game/marines/dummy_marines.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "engine/terrain/terrain.h"
#include "game/support/steering.h"

namespace lw {
namespace {

constexpr float HEIGHT_ABOVE_GROUND = 0.2f;
// Degrees off the target.
constexpr float FIRING_ARC = 20;
constexpr float SECONDS_BETWEEN_SOUNDS = 2;
constexpr float ARRIVAL_DISTANCE = 0.6f;

} // namespace

void DummyMarine::start() {
    if (!animator)
        animator = object().getInChildren<Animator>();
}

void DummyMarine::standOnGround() {
    object().setPosition(Terrain::onGround(position(), HEIGHT_ABOVE_GROUND));
}

void DummyMarine::face(Vec3 point) {
    // Levelled after the turn, since a point above or below would otherwise tip the figure.
    turnTowards(object(), point, rotationSpeed);
    keepLevel(object());
}

void DummyMarine::takePose(std::string_view name, float pace) {
    animator->setEnabled(true);
    animator->speed = pace;
    animator->play(name);
}

void DummyMarineFiringScript::start() {
    DummyMarine::start();
    // This timer keeps its own beat and does not start with a shot, so a flare shows for at most
    // about 0.3 s.
    every(0, 0.3f, "hideGunFireFlare", [this] { gunfireFlare->hide(); });
}

void DummyMarineFiringScript::physicsStep() {
    standOnGround();
    face(gunTarget->position());
    takePose(fightingAnimationName, fightingAnimationSpeed);
    // Measured after this step's turn: at 25 degrees off the figure only goes on turning, at 15 it
    // may fire.
    if (angleBetween(object().forward(), gunTarget->position() - position()) < FIRING_ARC)
        fireBullet();
}

void DummyMarineFiringScript::fireBullet() {
    if (Time::now() <= nextFiringBulletTime)
        return;
    gunfireFlare->show();
    nextFiringBulletTime = Time::now() + gunFiringRate;
    // Sounds are spaced apart from shots. With a shot about every second, one sounded at 10.0
    // leaves the next, just after 11.0, silent; the first shot later than 12.0 is heard again.
    if (Time::now() > nextFiringSoundTime) {
        audioSource->playOneShot(shootingSound);
        nextFiringSoundTime = Time::now() + SECONDS_BETWEEN_SOUNDS;
    }
}

void DummyMarineScript::start() {
    DummyMarine::start();
    pickPoses();
    takePose(idleAnimationName, idleAnimationSpeed);
}

void DummyMarineScript::pickPoses() {
    Random& random = Random::decoration();
    // Settled first because the death and idle poses below depend on it.
    isACroucher = random.value() > 0.5f || isACroucher;
    deathAnimationName = isACroucher ? "death_crouching" : anyVariant("death", 4);
    idleAnimationName = isACroucher ? "idle_crouching" : anyVariant("idle", 2);
    runningAnimationName = anyVariant("running", 2);
    runningAnimationSpeed = random.range(1, 1.3f);
    idleAnimationSpeed = random.range(0, 0.5f);
}

void DummyMarineScript::frame() {
    if (isDead)
        return;
    const Vec3 target = runTowardsTargetObject->position();
    const Vec3 offset = glm::abs(target - position());
    // Height is left out, and the larger of the two offsets counts: (0.5, 0.5) is an arrival
    // although it is 0.71 away.
    if (std::max(offset.x, offset.z) < ARRIVAL_DISTANCE) {
        takePose(idleAnimationName, idleAnimationSpeed);
    } else {
        takePose(runningAnimationName, runningAnimationSpeed);
        object().setPosition(moveTowards(position(), target, speed * Time::frameTime()));
        face(target);
    }
    // Comes last because moveTowards also follows the target's height.
    standOnGround();
}

void DummyMarineScript::inflictDamage(int damage) {
    health -= damage;
    if (health <= 0)
        setDead();
}

void DummyMarineScript::setDead() {
    // Later damage can call this again; the exchange keeps the cry and the pose to one time. The
    // flag also stops frame from replacing the death pose.
    if (std::exchange(isDead, true))
        return;
    if (const Ref<AudioSource> voice = object().get<AudioSource>())
        voice->playOneShot(Random::decoration().value() > 0.5f ? death1Sound : death2Sound);
    takePose(deathAnimationName, 1);
}

} // namespace lw
