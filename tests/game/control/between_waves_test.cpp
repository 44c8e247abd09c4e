/*
 * Plays out the end of a wave: it is saved to a slot, left for the next wave, retried, or
 * continued from a slot in the scene selector. The run's state lives in static fields of Game,
 * which the fixture fills before it wires up the menu and stops play. Each test clicks, lets
 * engine time pass and then reads the current scene and the run type that was set. The waits
 * matter, because a click takes effect over the following fraction of a second and not within the
 * call.
 */
#include "engine/scene/scene.h"
#include "game/base/obstacle_script.h"
#include "game/control/game_settings_script.h"
#include "game/frontend/scene_selector_script.h"
#include "game/frontend/survival_start_game_parameters.h"
#include "game/interface/menu_options_controller_script.h"
#include "game/saves/game_state_definition.h"
#include "game/support/drone_script.h"
#include "support/save_test.h"

#include <optional>

namespace lw {
namespace {

// A finished wave, with just enough of the game scene to save it and leave it. Nothing in it has started.
class BetweenWavesTest : public SaveTest {
protected:
    BetweenWavesTest() {
        // The scenes are empty, so a load shows in the current index without anything of the real
        // scene being built.
        for (const int scene : {SCENE_GAME_MODE, SCENE_INITIALISING_SCREEN, SCENE_MINERS_CAN_REPAIR_TRUCK})
            Scene::define(scene, [] {});
        Game::INSTANCE = addIdle<Game>();
        Game::gameStateScript = createRecord<GameStateDefinition>("GameStateDefinition");
        Game::baseEntrance = addIdle<ObstacleScript>().object();
        Game::droneScript = addIdle<DroneScript>();
        Game::droneScript->theMainCameraObject = Game::droneScript->object();
        Game::waveNumber = 3;
        Game::creditBalance = 1250;
        Game::stopPlay();

        menu.sceneSelector = SceneObject::create("SceneSelector").add<SceneSelectorScript>();
        menu.savingGameMessage = SceneObject::create("saving").hide();
        menu.gameSavedSuccessfullyMessage = SceneObject::create("saved").hide();
        menu.gameSaveFailedMessage = SceneObject::create("failed").hide();
    }

    template <class T>
    static T& addIdle() {
        // The order counts: the object is hidden while the behaviour is added and disabled, so
        // that showing it gives an active object whose behaviour has not started.
        SceneObject& object = SceneObject::create("idle").hide();
        T& behaviour = object.add<T>();
        behaviour.setEnabled(false);
        object.show();
        return behaviour;
    }

    // A member's initialiser runs before the constructor's body, so the menu is there when the
    // body fills in its fields.
    MenuOptionsControllerScript& menu = addIdle<MenuOptionsControllerScript>();
};

TEST_F(BetweenWavesTest, TheGameStaysPausedAndWholeUntilItsSceneEnds) {
    menu.saveGameSlot(2);
    runSeconds(0.2f);
    EXPECT_EQ(UniqueSaveManager::getGameSlotMetadata(2).waveNumber, 3);
    EXPECT_TRUE(Game::isGamePaused);

    menu.nextWaveClicked();
    // Halfway to the scene change the run must still be intact, with its 1250 credits. Only at 0.8
    // seconds have the statics been reset, which puts the credits at their start value of 800.
    runSeconds(0.4f);
    EXPECT_TRUE(Game::isGamePaused);
    EXPECT_TRUE(Game::gameStateScript);
    EXPECT_EQ(Game::creditBalance, 1250);

    runSeconds(0.4f);
    EXPECT_EQ(Scene::currentIndex(), SCENE_INITIALISING_SCREEN);
    EXPECT_EQ(SurvivalStartGameParameters::type, RunType::NEXT_WAVE);
    EXPECT_FALSE(Game::isGamePaused);
    EXPECT_EQ(Game::creditBalance, 800);
}

TEST_F(BetweenWavesTest, AFailedNextWaveSaveStaysOnTheWindowAndCanBeTriedAgain) {
    Game::waveNumber = 6;
    // Held in an optional so that the disk can be freed in the middle of the test, by the reset
    // below.
    std::optional<FullDisk> full(std::in_place);
    expectErrors(1);
    menu.nextWaveClicked();
    runSeconds(2);
    ASSERT_TRUE(Game::INSTANCE);
    EXPECT_TRUE(menu.gameSaveFailedMessage->isActive());

    full.reset();
    menu.nextWaveClicked();
    runSeconds(1);
    EXPECT_EQ(Scene::currentIndex(), SCENE_MINERS_CAN_REPAIR_TRUCK);
}

TEST_F(BetweenWavesTest, AWaveWhoseStartWasNotSavedIsNotRetried) {
    Game::canRetryWave = false;
    menu.retryWaveClicked();
    runSeconds(1);
    ASSERT_TRUE(Game::INSTANCE);

    Game::canRetryWave = true;
    menu.retryWaveClicked();
    runSeconds(1);
    EXPECT_EQ(Scene::currentIndex(), SCENE_INITIALISING_SCREEN);
    EXPECT_EQ(SurvivalStartGameParameters::type, RunType::RETRY_WAVE);
}

// Continued from the menu, a slot saved after wave 6 takes the way through the miners' offer to repair the truck.
TEST_F(BetweenWavesTest, ASlotGoesOnToTheTrucksConversationOnlyAfterTheSixthWave) {
    // Both slots are saved from the same game, and only the wave number is changed between them.
    Game::waveNumber = 6;
    menu.saveGameSlot(1);
    runSeconds(0.2f);
    Game::waveNumber = 3;
    menu.saveGameSlot(2);
    runSeconds(0.2f);
    Scene::load(SCENE_GAME_MODE);
    runSeconds(0.1f);

    for (const auto& [slot, nextScene] :
         {std::pair{1, SCENE_MINERS_CAN_REPAIR_TRUCK}, std::pair{2, SCENE_INITIALISING_SCREEN}}) {
        SceneObject::create("SceneSelector").add<SceneSelectorScript>().continueFromSlot(slot);
        runSeconds(1);
        EXPECT_EQ(Scene::currentIndex(), nextScene) << "slot " << slot;
        // Slots count from 1 and RunType::SLOT from 0, so slot 1 expects SLOT.at(0) and slot 2
        // expects SLOT.at(1).
        EXPECT_EQ(SurvivalStartGameParameters::type, RunType::SLOT.at(std::size_t(slot - 1)));
    }
}

} // namespace
} // namespace lw
