/*
 * Runs the crash cut-scenes from named timers and one shared flag. The first follows a time line
 * laid down in start(): warnings at 5, 15 and 25 seconds, the other camera at 30 and the next
 * scene at 50. The flight polls hasCrashed at every physics step, so a crash changes its target
 * and speed without a call between the two.
 */
#include "game/frontend/crash_cut_scenes.h"

#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "engine/graphics/camera.h"
#include "engine/scene/scene.h"
#include "engine/ui/text.h"
#include "game/frontend/scene_selector_script.h"
#include "game/scene_paths.h"
#include "game/support/main_camera_ref.h"

namespace lw {

void scriptPlayback::start() {
    for (const Ref<SceneObject>& text : {text1, text2, text3})
        text->show().get<Text>()->setText("");
    after(5, "pointOne", [this] { showOnly(*text1, "[[ BEACON DETECTED ]]"); });
    after(15, "pointTwo", [this] { showOnly(*text2, "[[ AUTOPILOT ENGAGED ]]"); });
    after(25, "pointThree", [this] { showOnly(*text3, "[[ MALFUNCTION ]]"); });
    after(30, "switchCams", &scriptPlayback::switchCams);
    after(50, "goToCrashScene2", &scriptPlayback::goToCrashScene2);
}

// Blanks all three texts first, so that a warning replaces the one before it.
void scriptPlayback::showOnly(SceneObject& text, std::string_view message) {
    for (const Ref<SceneObject>& other : {text1, text2, text3})
        other->get<Text>()->setText("");
    text.show().get<Text>()->setText(message);
}

void scriptPlayback::switchCams() {
    cameraTrackShip->get<Camera>()->setEnabled(false);
    cameraXenoViewPoint->show();
}

void scriptPlayback::goToCrashScene2() {
    sceneSelector->get<SceneSelectorScript>()->goToCrashCutScene2();
}

void crashes::crash() {
    if (explosion)
        explosion->show();
    hasCrashed = true;
}

void moveTowardsBase::physicsStep() {
    const bool hasCrashed = dropShip->get<crashes>()->hasCrashed;
    const Vec3 target = (hasCrashed ? targetObject2 : targetObject)->position();
    // At a speed of 20, a step of 0.02 seconds covers 0.4 units before the crash and 0.2 after it.
    const float step = speed * (hasCrashed ? 0.5f : 1) * Time::frameTime();
    object().setPosition(moveTowards(position(), target, step));
    MainCameraRef::INSTANCE->object().lookAt(target);
}

void CrashEscapeScript::goToGameModeScreen() {
    Scene::find<SceneSelectorScript>(ScenePath::SCENE_SELECTOR)->goToSettingTheScene();
}

void crashEscapeSoundScript::start() {
    // Three beats overlap, at 0.8, 1.6, 2.4, at 1.3, 2.6 and at 1.7, 3.4 seconds and so on, which
    // keeps the din uneven. They share one name, and are cancelled by it.
    for (const float period : {0.8f, 1.3f, 1.7f})
        every(period, period, "makeNoises", &crashEscapeSoundScript::makeNoises);
    after(BATTLE_SECONDS, "cancelBattleSounds", [this] { cancelTimer("makeNoises"); });
}

void crashEscapeSoundScript::makeNoises() {
    // A draw of 0.5 gives gunfire, and one of 0.64 or more a cry.
    constexpr float GUNFIRE_SHARE = 0.64f;
    object().get<AudioSource>()->playOneShot(Random::decoration().value() < GUNFIRE_SHARE ? firing : alienCry);
}

} // namespace lw
