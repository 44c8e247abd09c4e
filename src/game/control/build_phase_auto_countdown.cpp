/*
 * Polls once a second until the tips are out of the way, then replaces the poll with a countdown
 * that speaks, beeps and shows the remaining seconds. Both stages are timers of this one object,
 * so each change of stage cancels them all first. When the count runs out, the build phase ends
 * through RunState.
 */
#include "game/control/build_phase_auto_countdown.h"

#include "engine/audio/audio_source.h"
#include "engine/ui/text.h"
#include "game/control/run_state.h"
#include "game/control/tip_windows_script.h"
#include "game/control/wave_parameters.h"

#include <fmt/format.h>

namespace lw {
namespace {

constexpr int MAX_WAITING_DASHES = 25;

float beepVolume(float fractionLeft) {
    // The less time is left, the louder: with 30 seconds of preparation, 7 left is a fraction of
    // 0.23 and gives 0.6, while 4 left is 0.13 and gives 0.8.
    if (fractionLeft < 0.15f)
        return 0.8f;
    if (fractionLeft < 0.25f)
        return 0.6f;
    if (fractionLeft < 0.5f)
        return 0.4f;
    return fractionLeft < 0.75f ? 0.3f : 0.2f;
}

} // namespace

void buildPhaseAutoCountdown::start() {
    timeStarted = Time::now();
    showPrompts(false);
    audioSource->volume = beepVolume(1);
    every(1, 1, "startWhenHintTipsClosed", &buildPhaseAutoCountdown::startWhenHintTipsClosed);
}

void buildPhaseAutoCountdown::startWhenHintTipsClosed() {
    // The tutorial and the benchmark have no build phase.
    if (RunState::gamePhase != RunState::GAME_PHASE_BUILD) {
        stopCountDownTimers();
    } else if (TipWindowsScript::hasBeenClosed || !TipWindowsScript::areTipWindowsEnabled()) {
        // Must come before the timers below are set, because it would cancel them too.
        stopCountDownTimers();
        workingText->object().hide();
        showPrompts(true);
        countDown = WaveParameters::wavePreparationSeconds;
        after(2, "prepareOurDefencesDialog", [this] { audioSource->playOneShot(audioClipPrepareDefences); });
        every(6, 1, "countdown", &buildPhaseAutoCountdown::countdown);
    } else if (const int seconds = floorToInt(Time::now() - timeStarted); seconds <= MAX_WAITING_DASHES) {
        workingText->object().show();
        workingText->setEnabled(true);
        // Two dashes a second: 7 seconds give 14. After 25 seconds the line stops growing, but the
        // wait goes on.
        workingText->setText(std::string(2 * seconds, '-'));
    }
}

void buildPhaseAutoCountdown::countdown() {
    // The lower bound of 1 avoids a division by zero when the wave has no preparation time.
    audioSource->volume = beepVolume(float(countDown) / float(std::max(WaveParameters::wavePreparationSeconds, 1)));
    // From 30, it beeps at 30, 27 and so on down to 6.
    if (countDown > 3 && countDown % 3 == 0)
        audioSource->playOneShot(audioClip);
    countDownText->setText(fmt::format("[{}]", countDown));
    if (--countDown < 0) {
        stopCountDownTimers();
        RunState::buildPhaseCompleteButtonClicked();
    }
}

void buildPhaseAutoCountdown::showPrompts(bool shown) {
    buildPhaseCompleteButton->setActive(shown);
    timeToCompleteDefencesPrompt->setActive(shown);
    orPrompt->setActive(shown);
    countDownText->setEnabled(shown);
}

} // namespace lw
