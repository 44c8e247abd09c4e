/*
 * Drives the engine one frame at a time over the shared world: it loads a requested scene, takes
 * in input, runs starts, advances the clock, catches up on physics, then runs the interface and
 * the callbacks. The dead are collected last, after every callback of the frame has run.
 */
#include "engine/engine.h"

#include "engine/core/random.h"
#include "engine/device/input.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/renderer.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/physics.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "engine/store/record_registry.h"
#include "engine/ui/ui.h"

#include <ctime>

namespace lw::Engine {
namespace {

constexpr double STEP_SECONDS = 0.02;
constexpr double LONGEST_FRAME = 0.25;

PhysicsCost physicsCostSinceReset;

void advanceClock(double seconds) {
    Clock& clock = world().clock;
    ++clock.frames;
    clock.unscaledNow += seconds;
    clock.unscaledFrameTime = static_cast<float>(seconds);
    // With a scale of 0 the game's time stands still and no physics step falls due, while the
    // unscaled time runs on.
    clock.now += seconds * clock.scale;
    clock.frameTime = static_cast<float>(seconds * clock.scale);
}

void runPhysicsSteps() {
    Clock& clock = world().clock;
    const double frameEnd = clock.now;
    const float frameTime = std::exchange(clock.frameTime, Time::PHYSICS_STEP);
    // Steps are counted from the clock's start, so a remainder carries over: 0.05 seconds make 2
    // steps, and the third is due at 0.06. The small addition keeps rounding from delaying a step
    // that is exactly due.
    const auto stepsDue = static_cast<std::uint64_t>((frameEnd - Clock::START) / STEP_SECONDS + 1e-4);
    const std::clock_t started = std::clock();
    while (clock.steps < stepsDue) {
        ++physicsCostSinceReset.steps;
        // During a step the clock shows that step's own time, computed from the count so that
        // errors do not pile up. The frame's time and length are put back after the loop.
        clock.now = Clock::START + static_cast<double>(++clock.steps) * STEP_SECONDS;
        world().runPhysicsStepCallbacks();
        Physics::sendTriggerEvents();
        ParticleSystem::sendHits();
    }
    physicsCostSinceReset.processorSeconds += double(std::clock() - started) / CLOCKS_PER_SEC;
    clock.now = frameEnd;
    clock.frameTime = frameTime;
}

} // namespace

void reset(std::uint64_t seed) {
    // The scene goes first, so that anything its teardown changes in the clock or the input is
    // wiped by the lines below.
    world().destroyScene(true);
    RecordRegistry::forgetEveryRecord();
    world().clock = {};
    world().sceneIndex = -1;
    world().requestedScene.reset();
    Random::seedAll(seed);
    physicsCostSinceReset = {};
    Input::reset();
    Ui::reset();
}

void runFrame(double seconds) {
    World& scene = world();
    scene.loadRequestedScene();
    Input::beginFrame();
    // Starts see the time at which the frame begins, so that no physics step after them lies in their past.
    scene.runPendingStarts();
    advanceClock(std::clamp(seconds, 0.0, LONGEST_FRAME));
    runPhysicsSteps();
    Ui::dispatchEvents();
    scene.runFrameCallbacks();
    scene.runTimers();
    scene.runRoutines();
    scene.runAnimationCallbacks();
    scene.runLateCallbacks();
    Camera::easePictures(Time::unscaledFrameTime());
    Renderer::sendVisibilityEvents();
    scene.collectTheDead();
}

PhysicsCost physicsCost() {
    return physicsCostSinceReset;
}

void shutDown() {
    // Behaviours hear of the end while the scene still stands.
    for (const Ref<SceneObject>& object : Scene::allObjects())
        if (object)
            sendToBehaviours(*object, "onQuit", [](Behaviour& behaviour) { behaviour.onQuit(); });
    world().destroyScene(true);
}

} // namespace lw::Engine
