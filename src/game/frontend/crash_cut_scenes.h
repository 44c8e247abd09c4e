#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/behaviour.h"

// What drives the two crash cut-scenes. The scene sets every reference.
namespace lw {

// The time line of the first: three cockpit warnings, a cut to what is watching from the ground, and the way on.
class scriptPlayback : public Behaviour {
public:
    // Objects that carry a text each.
    Ref<SceneObject> text1;
    Ref<SceneObject> text2;
    Ref<SceneObject> text3;
    Ref<SceneObject> cameraTrackShip;
    // Hidden at first.
    Ref<SceneObject> cameraXenoViewPoint;
    Ref<SceneObject> sceneSelector;

private:
    void start() override;
    void showOnly(SceneObject& text, std::string_view message);
    void switchCams();
    void goToCrashScene2();
};

// On the drop-ship, beside a trigger: whatever enters that is the crash.
class crashes : public Behaviour {
public:
    // Optional, and hidden at first.
    Ref<SceneObject> explosion;
    bool hasCrashed = false;

    void crash();

private:
    void onTriggerEnter(Collider&) override { crash(); }
};

// Heads for one target until the drop-ship has crashed and for another, at half the speed, from then on. It keeps the
// main camera on whichever it is.
class moveTowardsBase : public Behaviour {
public:
    Ref<SceneObject> targetObject;
    Ref<SceneObject> targetObject2;
    float speed = 0;
    // Carries `crashes`.
    Ref<SceneObject> dropShip;

private:
    void physicsStep() override;
};

// Ends the escape from the wreck, and goes on to the prologue.
class CrashEscapeScript : public Behaviour {
public:
    static constexpr float SECONDS = 16;

private:
    void start() override { after(SECONDS, "goToGameModeScreen", &CrashEscapeScript::goToGameModeScreen); }
    void goToGameModeScreen();
};

// The din of the rearguard's fight, through the audio source on its object, until it falls silent.
class crashEscapeSoundScript : public Behaviour {
public:
    static constexpr float BATTLE_SECONDS = 10;

    AudioClip alienCry;
    AudioClip firing;

private:
    void start() override;
    void makeNoises();
};

} // namespace lw
