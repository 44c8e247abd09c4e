/*
 * Drives the tutorial from slide to slide. A tap or an expired countdown enters goToNextSlide,
 * which drops the old count, advances the slide number, starts a new count if the slide is in the
 * countdown table, and calls the slide's stage method through a second table. The countdown runs
 * from its object being shown, so hiding and showing that object is what restarts it. Quitting
 * stops the count before the game mode changes.
 */
#include "game/interface/tutorial_controller.h"

#include "engine/ui/text.h"
#include "game/control/button_click_sound.h"
#include "game/control/game_settings_script.h"
#include "game/frontend/scene_selector_script.h"

#include <fmt/format.h>

namespace lw {

namespace {

// The slides on which the player has the console, and the line that each counts down on.
struct CountdownSlide {
    int slideNumber;
    Ref<Text> TutorialController::*line;
};

// The lines are named by pointer to member because the scene fills them in at run time;
// startCountdownFor applies each pointer to this controller.
constexpr CountdownSlide COUNTDOWN_SLIDES[] = {
    {6, &TutorialController::slideSixCountdownText},       {8, &TutorialController::slideEightCountdownText},
    {11, &TutorialController::slideElevenCountdownText},   {14, &TutorialController::slideFourteenCountdownText},
    {19, &TutorialController::slideNineteenCountdownText},
};

using SlideStage = void (TutorialController::*)();

} // namespace

void TutorialController::start() {
    nextSlideCountdownGO->hide();
    displaySlideZero();
}

void TutorialController::goToNextSlide() {
    nextSlideCountdownGO->hide();
    // The limit itself passes: after a change at 10.0, a call at 10.3 is dropped and one at 10.5
    // goes through.
    if (Time::now() < timeLastChangedSlide + MIN_SECONDS_BETWEEN_SLIDES)
        return;
    buttonClickSound->playClickSound();
    // Must precede startCountdownFor, or it would cancel the new slide's count.
    nextSlideCountdownScript->cancelCountDowns();

    timeLastChangedSlide = Time::now();
    ++tutorialSlideNumber;
    startCountdownFor(tutorialSlideNumber);
    displaySlide(tutorialSlideNumber);
}

void TutorialController::startCountdownFor(int slideNumber) {
    for (const CountdownSlide& countdown : COUNTDOWN_SLIDES)
        if (countdown.slideNumber == slideNumber) {
            // Showing the object restarts the count; the line it is then given keeps its words until the first tick.
            nextSlideCountdownGO->show();
            nextSlideCountdownScript->countdownText = this->*countdown.line;
        }
}

void TutorialController::displaySlide(int slideNumber) {
    // The position in the table is the slide number. Raising SLIDE_COUNT without adding a method
    // leaves a null entry, which must not be called.
    static constexpr std::array<SlideStage, SLIDE_COUNT> STAGES{
        &TutorialController::displaySlideZero,      &TutorialController::displaySlideOne,
        &TutorialController::displaySlideTwo,       &TutorialController::displaySlideThree,
        &TutorialController::displaySlideFour,      &TutorialController::displaySlideFive,
        &TutorialController::displaySlideSix,       &TutorialController::displaySlideSeven,
        &TutorialController::displaySlideEight,     &TutorialController::displaySlideNine,
        &TutorialController::displaySlideTen,       &TutorialController::displaySlideEleven,
        &TutorialController::displaySlideTwelve,    &TutorialController::displaySlideThirteen,
        &TutorialController::displaySlideFourteen,  &TutorialController::displaySlideFifteen,
        &TutorialController::displaySlideSixteen,   &TutorialController::displaySlideSeventeen,
        &TutorialController::displaySlideEighteen,  &TutorialController::displaySlideNineteen,
        &TutorialController::displaySlideTwenty,    &TutorialController::displaySlideTwentyOne,
        &TutorialController::displaySlideTwentyTwo, &TutorialController::displaySlideTwentyThree,
    };
    // goToNextSlide can count to 24 and beyond; the check then leaves slide 23 standing.
    if (slideNumber >= 0 && slideNumber < SLIDE_COUNT)
        (this->*STAGES[std::size_t(slideNumber)])();
}

void TutorialController::quitTutorial() {
    buttonClickSound->playClickSound();
    gameSettingsScript->cancelTimers();
    // A slide that came now would cover the leaving notice, and set its stage in a game that has been reset.
    nextSlideCountdownScript->cancelCountDowns();
    // Has to come before the leaving notice is shown, since it hides that notice too.
    hideAllSlides();
    blockWholeScreen->show();
    quittingTutorial->show();
    sceneSelector->goToGameMode();
}

void TutorialController::hideAllSlides() {
    quittingTutorial->hide();
    for (const Ref<SceneObject>& shown : slide)
        shown->hide();
}

void NextSlideCountdown::onEnable() {
    currentCountDown = timeUntilNextSlide;
    // Clears a timer left from an earlier showing, so that two never tick at once.
    cancelCountDowns();
    every(1, 1, "decrementCountDown", &NextSlideCountdown::decrementCountDown);
}

void NextSlideCountdown::cancelCountDowns() {
    cancelTimer("decrementCountDown");
}

void NextSlideCountdown::decrementCountDown() {
    if (!countdownText)
        return;
    // From 30, the first tick writes "in 29 seconds", the 29th "in 1 seconds", and the 30th moves
    // on.
    if (--currentCountDown <= 0) {
        cancelCountDowns();
        tutorialController->goToNextSlide();
    } else {
        countdownText->setText(fmt::format("in {} seconds", currentCountDown));
    }
}

} // namespace lw
