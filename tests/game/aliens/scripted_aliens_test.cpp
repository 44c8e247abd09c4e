#include "engine/animation/animator.h"
#include "engine/terrain/terrain.h"
#include "engine/terrain/terrain_data.h"
#include "game/aliens/dummy_aliens.h"
#include "game/marines/dummy_marines.h"
#include "support/engine_test.h"

// The aliens and marines that cut-scenes place by hand, on a slope.
namespace lw {
namespace {

class ScriptedFiguresTest : public EngineTest {
protected:
    ScriptedFiguresTest() {
        const auto ground = std::make_shared<TerrainData>(Vec3{100, 100, 100}, 101);
        ground->fill([](float, float z) { return 10 + 0.4f * z; });
        SceneObject::create("Terrain").add<Terrain>(ground);
    }

    // An animator that has every pose that the figures draw.
    static Animator& addAnimator(SceneObject& figure) {
        auto set = std::make_shared<AnimationSet>();
        for (const char* pose : {"idle1", "idle2", "idle3", "idle_crouching", "running1", "running2"})
            set->hold(pose, {});
        return figure.add<Animator>(set);
    }

    // On the ground, as a scene sets it.
    SceneObject& target = SceneObject::create("target", {60, 10 + 0.4f * 70, 70});
};

TEST_F(ScriptedFiguresTest, ARunningAlienKeepsToTheSlopeAndRunsOnTheSpotOnceAtItsTarget) {
    SceneObject& root = SceneObject::create("Xenomorph", {20, 0, 10});
    auto& alien = root.add<DummyAlienRunningScript>();
    alien.animator = addAnimator(root);
    alien.victimTarget = target;
    for (int second = 0; second < 20; ++second) {
        runSeconds(1);
        EXPECT_NEAR(root.position().y, Terrain::groundHeight(root.position()), 1e-3f);
        // Upright, though its target stands higher: it keeps only its turn about the vertical axis.
        EXPECT_NEAR(root.up().y, 1, 1e-4f) << second;
    }
    EXPECT_TRUE(isNear(withY(root.position(), 0), {60, 0, 70}, 1e-3f));
    EXPECT_TRUE(alien.animator->isPlaying("running2"));
    runSeconds(1);
    EXPECT_TRUE(isNear(withY(root.position(), 0), {60, 0, 70}, 1e-3f));
}

TEST_F(ScriptedFiguresTest, ARunningMarineStopsWithinReachOfItsGoalAndIdles) {
    SceneObject& root = SceneObject::create("marine", {20, 0, 10});
    auto& marine = root.add<DummyMarineScript>();
    marine.animator = addAnimator(root);
    marine.runTowardsTargetObject = target;
    runSeconds(1);
    EXPECT_TRUE(marine.animator->currentState().starts_with("running"));
    EXPECT_NEAR(root.position().y, Terrain::groundHeight(root.position()) + 0.2f, 1e-3f);
    runSeconds(25);
    EXPECT_LT(flatDistance(root.position(), target.position()), 0.6f * std::sqrt(2.0f));
    EXPECT_TRUE(marine.animator->currentState().starts_with("idle"));
    EXPECT_NEAR(root.up().y, 1, 1e-4f);
}

} // namespace
} // namespace lw
