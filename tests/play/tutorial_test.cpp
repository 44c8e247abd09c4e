#include "engine/graphics/text_mesh.h"
#include "engine/ui/placement.h"
#include "engine/ui/text.h"
#include "game/base/inventory_item_prices.h"
#include "game/base/obstacle_script.h"
#include "game/control/game_settings_script.h"
#include "game/frontend/scene_selector_script.h"
#include "game/interface/menu_options_controller_script.h"
#include "game/interface/tutorial_controller.h"
#include "game/marines/marine_script_new.h"
#include "game/support/drone_script.h"
#include "support/play_test.h"

// The tutorial, played by taps.
namespace lw {
namespace {

// Longer than the wait that the tutorial keeps between two slides.
constexpr float BETWEEN_TAPS = 0.6f;
constexpr int LAST_SLIDE = TutorialController::SLIDE_COUNT - 1;

class Tutorial : public PlayTest {
protected:
    void SetUp() override {
        driver.startTutorial();
        driver.untilText("Welcome to the Long Watch", 5);
    }

    static TutorialController& controller() { return *Scene::find<TutorialController>("/CanvasTutorial/tutorial"); }
    static int slideShown() {
        int shown = -1;
        for (int n = 0; n < TutorialController::SLIDE_COUNT; ++n)
            if (controller().slide[std::size_t(n)]->isActive()) {
                EXPECT_EQ(shown, -1) << "two slides are shown";
                shown = n;
            }
        return shown;
    }

    void next() {
        driver.tap("Next");
        driver.wait(BETWEEN_TAPS);
    }
    void skipTo(int slide) {
        while (controller().tutorialSlideNumber < slide)
            next();
        ASSERT_EQ(slideShown(), slide);
    }
    // After a tap on a way out.
    void expectLeftForTheMenu() {
        EXPECT_TRUE(shows("Leaving the tutorial"));
        EXPECT_FALSE(Game::INSTANCE->hasTimer("droneTrackingMarine")) << "the wave's timers run on";
        driver.untilScene(SCENE_GAME_MODE, 5);
        EXPECT_FALSE(Game::blockAltitudeChange || Game::blockDroneAutonomousButtons || Game::blockMarineSelection ||
                     Game::blockObjectSelection || Game::blockTargetWaypointSelection);
    }
    [[nodiscard]] std::string countdownLine(int slide) const {
        return Scene::find<Text>(fmt::format("/CanvasTutorial/tutorial/slide{}/countdown/countdownText", slide))
            ->text();
    }
};

TEST_F(Tutorial, IsPlayedToItsEndByTapsAndLeftForTheMenu) {
    EXPECT_TRUE(shows("TRAINING"));
    for (int slide = 0; slide < LAST_SLIDE; ++slide) {
        SCOPED_TRACE(slide);
        EXPECT_EQ(slideShown(), slide);
        EXPECT_TRUE(shows(fmt::format("TUTORIAL {}/24", slide + 1)) ||
                    shows(fmt::format("YOUR TURN {}/24", slide + 1)));
        next();
    }
    EXPECT_EQ(slideShown(), LAST_SLIDE);
    EXPECT_FALSE(driver.canTap("Next"));
    driver.tap("Finish");
    expectLeftForTheMenu();
}

TEST_F(Tutorial, ASecondTapWithinHalfASecondIsIgnored) {
    driver.tap("Next");
    driver.tap("Next");
    EXPECT_EQ(slideShown(), 1);
    driver.wait(BETWEEN_TAPS);
    driver.tap("Next");
    EXPECT_EQ(slideShown(), 2);
}

TEST_F(Tutorial, ACountdownSlideMovesOnAfterThirtySeconds) {
    skipTo(6);
    EXPECT_EQ(countdownLine(6), "in 30 seconds");
    driver.wait(1.1f);
    EXPECT_EQ(countdownLine(6), "in 29 seconds");
    driver.wait(27.5f);
    EXPECT_EQ(countdownLine(6), "in 1 seconds");
    driver.wait(1.2f);
    EXPECT_EQ(slideShown(), 7);
    driver.wait(BETWEEN_TAPS);

    // Moving on early stops the count; the next countdown slide starts from 30 again.
    next();
    driver.wait(5.1f);
    EXPECT_EQ(countdownLine(8), "in 25 seconds");
    next();
    driver.wait(31);
    EXPECT_EQ(slideShown(), 9);
    skipTo(11);
    driver.wait(1.1f);
    EXPECT_EQ(countdownLine(11), "in 29 seconds");
}

TEST_F(Tutorial, BlockersLeaveOnlyTheSubjectOfACountdownSlide) {
    EXPECT_FALSE(driver.canTap("Equip"));
    skipTo(6);
    for (const char* locked : {"Equip", "Marines", "Map view", "Hide autopilot", "Hide camera sliders"})
        EXPECT_FALSE(driver.canTap(locked)) << locked;
    const float height = Game::mainCameraStarsSkyBox->position().y;
    driver.wheel(3);
    EXPECT_NE(Game::mainCameraStarsSkyBox->position().y, height);

    // The drone's autopilot is locked on slide 6 and free on slide 8.
    driver.tap("Base");
    EXPECT_FALSE(DroneScript::isReturningToHomeHoveringPosition);
    skipTo(8);
    driver.tap("Base");
    EXPECT_TRUE(DroneScript::isReturningToHomeHoveringPosition);

    skipTo(19);
    EXPECT_TRUE(driver.canTap("Equip"));
    EXPECT_FALSE(driver.canTap("Maintenance"));
}

TEST_F(Tutorial, TheSlidesSelectTheirOwnSubjectWhateverThePlayerSelected) {
    skipTo(7);
    EXPECT_EQ(Game::currentlySelectedMarine, Game::marine[0]);
    EXPECT_TRUE(Game::blockMarineSelection);

    // On slide 11 the player selects another marine by holding it, and gives it a move order. Only marine 1 is in
    // view there, so marine 2 is brought to its side.
    skipTo(11);
    MarineScriptNew& second = *Game::marineScripts[1];
    second.object().setPosition(Game::marine[0]->position() + Vec3{8, 0, -8});
    second.ultimateTargetPosition = second.targetPosition = second.position();
    driver.wait(BETWEEN_TAPS);
    driver.pressWorld(second.position(), Driver::HOLD_SECONDS);
    driver.wait(BETWEEN_TAPS);
    ASSERT_EQ(Game::currentlySelectedMarine, Game::marine[1]);
    const Vec3 goal = second.position() + Vec3{4, 0, -10};
    driver.pressWorld(goal.x, goal.z, Driver::TAP_SECONDS);
    driver.wait(1);
    EXPECT_LT(flatDistance(second.ultimateTargetPosition, goal), 3);

    next();
    EXPECT_EQ(Game::currentlySelectedMarine, Game::marine[0]);
    EXPECT_TRUE(Game::profilePanel->isActive());
    EXPECT_TRUE(Game::blockMarineSelection);

    skipTo(20);
    EXPECT_EQ(Game::currentlySelectedObject, Game::tutorialSentryGun);
    EXPECT_TRUE(Game::blockObjectSelection);
    EXPECT_TRUE(Game::objectPanel->isActive());
}

// The slide about the drone's display leaves the gauges whole beside it, and the outline round a slide's subject
// takes no room of its own in the panel that it outlines.
TEST_F(Tutorial, ASlideLeavesItsSubjectWhole) {
    skipTo(4);
    driver.runFrame();
    EXPECT_TRUE(Game::droneScript->HUD->find("gauges")->isActive());

    skipTo(20);
    const Box2 panel = frameOf(*Game::objectPanel).bounds();
    const Box2 sale = frameOf(*Game::objectPanel->find("resale")).bounds();
    EXPECT_LT(panel.max.y - sale.max.y, 20) << "the panel ends below its last section";

    // The strip along the foot of the screen lies below the Maintenance page, not over its rows.
    skipTo(21);
    const Box2 page = frameOf(*Scene::find("/CanvasVDU/border/Panel/allObjectProfiles")).bounds();
    EXPECT_LE(page.max.y, frameOf(*controller().slide[21]).bounds().min.y);
}

TEST_F(Tutorial, ThePalletWallBegunOnSlideEighteenCanBePlacedOnSlideNineteen) {
    // Slide 18 only shows the controls, under its screen: it sends the player on to the next slide to use them.
    skipTo(18);
    driver.wait(1);
    EXPECT_TRUE(Game::isObjectPlacementMode);
    EXPECT_FALSE(driver.canTap("Confirm"));
    EXPECT_TRUE(shows("not yet bought"));
    skipTo(19);
    ASSERT_TRUE(Game::isObjectPlacementMode);
    const Ref<SceneObject> wall = Game::menuOptionsControllerScript->objectPlaced;
    const int credits = Game::creditBalance;
    driver.tap("Confirm");
    driver.wait(1);
    EXPECT_FALSE(Game::isObjectPlacementMode);
    EXPECT_EQ(Game::creditBalance, credits - InventoryItemPrices::BARRIER_PALLETS);
    EXPECT_TRUE(wall);
}

// Everything in the tutorial looks half worn, so that there is something to buy: the bars over the structures, the
// gun's readout, its panel and its row in Maintenance alike.
TEST_F(Tutorial, TheWornLookShowsAlikeOnTheBarsThePanelAndMaintenance) {
    skipTo(19);
    const Ref<SceneObject> wall = Game::menuOptionsControllerScript->objectPlaced;
    driver.tap("Confirm");
    driver.wait(1);
    for (const Ref<SceneObject>& built : {wall, Game::tutorialSentryGun}) {
        SCOPED_TRACE(built->name().text());
        const SceneObject& bar = *built->get<ObstacleScript>()->healthBarLabel;
        EXPECT_TRUE(bar.isActive() && bar.get<TextMesh>()->isComponentEnabled());
        EXPECT_EQ(bar.get<TextMesh>()->text(), "H 1111110000");
    }

    // The shop's own Next is showing too.
    const auto nextSlide = [this] {
        driver.tap(fmt::format("/CanvasTutorial/tutorial/slide{}/next", controller().tutorialSlideNumber));
        driver.wait(BETWEEN_TAPS);
    };
    nextSlide();
    ASSERT_EQ(slideShown(), 20);
    EXPECT_EQ(Scene::find<Text>("/CanvasVDU/border/Panel/objectProfile/AMMO/value")->text(), "51%");
    nextSlide();
    ASSERT_EQ(slideShown(), 21);
    std::vector<std::string> ammunition;
    for (const Driver::SeenText& seen : driver.texts())
        if (seen.path.starts_with("/CanvasVDU/border/Panel/allObjectProfiles/") && seen.path.ends_with("/Cell7/Text"))
            ammunition.push_back(seen.text);
    EXPECT_EQ(ammunition, std::vector<std::string>{"51"});
}

TEST_F(Tutorial, SlideTwentyCancelsAPlacementStillInProgress) {
    skipTo(19);
    const Ref<SceneObject> wall = Game::menuOptionsControllerScript->objectPlaced;
    next();
    EXPECT_FALSE(Game::isObjectPlacementMode);
    driver.wait(0.1f);
    EXPECT_FALSE(wall);
}

TEST_F(Tutorial, CanBeLeftFromASlideInTheMiddleOfAPlacement) {
    skipTo(19);
    driver.tap("Quit tutorial");
    EXPECT_EQ(slideShown(), -1);
    expectLeftForTheMenu();
}

// The count must not bring on a slide over the leaving notice, nor set the stage for it in a game whose state has been
// reset already.
TEST_F(Tutorial, CanBeLeftInTheLastSecondOfACountdown) {
    skipTo(6);
    driver.wait(29);
    ASSERT_EQ(countdownLine(6), "in 1 seconds");
    driver.tap("Quit tutorial");
    EXPECT_EQ(slideShown(), -1);
    driver.wait(0.4f);
    EXPECT_EQ(slideShown(), -1);
    expectLeftForTheMenu();
}

using TutorialOutsideItsRun = PlayTest;

TEST_F(TutorialOutsideItsRun, StartsFromTheGameModeMenu) {
    driver.load(SCENE_GAME_MODE);
    driver.tap("Tutorial");
    driver.untilText("Welcome to the Long Watch", 30);
    EXPECT_TRUE(Game::isTutorialMode);
}

TEST_F(TutorialOutsideItsRun, LeavesNoMarkAndNoBlockerInACampaign) {
    driver.startCampaign();
    driver.wait(1);
    EXPECT_FALSE(driver.sees("TRAINING"));
    EXPECT_TRUE(shows("Wave #"));
    EXPECT_TRUE(driver.canTap("Equip"));
}

} // namespace
} // namespace lw
