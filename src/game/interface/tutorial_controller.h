#pragma once

#include "engine/scene/behaviour.h"

#include <array>

namespace lw {

class ButtonClickSound;
class GameSettingsScript;
class MenuButtonsControllerScript;
class MenuOptionsControllerScript;
class NextSlideCountdown;
class OptionsInventory;
class SceneSelectorScript;

// The tutorial run's walk through the battle screen: 24 slides, shown one after another. The slides are scene
// content; for each one the controller sets the stage so that its subject is in view, lowering and raising blockers
// over the console, setting the game's input blocks, placing the drone's camera, the marines and the sentry gun, and
// opening panels. On five slides the player has the console for 30 seconds, and the next slide then comes by itself.
class TutorialController : public Behaviour {
public:
    static constexpr int SLIDE_COUNT = 24;
    // A next tap within this many seconds of the last change is ignored.
    static constexpr float MIN_SECONDS_BETWEEN_SLIDES = 0.5f;

    // Set by the scene: what the sequence works through.
    Ref<ButtonClickSound> buttonClickSound;
    Ref<GameSettingsScript> gameSettingsScript;
    Ref<MenuOptionsControllerScript> menuOptionsControllerScript;
    Ref<MenuButtonsControllerScript> menuButtonsControllerScript;
    Ref<OptionsInventory> optionsInventoryScript;
    Ref<SceneSelectorScript> sceneSelector;
    // Set by the scene: the two forms of the console's placed-object panel.
    Ref<SceneObject> objectProfile, objectProfileMinimized;

    // Set by the scene: the countdown, on an object of its own that is shown only on countdown slides, and the line
    // in each of those slides that it counts down on.
    Ref<NextSlideCountdown> nextSlideCountdownScript;
    Ref<SceneObject> nextSlideCountdownGO;
    Ref<Text> slideSixCountdownText, slideEightCountdownText, slideElevenCountdownText;
    Ref<Text> slideFourteenCountdownText, slideNineteenCountdownText;

    // Set by the scene: blockers that take the presses meant for a part of the console.
    Ref<SceneObject> blockDroneMovementPanelMinimizeButton, blockDroneAttitudePanelMinimizeButton;
    Ref<SceneObject> blockAllMenuOptions, blockStatusBar;
    Ref<SceneObject> blockDroneAttitudeMaximizedPanel, blockTacticalMinimizedPanel, blockMarineProfileMinimizedPanel;
    Ref<SceneObject> BlockMarineProfileMinimizedExpandButton;
    Ref<SceneObject> blockDroneSelectionButton, blockSchematicSelectionButton;
    Ref<SceneObject> blockGameMenuOption, blockSettingsMenuOption, blockEquipMenuOption;
    Ref<SceneObject> blockMaintenanceMenuOption, blockDroneMenuOption, blockMarinesMenuOption;
    // Set by the scene: the blocker over the whole screen, below the slides, and what is shown while leaving.
    Ref<SceneObject> blockWholeScreen;
    Ref<SceneObject> quittingTutorial;

    // Set by the scene: slide n at index n.
    std::array<Ref<SceneObject>, SLIDE_COUNT> slide;

    // The slide last shown. It only grows; past the last slide nothing more is shown.
    int tutorialSlideNumber = 0;
    // Game time of the last slide change that was accepted.
    float timeLastChangedSlide = 0;

    // tutorial_controller.cpp. Bound to the slides' controls; the countdown calls the first when it runs out.
    void goToNextSlide();
    void quitTutorial();
    void hideAllSlides();

private:
    // tutorial_controller.cpp
    void start() override;
    void startCountdownFor(int slideNumber);
    void displaySlide(int slideNumber);

    // tutorial_slides.cpp: each shows its slide and sets the stage for it.
    void displaySlideZero();
    void displaySlideOne();
    void displaySlideTwo();
    void displaySlideThree();
    void displaySlideFour();
    void displaySlideFive();
    void displaySlideSix();
    void displaySlideSeven();
    void displaySlideEight();
    void displaySlideNine();
    void displaySlideTen();
    void displaySlideEleven();
    void displaySlideTwelve();
    void displaySlideThirteen();
    void displaySlideFourteen();
    void displaySlideFifteen();
    void displaySlideSixteen();
    void displaySlideSeventeen();
    void displaySlideEighteen();
    void displaySlideNineteen();
    void displaySlideTwenty();
    void displaySlideTwentyOne();
    void displaySlideTwentyTwo();
    void displaySlideTwentyThree();

    // tutorial_slides.cpp: the steps that the slides share.
    void showOnly(int slideNumber, bool isWholeScreenBlocked);
    void setBlockers(std::initializer_list<Ref<SceneObject>> blockers, bool isShown);
    void hideDronePanels();
    void maximizeDronePanels();
    void minimizeDronePanels();
    void hideUnitPanels();
    void applyHudTransparency(float alpha);
    static void clearSelections();
    // Selects marine 1, or the tutorial's sentry gun, although the player may not select one now.
    static void selectMarineOne();
    static void selectTutorialSentryGun();
};

// Counts down the seconds to the next slide, from whenever its object is shown, on the line that it is given.
class NextSlideCountdown : public Behaviour {
public:
    // Set by the scene.
    Ref<TutorialController> tutorialController;
    int timeUntilNextSlide = 30;
    // Seconds left.
    int currentCountDown = 30;
    // Handed over by the tutorial on each countdown slide. Without one the count stands still.
    Ref<Text> countdownText;

    void cancelCountDowns();
    void decrementCountDown();

private:
    void onEnable() override;
};

// Shows three icons in turn, each for `speed` seconds, once one of them is shown.
class animateAutonomousButtonsTut : public Behaviour {
public:
    // Set by the scene.
    Ref<SceneObject> iconOne, iconTwo, iconThree;
    float speed = 0.5f;
    // Game time of the last step.
    float lastSwitched = 0;

private:
    void frame() override;
};

// Shows an object in the tutorial run only: once at start, or every physics step.
class hideIfNotTutorialMode : public Behaviour {
public:
    // Set by the scene.
    Ref<SceneObject> objectToHide;
    bool onlyApplyOnStartup = true;

private:
    void start() override;
    void physicsStep() override;
    void apply();
};

} // namespace lw
