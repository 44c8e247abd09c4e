/*
 * Builds the objects that a cut-scene starts with and turns its cues into timed actions. addStage
 * makes the camera, lighting, sound source, overlay and director, and returns a Stage of
 * references to them. The Stage methods then either queue work on the director or add interface
 * and weather objects at once. What is added to the overlay later draws over what came earlier, so
 * the order of those calls shows on the screen. The opening fade and fadeOutAt share one curtain
 * and both write its alpha.
 */
#include "content/scenes/story/stage.h"

#include "content/templates/effects.h"
#include "content/texts/story_texts.h"
#include "engine/audio/audio_source.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/image_effect.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/scene.h"
#include "game/frontend/performance.h"
#include "game/frontend/scene_selector_script.h"
#include "game/frontend/screen_resolution.h"
#include "game/interface/typewriter.h"
#include "game/layers.h"

#include <fmt/format.h>

namespace lw {
namespace {

constexpr Color BLACK{0, 0, 0, 1};
constexpr int OVERLAY_ORDER = 10;
constexpr float SKIP_WIDTH = 112;

class FadeIn : public Behaviour {
public:
    float seconds = 1;

private:
    // Starts from nothing on every activation, so an object that is hidden and shown again fades
    // in again.
    void onEnable() override { object().get<UiRect>()->opacity = 0; }
    void frame() override {
        float& opacity = object().get<UiRect>()->opacity;
        // With 0.4 seconds and frames of 0.02, each step is 0.05 and the fade takes 20 frames.
        opacity = moveTowards(opacity, 1, Time::frameTime() / seconds);
    }
};

// Sets the position and not the rotation, so the object follows the camera without turning with
// it. The main camera is looked up every frame, which lets a scene change cameras. While there is
// none, the object stays where it was.
class AheadOfMainCamera : public Behaviour {
    void lateFrame() override {
        if (const Ref<Camera> camera = Camera::main())
            object().setPosition(camera->object().toWorld({0, 0, 28}));
    }
};

CameraWork& addMainCamera() {
    SceneObject& eye = SceneObject::create("MainCamera").setTag("MainCamera");
    eye.add<Camera>().cullingMask = Layer::DRONE_CAMERA_MASK;
    eye.add<ImageEffect>(ImageEffect::Vignette, 0.45f);
    eye.add<AudioListener>();
    return eye.add<CameraWork>();
}

} // namespace

// Queues a single cue, which starts the routine when `from` comes. The lambda holds its own copy
// of `change`, so the caller's may be gone by then.
void Director::during(float from, float to, Change change) {
    at(from, [=, this] { startRoutine(run(to - from, change)); });
}

// The parameters are taken by value because the routine lives on across frames, after its caller
// has returned. If `seconds` is 0 the loop is skipped, so nothing is divided by it and `change` is
// called once, with 1.
Routine Director::run(float seconds, Change change) {
    for (const float began = Time::now(); Time::now() < began + seconds;) {
        change((Time::now() - began) / seconds);
        co_await nextFrame();
    }
    // The last frame inside the loop falls short of the end, at 0.98 for instance, so the final
    // value is given here.
    change(1);
}

Stage addStage(Atmosphere::Preset timeOfDay) {
    SceneObject& navigator = SceneObject::create("SceneSelector");
    navigator.add<TargetFrameRateScript>().targetFrRate = 60;
    navigator.add<setScreenResToUserSelected>();
    SceneObject& director = SceneObject::create("Director");
    SceneObject& overlay = Kit::canvas("Overlay", OVERLAY_ORDER);
    const Stage stage{.selector = navigator.add<SceneSelectorScript>(),
                      .director = director.add<Director>(),
                      .camera = addMainCamera(),
                      .atmosphere = Atmosphere::addTo(SceneObject::create("Lighting"), timeOfDay),
                      .speaker = addConsoleSound(director),
                      .overlay = overlay,
                      .curtain = Kit::box(overlay, "Curtain", Place::fill(), BLACK)};
    // The curtain fills the screen even when it is transparent, and would otherwise take the
    // presses meant for what lies beneath.
    stage.curtain.blocksPointer = false;
    // The stage is captured by value, since this local is gone when the cue runs. The copy's
    // references still lead to the same curtain.
    stage.director.during(0, 1, [stage](float progress) { stage.curtain.color.a = 1 - progress; });
    return stage;
}

void Stage::cutAt(float time, const Shot& shot) const {
    // Captures the camera itself and not `this`, so the cue does not depend on how long the Stage
    // lives. The shot is copied for the same reason.
    director.at(time, [&camera = camera, shot] { camera.cutTo(shot); });
}

void Stage::playAt(float time, std::string_view clip, float volume) const {
    // The clip is looked up now, while the characters behind the string_view are sure to exist,
    // and not when the cue runs.
    director.at(time,
                [&speaker = speaker, sound = AudioClip::named(clip), volume] { speaker.playOneShot(sound, volume); });
}

// Leaves the curtain opaque. Start it after the first second of the scene, or the opening fade
// will be writing the same alpha.
void Stage::fadeOutAt(float time, float seconds) const {
    director.during(time, time + seconds, [&curtain = curtain](float progress) { curtain.color.a = progress; });
}

void Stage::addLetterbox(std::span<const Story::RadioCall> calls) const {
    constexpr float LINGERING = 0.7f;
    Kit::box(overlay, "TopBar", Place::top(0, 0, 0, BAR_HEIGHT), BLACK);
    Image& bottom = Kit::box(overlay, "BottomBar", Place::bottom(0, 0, 0, BAR_HEIGHT), BLACK);
    Text& subtitle = Kit::label(bottom, "Subtitle", Place::fill(24, 8, 24, 8), "", Theme::LABEL.sized(23).centred());
    for (const Story::RadioCall& call : calls) {
        const std::string text = fmt::format("{}:  {}", call.caller, call.words);
        playAt(call.time, call.clip);
        director.at(call.time, [&subtitle, text] { subtitle.setText(text); });
        // A call at 10 whose clip lasts 3 seconds is cleared at 13.7. If another call has changed
        // the subtitle by then, the comparison fails and the newer words stay.
        director.at(call.time + AudioClip::named(call.clip).length() + LINGERING, [&subtitle, text] {
            if (subtitle.text() == text)
                subtitle.setText("");
        });
    }
}

void Stage::addDateline(std::string text) const {
    Text& dateline = Kit::label(overlay, "Dateline", Place::topLeft(28, 24, 700, 44), "",
                                Theme::READOUT.coloured(Theme::TEAL).aligned(Align::Start, Align::Start));
    addConsoleSound(dateline.object(), "keyStroke", Playing::WhenAsked, 0.5f);
    auto& typewriter = dateline.object().add<vidiPrintText>();
    typewriter.textSegments = {std::move(text)};
    typewriter.speed = 0.04f;
}

void Stage::addSkipButton(Kit::Action action) const {
    if (!action)
        action = [&selector = selector] { selector.goToGameMode(); };
    // A hop takes half a second, so the fade starts at once to show that the tap was taken.
    SceneObject& farewell = Kit::box(overlay, "Farewell", Place::fill(), BLACK).object().hide();
    // At 0.4 seconds the screen is black just before the half-second hop ends. The object is
    // hidden first, so the fade begins when the button shows it.
    fadeInWhenShown(farewell, 0.4f);
    Kit::button(overlay, "Skip", Place::topRight(Theme::MARGIN, 12, SKIP_WIDTH, Theme::CONTROL_HEIGHT), "Skip",
                [&farewell, action] {
                    farewell.show();
                    action();
                });
}

void Stage::addRain() const {
    SceneObject& rain = SceneObject::create("Rain").setLayer(Layer::EFFECTS);
    rain.add<AheadOfMainCamera>();
    // At 900 drops a second, each living 0.35 seconds, about 315 are in the air at once. Local
    // space carries them along with the emitter as it follows the camera.
    rain.add<ParticleSystem>(ParticleSettings{.looping = true,
                                              .rate = 900,
                                              .shape = EmitterShape::box({64, 44, 50}, {0.3f, -1, 0.1f}),
                                              .lifetime = 0.35f,
                                              .speed = {55, 75},
                                              .localSpace = true,
                                              .size = 0.06f,
                                              .colors = {Color::hex(0xb9c8e8, 0.34f)},
                                              .look = ParticleLook::Streak,
                                              .streakSeconds = 0.035f});
    addConsoleSound(rain, "rainLoop", Playing::Looping, 0.6f);
}

void Stage::addStorm() const {
    addRain();
    Scene::instantiate("lightning");
}

void fadeInWhenShown(SceneObject& object, float seconds) {
    // Setting the time after the component is added is soon enough, because onEnable does not read
    // it.
    object.add<FadeIn>().seconds = seconds;
}

} // namespace lw
