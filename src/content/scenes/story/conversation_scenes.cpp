/*
 * Builds two scenes of talk: a prologue by the bunker with two speakers, and a talk beside a
 * crashed truck with three. Each builder dresses the stage, places its figures, gathers them into
 * a Cast and hands that to addConversation, which fits a conversation component with captions,
 * voices and camera cuts. After that the work is done in onStep, which takes one step of the talk
 * and sets the name, the shot and the voice for it. The voice handler wraps the caption handler,
 * so the two have to be installed in that order.
 */
#include "content/map.h"
#include "content/models/colony.h"
#include "content/models/ground.h"
#include "content/models/palette.h"
#include "content/models/rescue_models.h"
#include "content/scenes/landmarks.h"
#include "content/scenes/story/actors.h"
#include "content/scenes/story/stage.h"
#include "content/templates/effects.h"
#include "content/texts/story_texts.h"
#include "engine/audio/audio_source.h"
#include "engine/graphics/light.h"
#include "engine/graphics/model.h"
#include "engine/scene/scene.h"
#include "engine/ui/text.h"
#include "game/frontend/timer_components.h"
#include "game/interface/conversation.h"
#include "game/interface/presentation.h"
#include "game/marines/dummy_marines.h"
#include "game/marines/marine_script_simplified.h"

#include <array>
#include <optional>

namespace lw {
namespace {

constexpr float CAPTION_HEIGHT = 104;

// Who takes part, in the order of ConversationStep::Speaker.
struct Cast {
    std::array<const char*, 3> names;
    // A part that nobody plays has an empty name and a null figure, like the third one in the
    // prologue, so code that walks the figures has to test for null.
    std::array<Ref<SceneObject>, 3> figures;
    // A shot of them all, for the silences.
    Shot wide;
};

// Over the shoulder of one who listens onto the speaker's face: of the one who gives the most open view of it.
Shot overTheShoulder(const Cast& cast, std::size_t speaker) {
    // The speaker's figure must be set, and at least one other besides it, because the shot
    // returned at the end exists only if a listener was found.
    const SceneObject& face = *cast.figures[speaker];
    std::optional<Shot> best;
    // The dot product of two unit vectors is not below -1, so -2 lets the first listener win even
    // if the speaker's back is turned to the camera.
    float bestOpenness = -2;
    for (const Ref<SceneObject>& listener : cast.figures) {
        if (!listener || &*listener == &face)
            continue;
        // Heights are dropped so that the offsets built on this direction stay level when the two
        // stand on uneven ground.
        const Vec3 towards = normalized(withY(face.position() - listener->position(), 0));
        const Vec3 side = cross(WORLD_UP, towards);
        const Vec3 eye = listener->position() - towards * 6.5f + side * 3.6f + WORLD_UP * 5.8f;
        // 1 means that the speaker looks straight towards the eye, 0 that he is seen in profile
        // and -1 that he is seen from behind.
        const float openness = dot(face.forward(), normalized(withY(eye - face.position(), 0)));
        if (openness > bestOpenness) {
            const Vec3 point = face.position() + WORLD_UP * 4.2f;
            // In six seconds the eye creeps from 6.5 to 4.9 behind the listener and half a unit
            // inwards, while the aim rests on a point 4.2 above the speaker's position.
            best = Shot{{eye, point}, {eye + towards * 1.6f - side * 0.5f, point}, 6, 28};
            bestOpenness = openness;
        }
    }
    return *best;
}

// The black bars, the speaker's name and the three lines. A tap anywhere else moves the talk on by one line.
void addCaptions(const Stage& stage, Conversation& talk, const Cast& cast) {
    Kit::box(stage.overlay, "TopBar", Place::top(0, 0, 0, Stage::BAR_HEIGHT), Color{0, 0, 0, 1});
    SceneObject& bar =
        Kit::box(stage.overlay, "BottomBar", Place::bottom(0, 0, 0, CAPTION_HEIGHT), Color{0, 0, 0, 1}).object();
    Text& speaker = Kit::label(bar, "Speaker", Place::top(0, 10, 600, 22), "",
                               Theme::CAPTION.sized(15).centred().coloured(Theme::TEAL));
    // These point at the talk's own text fields, in the order of the cast, so that one loop can
    // fill them. A part without a figure gets no label and its field is left alone.
    std::array<Ref<Text>*, 3> lines{&talk.marineOneDialog, &talk.marineTwoDialog, &talk.minerDialog};
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (cast.figures[i])
            *lines[i] = Kit::label(bar, std::string(cast.names[i]) + "Dialog", Place::fill(40, 34, 40, 10), "",
                                   Theme::LABEL.sized(22).centred());

    SceneObject& canvas = Kit::canvas("Canvas");
    Kit::button(
        canvas, "Advance", Place::fill(), "", [&talk] { talk.skipToNextSpeechFragment(); }, Kit::Style::Bare)
        .accessibleName = "Next line";
    auto& hint = bar.add<MakeVisibleAfterSeconds>();
    hint.objectToActivate = Kit::label(bar, "Hint", Place::topRight(Theme::MARGIN, 10, 240, 22),
                                       "TAP FOR THE NEXT LINE", Theme::CAPTION.rightAligned())
                                .object()
                                .hide();
    hint.timeDelaySeconds = 4;

    // The cast is copied in because the builder's own is gone by the time a step arrives, while
    // the label and the camera belong to the scene. lastSpeaker is kept in the closure from one
    // step to the next, hence the mutable.
    talk.onStep = [&speaker, &camera = stage.camera, cast, lastSpeaker = -1](const ConversationStep& step) mutable {
        if (step.speaker == ConversationStep::Nobody) {
            speaker.setText("");
            camera.cutTo(cast.wide);
            // Forgetting the speaker makes the next line cut to a face again even if the same
            // person goes on. Speaker 1, Nobody, speaker 1 gives three cuts, while speaker 1 twice
            // running gives one.
            lastSpeaker = -1;
            return;
        }
        const auto who = std::size_t(step.speaker);
        speaker.setText(cast.names[who]);
        if (int(who) != lastSpeaker)
            camera.cutTo(overTheShoulder(cast, who));
        lastSpeaker = int(who);
    };
}

// The voices come from the clips that the conversation's steps are named after.
void giveVoices(const Stage& stage, Conversation& talk, const Story::Dialogue& dialogue) {
    // A line's voice stops when the next line begins.
    AudioSource& voice = addConsoleSound(stage.director.object().addChild("voice"));
    // The handler already in onStep is moved into the new one and called first. If addCaptions ran
    // after this, it would overwrite the voices.
    talk.onStep = [dialogue, &voice, show = std::move(talk.onStep)](const ConversationStep& step) {
        show(step);
        voice.stop();
        if (step.speaker != ConversationStep::Nobody) {
            voice.clip = AudioClip::named(dialogue.clipOf(step));
            voice.play();
        }
    };
}

template <class Talk>
Talk& addConversation(const Stage& stage, const Story::Dialogue& dialogue, const Cast& cast) {
    // Talk has to be a kind of Conversation, as it is passed on as one. Returning the concrete
    // type lets buildTruckTalk reach goToMainMenu for its skip button.
    auto& talk = stage.director.object().add<Talk>();
    talk.steps = dialogue.steps;
    talk.sceneSelectorScript = stage.selector;
    addCaptions(stage, talk, cast);
    giveVoices(stage, talk, dialogue);
    stage.cutAt(0, cast.wide);
    return talk;
}

// Marines at their posts round the talk, each looking out.
void postSentries(std::initializer_list<std::pair<Vec3, Vec3>> posts) {
    for (const auto& [at, watching] : posts) {
        // The goal is a mark on the spot where the sentry already stands, so he has nowhere to
        // run. His gaze is set at his own height, which keeps him upright when the target lies
        // higher or lower.
        DummyMarineScript& sentry = addRunningMarine("sentry", at, addMark("post", at));
        sentry.object().lookAt(withY(watching, sentry.position().y));
    }
}

} // namespace

void buildPrologue() {
    const Stage stage = addStage(Atmosphere::Night);
    addColony();
    addCrashedDropShip();
    stage.addStorm();

    const Vec3 officer = Map::BUNKER + Vec3(-4, 0, -23), sergeant = Map::BUNKER + Vec3(4.5f, 0, -26);
    Cast cast{.names = {"OFFICER", "SERGEANT", ""}};
    // The speaking part sits on a child of the marine, so the parent is what goes into the cast.
    cast.figures[0] = addSpeakingMarine("marineOne", officer, sergeant, true).object().parent();
    cast.figures[1] = addSpeakingMarine("marineTwo", sergeant, officer).object().parent();
    const Vec3 middle = onGround((officer + sergeant) * 0.5f);
    cast.wide = {{middle + Vec3(-15, 6, 15), middle + Vec3(3, 3.5f, -3)},
                 {middle + Vec3(-12, 5, 12), middle + Vec3(3, 3.5f, -3)},
                 12,
                 40};
    postSentries({{Map::BUNKER + Vec3(-18, 0, -34), Map::BUNKER + Vec3(-60, 0, -90)},
                  {Map::BUNKER + Vec3(16, 0, -38), Map::BUNKER + Vec3(110, 0, -108)},
                  {Map::BUNKER + Vec3(-22, 0, -12), Map::BUNKER + Vec3(-90, 0, 0)},
                  {Map::BUNKER + Vec3(24, 0, -16), Map::BUNKER + Vec3(90, 0, -10)}});
    addConversation<SettingTheSceneConversationScript>(stage, Story::PROLOGUE, cast);
    stage.addDateline("TEPHRA DEEP  //  THE BUNKER, 0431 LOCAL");
    stage.addSkipButton();
}

void buildTruckTalk() {
    const Stage stage = addStage(Atmosphere::Dusk);
    addColony();
    addConsoleSound(stage.director.object().addChild("wind"), "windLoop", Playing::Looping, 0.5f);

    const Map::Site yard = Map::CRASHED_TRUCKS[0];
    SceneObject& truck = SceneObject::create("crashedTruck", onGround(yard.position)).setEulerAngles({0, yard.yaw, 0});
    addModel(truck, "model", Models::crashedTruck(0));
    addSmoke(truck, "smoke", {0, 7, 9}, 2);
    addLamp(truck, "workLamp", {-9, 3, -4}, Paint::LAMP, 7, 34).halo = 1.5f;

    const Vec3 flank = truck.toWorld({-12, 0, 0});
    // Taking the truck's position away leaves only the turned offset, so the places follow the
    // yard's yaw. The officer, for one, comes to (-12, 0, 4) in the truck's own frame.
    const Vec3 officer = flank + truck.toWorld({0, 0, 4}) - truck.position(),
               sergeant = flank + truck.toWorld({-5, 0, 0}) - truck.position(),
               engineer = flank + truck.toWorld({-1, 0, -4.5f}) - truck.position();
    const Vec3 circle = (officer + sergeant + engineer) / 3.0f;
    Cast cast{.names = {"OFFICER", "SERGEANT", "ENGINEER"}};
    cast.figures[0] = addSpeakingMarine("marineOne", officer, circle, true).object().parent();
    cast.figures[1] = addSpeakingMarine("marineTwo", sergeant, circle).object().parent();
    cast.figures[2] = addSpeakingMiner("miner", engineer, circle);
    // This miner is not in the cast, so no line and no close shot goes to him.
    addSpeakingMiner("mate", truck.toWorld({-6, 0, 8}), truck.toWorld({0, 0, 8}));
    const Vec3 middle = onGround(circle);
    // Points level from the truck through the talkers, so the wide shot looks back at them with
    // the truck behind, closing in from 17 to 14 along this line.
    const Vec3 out = normalized(withY(middle - truck.position(), 0));
    cast.wide = {{middle + out * 17.0f + cross(WORLD_UP, out) * 6.0f + WORLD_UP * 7.0f, middle + WORLD_UP * 3.0f},
                 {middle + out * 14.0f + cross(WORLD_UP, out) * 4.0f + WORLD_UP * 6.0f, middle + WORLD_UP * 3.0f},
                 12,
                 42};
    postSentries({{middle + out * 16.0f - cross(WORLD_UP, out) * 10.0f, middle + out * 80.0f},
                  {middle - cross(WORLD_UP, out) * 22.0f, middle - cross(WORLD_UP, out) * 90.0f}});

    auto& talk = addConversation<MinersCanRepairTruckConversationScript>(stage, Story::TRUCK_TALK, cast);
    stage.addDateline("THE TRUCK YARD  //  AFTER THE SIXTH WAVE");
    stage.addSkipButton([&talk] { talk.goToMainMenu(); });
}

} // namespace lw
