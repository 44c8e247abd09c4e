/*
 * Runs a quake from its fade-in to the damage it leaves, and checks that the tutorial has none.
 * Structures are registered in a static list of QuakeScript, and the outcome is read from the
 * static quake flag, the terrain's position, the structures' health and the queue of radio
 * messages.
 */
#include "engine/audio/audio_source.h"
#include "game/base/object_placement_script.h"
#include "game/base/obstacle_script.h"
#include "game/control/general_dialog_window.h"
#include "game/control/quake_script.h"
#include "game/control/run_state.h"
#include "support/engine_test.h"

namespace lw {
namespace {

// The terrain with its quake, and structures registered for its damage. The structures do nothing by themselves.
class QuakeTest : public EngineTest {
protected:
    QuakeTest() {
        QuakeScript::resetStatics();
        GeneralDialogWindow::resetStatics();
        terrain.add<AudioSource>();
        // One clip serves for all four sounds, so the timing below depends on a single length.
        quake.quakeFadeInSound = quake.quakeSound = quake.quakeFadeOutSound = quake.sirenSound = clip;
        quake.percentageDamageToInflict = 30;
        runFrames(1);
    }
    // The controller's reset leaves the tutorial flag as it is, so the fixture clears it.
    ~QuakeTest() override { RunState::isTutorialMode = false; }

    static ObstacleScript& addStructure(bool isBeingBuilt) {
        SceneObject& structure = SceneObject::create("wall1(Clone)").hide();
        ObstacleScript& obstacle = structure.add<ObstacleScript>();
        obstacle.setEnabled(false);
        obstacle.maxHealth = obstacle.health = 100;
        ObjectPlacementScript& placement = structure.add<ObjectPlacementScript>();
        placement.setEnabled(false);
        placement.state = isBeingBuilt ? ObjectPlacementScript::STATE_BUILDING : ObjectPlacementScript::STATE_BUILT;
        structure.show();
        QuakeScript::registerDamageableObject(structure);
        return obstacle;
    }

    static bool isDamageReported() {
        return std::ranges::any_of(GeneralDialogWindow::queueMessagesToDisplay,
                                   [](const auto& message) { return message.heading == "Quake Damage"; });
    }

    const AudioClip clip = AudioClip::named("windGust");
    SceneObject& terrain = SceneObject::create("Terrain").setPosition({0, 0, 0});
    QuakeScript& quake = terrain.add<QuakeScript>();
};

TEST_F(QuakeTest, TheGroundShakesAfterTheFadeInAndDamagesOnlyFinishedStructuresWhenItStops) {
    ObstacleScript& built = addStructure(false);
    ObstacleScript& building = addStructure(true);
    // Registered and then destroyed, so the quake meets an entry whose structure is gone when it
    // deals its damage.
    addStructure(false).object().destroy();
    // The fade-in lasts one clip and the shaking 10 seconds. The checks fall 0.1 seconds before
    // and after that end.
    const float shakingTime = 10 + clip.length();

    quake.quake(10);
    runSeconds(shakingTime - 0.1f);
    EXPECT_TRUE(RunState::isQuakeOccuring);
    EXPECT_EQ(built.health, 100);

    runSeconds(0.2f);
    EXPECT_FALSE(RunState::isQuakeOccuring);
    EXPECT_EQ(terrain.position(), Vec3(0, 0, 0));
    // 30 percent of 100 is taken, which leaves 70. The structure still being built keeps its 100.
    EXPECT_EQ(built.health, 70);
    EXPECT_EQ(building.health, 100);
    EXPECT_TRUE(isDamageReported());
}

TEST_F(QuakeTest, ThereIsNoQuakeInTheTutorial) {
    RunState::isTutorialMode = true;
    ObstacleScript& built = addStructure(false);
    quake.quake(10);
    // Two seconds longer than a real quake of 10 seconds would need to end and deal its damage.
    runSeconds(12 + clip.length());
    EXPECT_FALSE(RunState::isQuakeOccuring);
    EXPECT_EQ(terrain.position(), Vec3(0, 0, 0));
    EXPECT_EQ(built.health, 100);
    EXPECT_FALSE(isDamageReported());
}

} // namespace
} // namespace lw
