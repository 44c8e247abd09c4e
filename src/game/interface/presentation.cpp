/*
 * Drives small effects from timers, frames and outside calls: a text's fade, the closing shutters,
 * a counter and a delayed swap of objects. Each component keeps its own progress and shares none
 * with the others.
 */
#include "game/interface/presentation.h"

#include "engine/ui/text.h"
#include "game/frontend/scene_selector_script.h"
#include "game/saves/game_has_been_run_before.h"

namespace lw {

void FadeInText::start() {
    theText->setColor(theText->color().withAlpha(0));
    // Each step adds 0.01, so 100 steps of 0.3 seconds make the 30 seconds. Nothing here stops the
    // timer; the clamp in changeAlpha holds the text at full alpha afterwards.
    every(0, 0.3f, "FadeTextToFullAlpha", &FadeInText::FadeTextToFullAlpha);
}

void FadeInText::changeAlpha(float by) {
    theText->setColor(theText->color().withAlpha(clamp01(theText->color().a + by)));
}

void CloseWindowShutters::frame() {
    constexpr float UNITS_PER_SECOND = 0.3f;
    if (!isAnimating)
        return;
    const Vec3 place = shuttersObject->localPosition();
    if (place.y > CLOSED_HEIGHT) {
        shuttersObject->setLocalPosition(withY(place, place.y - UNITS_PER_SECOND * Time::frameTime()));
    } else {
        // Cleared first, so that later frames do not ask for the screen again.
        isAnimating = false;
        sceneSelectorScript->goToInitialisingScreen();
    }
}

void DisplayIncrementingValueScript::startDisplay() {
    valueField->setText(std::to_string(currentValue));
    isActive = true;
}

void DisplayIncrementingValueScript::updateValue() {
    if (!isActive || currentValue >= upperVal)
        return;
    // The last step is cut short: from 95 in steps of 10 the count ends at 100.
    currentValue = std::min(currentValue + incrementBy, upperVal);
    valueField->setText(std::to_string(currentValue));
}

void MakeVisibleAfterSeconds::start() {
    if (onStart)
        beginDelay();
}

void MakeVisibleAfterSeconds::onEnable() {
    if (onActivate)
        beginDelay();
}

void MakeVisibleAfterSeconds::beginDelay() {
    // With both onStart and onActivate set, the delay is begun twice; cancelling first leaves one
    // timer running.
    cancelTimers();
    after(float(timeDelaySeconds), "makeVisible", &MakeVisibleAfterSeconds::makeVisible);
}

void MakeVisibleAfterSeconds::makeVisible() {
    if (onlyIfNotFirstTimePlayingGame && !GameHasBeenRunBefore::hasBeenRunBefore())
        return;
    if (objectToDeActivate)
        objectToDeActivate->hide();
    if (objectToActivate)
        objectToActivate->show();
}

} // namespace lw
