#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/behaviour.h"

// Marines that cut-scenes place by hand. They do no damage, and nothing that they do reaches the game's state.
namespace lw {

// What both kinds have in common: a figure that keeps to the ground.
class DummyMarine : public Behaviour {
public:
    // The first at or below the object when empty.
    Ref<Animator> animator;
    // Radians a second.
    float rotationSpeed = 3;

protected:
    void start() override;
    void standOnGround();
    void face(Vec3 point);
    void takePose(std::string_view name, float pace);
};

// Turns towards one target and fires at it for ever. The scene sets the references, the sound and the pose.
class DummyMarineFiringScript : public DummyMarine {
public:
    Ref<SceneObject> gunTarget;
    // Seconds between bursts.
    float gunFiringRate = 1;
    Ref<SceneObject> gunfireFlare;
    Ref<AudioSource> audioSource;
    AudioClip shootingSound;
    std::string fightingAnimationName;
    float fightingAnimationSpeed = 1;

private:
    void start() override;
    void physicsStep() override;
    void fireBullet();

    float nextFiringBulletTime = 0;
    float nextFiringSoundTime = 1;
};

// Runs to one object and idles there, in poses that it picks at random.
class DummyMarineScript : public DummyMarine {
public:
    // Set by the scene.
    Ref<SceneObject> runTowardsTargetObject;
    // Units a second.
    float speed = 4;
    // Half of those that are not set to crouch do so all the same.
    bool isACroucher = false;

    // For a scene that has it fall: the cries need an audio source on its object.
    int health = 20;
    AudioClip death1Sound;
    AudioClip death2Sound;
    bool isDead = false;

    void inflictDamage(int damage);
    void setDead();

private:
    void start() override;
    void frame() override;
    void pickPoses();

    std::string idleAnimationName;
    std::string runningAnimationName;
    std::string deathAnimationName;
    float idleAnimationSpeed = 1;
    float runningAnimationSpeed = 1;
};

} // namespace lw
