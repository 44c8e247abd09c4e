/*
 * Builds the build phase's prompt: a start button, a strip that tells the seconds left and a line
 * of text for while the console is starting. One countdown component on the prompt receives all of
 * these and drives them. Both the button and the wave's start go through it, so it must exist
 * before the button is made.
 */
#include "content/scenes/game/game_scene.h"

#include "content/screens/battle_layout.h"
#include "content/screens/kit.h"
#include "content/screens/while_shown.h"
#include "content/templates/effects.h"
#include "engine/audio/audio_source.h"
#include "game/control/build_phase_auto_countdown.h"
#include "game/control/run_state.h"
#include "game/control/scene_links.h"
#include "game/interface/map_marker_clamp.h"
#include "game/support/drone_script.h"

namespace lw {

// Run it after addDrone, which makes the marker: a lookup that finds none is passed over without a
// word, and the marker then takes no heed of the prompt.
void addCountdown(GameScene& scene) {
    SceneObject& prompt = Kit::group(scene.panel, "buildPhasePrompt", BattleLayout::COUNTDOWN);
    SceneLinks::buildPhasePromptSt = prompt;
    Kit::makesWayForOpened(prompt, BattleLayout::COUNTDOWN);
    // The drone's marker on the map keeps out from under the prompt.
    if (const Ref<SceneObject> marker = scene.drone.object().find("underside/mapIcon"))
        marker->get<MapMarkerClamp>()->above.push_back(prompt);
    auto& countdown = prompt.add<buildPhaseAutoCountdown>();
    countdown.audioSource = addConsoleSound(prompt);
    countdown.audioClip = AudioClip::named("ping4");
    countdown.audioClipPrepareDefences = AudioClip::named("prepareDefences");

    // The timers stop before the phase is reported as complete, so that none is left running into
    // the wave.
    const auto startWave = [&countdown] {
        countdown.stopCountDownTimers();
        RunState::buildPhaseCompleteButtonClicked();
    };
    Button& start =
        Kit::button(prompt, "StartWave", Place::top(0, 0, 204, 52), "Start wave", startWave, Kit::Style::Main);
    countdown.buildPhaseCompleteButton = start.object();

    SceneObject& strip = Kit::box(prompt, "timeToCompleteDefences", Place::top(0, 58, 292, 28), Theme::PANEL).object();
    const TextStyle caption = Theme::CAPTION.coloured(Theme::TEXT);
    countdown.timeToCompleteDefencesPrompt = strip;
    countdown.orPrompt = Kit::label(strip, "or", Place::left(10, 0, 22, 20), "or", caption).object();
    Kit::label(strip, "Text", Place::left(35, 0, 190, 20), "finish the defences in", caption);
    countdown.countDownText =
        Kit::label(strip, "Seconds", Place::right(8, 0, 60, 22), "[--]", Theme::CREDITS.centred());

    // It reads on white tanks by day as on dark ground by night.
    SceneObject& backing = Kit::box(prompt, "workingBacking", Place::top(0, 0, 320, 46), Theme::PANEL).object();
    Text& working =
        Kit::label(prompt, "Working", Place::top(0, 22, 0, 16), "", Theme::CAPTION.sized(10).coloured(Theme::TEAL));
    Kit::label(working, "Caption", Place::top(0, -20, 0, 20), "BUILD PHASE - CONSOLE STARTING", caption.centred());
    working.object().hide();
    // The backing is a sibling of the text and would not hide with it, so its state is copied for
    // as long as the prompt is shown. The caption, a child of the text, needs no such help. The
    // caption covers 2 to 22 and the text 22 to 38, both inside the backing's 0 to 46.
    Kit::whileShown(prompt, [&backing, &working] { backing.setActive(working.object().isActiveSelf()); });
    countdown.workingText = working;
}

} // namespace lw
