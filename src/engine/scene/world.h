#pragma once

#include "engine/scene/behaviour.h"

#include <array>
#include <optional>

// The scene's inner workings. Only the engine includes this.
namespace lw {

struct Timer {
    Behaviour* owner = nullptr;
    std::string name;
    Behaviour::Action action;
    // 0 for a timer that fires once.
    float period = 0;
    double due = 0;
    std::uint64_t armingOrder = 0;
    bool isOver = false;
};

// A timer's place in the queue. Its due time and arming order are copied beside it, so that keeping the queue in
// order reads none of the timers, which lie all over memory.
struct ScheduledTimer {
    double due = 0;
    std::uint64_t armingOrder = 0;
    std::shared_ptr<Timer> timer;
};

struct RunningRoutine {
    Behaviour* owner = nullptr;
    Routine routine;
    double due = 0;
    std::uint64_t lastFrame = 0;
    bool isOver = false;
};

// Kept in double precision, so that cadences hold however long the program runs.
struct Clock {
    static constexpr double START = 100;

    double now = START;
    double unscaledNow = START;
    float frameTime = 0;
    float unscaledFrameTime = 0;
    float scale = 1;
    std::uint64_t frames = 0;
    std::uint64_t steps = 0;
    int targetFrameRate = 60;
};

// Every object and everything that is scheduled to run.
struct World {
    void runPendingStarts();
    void runPhysicsStepCallbacks();
    void runFrameCallbacks();
    void runTimers();
    void runRoutines();
    void runAnimationCallbacks();
    void runLateCallbacks();
    // Carries out the destructions asked for and frees the memory of everything destroyed.
    void collectTheDead();

    void announceNewComponents();
    // Puts a behaviour that is live again back into the lists that it left while it slept.
    void unpark(Behaviour& behaviour);
    void destroyScene(bool evenKeptObjects);
    void loadRequestedScene();
    void arm(const std::shared_ptr<Timer>& timer, float delay);
    void advance(RunningRoutine& running);

    Clock clock;

    // The objects. The tree owns them, and their components, until they move to the graveyard.
    std::vector<SceneObject*> roots;
    std::vector<Ref<SceneObject>> doomedObjects;
    std::vector<Ref<Component>> doomedComponents;
    std::vector<std::unique_ptr<Entity>> graveyard;

    // While a scene or template is being built, its components wait for their creation call-backs.
    int buildDepth = 0;
    std::vector<Ref<Component>> unannounced;

    std::vector<Ref<Behaviour>> pendingStarts;
    std::vector<std::shared_ptr<RunningRoutine>> routines;

    int sceneIndex = -1;
    std::optional<int> requestedScene;
    std::uint64_t requestedSceneFrame = 0;

private:
    // A behaviour in a phase's list, with its size beside it, so that a walk can ask for all of it before reading any,
    // and its rank, so that keeping the list in order reads none of the behaviours.
    struct Listed {
        Behaviour* behaviour;
        std::uint32_t bytes;
        std::uint32_t rank;
    };
    struct Walk {
        std::optional<Behaviour::Phase> phase;
        std::size_t at = 0;
    };

    void runPhase(Behaviour::Phase phase, const char* name, void (Behaviour::*callback)());
    static void prefetchAhead(const std::vector<Listed>& list, std::size_t at);
    void restoreUnparked(Behaviour::Phase phase);
    void schedule(std::shared_ptr<Timer> timer);

    // The started behaviours that use each phase, in the order of their ranks. One that is asleep when its turn comes
    // leaves the list, so that the walks pass over none of the many that sleep for long, such as a pool's, and goes
    // back to its place when it wakes.
    std::array<std::vector<Listed>, Behaviour::PHASE_COUNT> phaseLists;
    // Those that have woken since their phase last ran, or behind the walk that is running it.
    std::array<std::vector<Listed>, Behaviour::PHASE_COUNT> unparked;
    Walk walk;
    // Counts the behaviours that have started. At a thousand a second it would last for over a month.
    std::uint32_t behavioursRanked = 0;
    std::vector<ScheduledTimer> timerHeap;
    std::uint64_t timersArmed = 0;
};

[[nodiscard]] World& world();

[[nodiscard]] Ref<SceneObject> findAmong(const std::vector<SceneObject*>& objects, std::string_view path);
// A type's name as it is written in the code.
[[nodiscard]] std::string readableName(const std::type_info& type);

} // namespace lw
