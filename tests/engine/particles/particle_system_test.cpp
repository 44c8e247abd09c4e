/*
 * Runs particle systems through their life: a burst, a looping stream below a parent, and
 * particles that hit colliders. The first two tests read particles() after simulated time and
 * compare it with closed formulas. The third repeats one seeded scene with and without reading the
 * particles, and the hits recorded by Target have to fall on the same steps.
 */
#include "engine/particles/particle_system.h"

#include "engine/physics/collider.h"
#include "engine/scene/behaviour.h"
#include "support/engine_test.h"

namespace lw {
namespace {

using ParticleTest = EngineTest;

// Notes the step of every hit, so that two runs can be compared in timing as well as in number.
class Target : public Behaviour {
public:
    std::vector<std::uint64_t> hitSteps;
    Ref<SceneObject> lastEmitter;

private:
    void onParticleHit(SceneObject& emitter) override {
        hitSteps.push_back(Time::stepCount());
        lastEmitter = emitter;
    }
};

// Puts up a plate 0.01 thick that faces the emitter along Z; the layer decides whether particles
// can hit it.
Target& addTarget(float z, int layer) {
    SceneObject& object = SceneObject::create("target", {0, 0, z}).setLayer(layer);
    object.add<BoxCollider>(Vec3(2, 2, 0.01f));
    return object.add<Target>();
}

TEST_F(ParticleTest, ABurstFliesFadesAndEndsAndComesAgainWhenSwitchedOn) {
    SceneObject& emitter = SceneObject::create("sparks", {5, 0, 0}).setEulerAngles({0, 90, 0});
    auto& sparks = emitter.add<ParticleSystem>(ParticleSettings{.duration = 0.1f,
                                                                .bursts = {{0, 7}},
                                                                .lifetime = 2,
                                                                .speed = 10,
                                                                .gravity = 4,
                                                                .growth = 3,
                                                                .colors = {{1, 1, 1, 1}, {1, 1, 1, 0}}});
    // The burst is there at once, before a frame has run.
    EXPECT_EQ(sparks.particles().size(), 7u);
    // Particles in world space stay behind when their emitter moves, which the position below
    // confirms.
    emitter.moveBy({0, 0, 50});
    runSeconds(1);
    ASSERT_EQ(sparks.particles().size(), 7u);
    const Particle spark = sparks.particles().front();
    // After one second: 5 + 10 * 1 along X, since the emitter is turned to the right, and a fall
    // of 4 * 1 / 2 = 2.
    EXPECT_TRUE(isNear(spark.position, {15, -2, 0}));
    EXPECT_TRUE(sparks.bounds().contains(spark.position));
    // Halfway through its life of 2 seconds a spark is midway between its first size of 1 and
    // three times that; its alpha is midway between 1 and 0.
    EXPECT_NEAR(spark.size, 2, 1e-3f);
    EXPECT_NEAR(spark.color.a, 0.5f, 1e-3f);
    // 2.2 seconds in all, past the lifetime of 2, so the burst has died out.
    runSeconds(1.2f);
    EXPECT_FALSE(sparks.isPlaying());
    EXPECT_TRUE(sparks.particles().empty());
    emitter.hide().show();
    EXPECT_EQ(sparks.particles().size(), 7u);
}

TEST_F(ParticleTest, AStreamIsWholeWhenFirstLookedAtAndObeysItsParent) {
    SceneObject& effect = SceneObject::create("effect");
    auto& parent = effect.add<ParticleSystem>();
    auto& smoke = effect.addChild("smoke").add<ParticleSystem>(
        ParticleSettings{.looping = true, .playOnEnable = false, .rate = 100, .localSpace = true});
    EXPECT_FALSE(smoke.isPlaying());
    // Playing, stopping and clearing the parent reach the child as well, although the child does
    // not start by itself.
    parent.play();
    runSeconds(5);
    // Five seconds pass before anyone looks. At 100 a second, the 100 alive mean that a particle
    // lasts one second.
    EXPECT_NEAR(smoke.particles().size(), 100, 1);
    effect.moveBy({9, 0, 0});
    EXPECT_TRUE(isNear(smoke.particles().front().position, {9, 0, 0}));
    parent.stop();
    // Stopping ends the supply but lets living particles age: half a second later half of them are
    // left.
    runSeconds(0.5f);
    EXPECT_NEAR(smoke.particles().size(), 50, 1);
    // A lower limit takes effect at the next look, without a frame in between.
    smoke.settings.maxParticles = 10;
    EXPECT_EQ(smoke.particles().size(), 10u);
    parent.clear();
    EXPECT_TRUE(smoke.particles().empty());
    EXPECT_FALSE(smoke.isPlaying());
}

TEST_F(ParticleTest, HitsNameTheEmitterAndDoNotDependOnDrawing) {
    const auto burn = [](bool drawn) {
        // Starts both runs from the same seed; otherwise their hit steps could not be compared.
        Engine::reset(4);
        const Target& masked = addTarget(5, 2);
        const Target& thin = addTarget(10, 1);
        // At a speed of up to 60 and a life of one second nothing gets as far as 80.
        const Target& outOfReach = addTarget(80, 1);
        auto& flame = SceneObject::create("flame").add<ParticleSystem>(ParticleSettings{.looping = true,
                                                                                        .rate = 30,
                                                                                        .shape = EmitterShape::cone(15),
                                                                                        .speed = {40, 60},
                                                                                        .size = 0.01f,
                                                                                        .hitLayers = maskOf(1)});
        // 200 frames are 3.3 seconds, about 100 particles. Each flies at least 40 / 60 = 0.67
        // units a frame, far more than the plate's thickness, so looking at positions frame by
        // frame would miss most hits.
        for (int frame = 0; frame < 200; ++frame) {
            Engine::runFrame(1.0 / 60);
            if (drawn)
                (void)flame.particles();
        }
        EXPECT_EQ(thin.lastEmitter, Ref(flame.object()));
        EXPECT_TRUE(masked.hitSteps.empty() && outOfReach.hitSteps.empty());
        return thin.hitSteps;
    };
    const auto unseen = burn(false);
    // Without this, two runs with no hits would also count as equal.
    EXPECT_GT(unseen.size(), 8u);
    EXPECT_EQ(unseen, burn(true));
}

} // namespace
} // namespace lw
