/*
 * Runs what a frame is made of: first starts, the call-backs of each phase, timers and routines,
 * and the freeing of what was destroyed. A started behaviour gets a rank and a place in the phase
 * lists; walks drop the sleepers and unpark puts them back by rank. Call-backs may change the
 * world under a walk, so queues are swapped out first or walked by index, and the dead wait in the
 * graveyard until collectTheDead.
 */
#include "engine/scene/world.h"

#include "engine/core/prefetch.h"
#include "engine/scene/entity_memory.h"

#include <cxxabi.h>

#include <cstdlib>

namespace lw {
namespace {

// Delays are floats, so a timer due exactly on a frame may lie a hair beyond it.
constexpr double DUE_TOLERANCE = 1e-5;

// The standard heap keeps its greatest element in front, so comparing by later brings the earliest
// timer there. Of two due at 101, the one armed first fires first.
bool firesLater(const ScheduledTimer& a, const ScheduledTimer& b) {
    return std::pair(a.due, a.armingOrder) > std::pair(b.due, b.armingOrder);
}

} // namespace

World& world() {
    // Never destroyed: objects may be alive when the program ends, and their call-backs must not run that late.
    static World& instance = *new World;
    return instance;
}

void World::runPendingStarts() {
    while (!pendingStarts.empty()) {
        // Behaviours queued by these starts go into the emptied member and get a round of their
        // own, so startOrder ranks only within a round.
        std::vector<Ref<Behaviour>> batch = std::exchange(pendingStarts, {});
        std::erase(batch, nullptr);
        std::ranges::stable_sort(batch, {}, [](const Ref<Behaviour>& behaviour) { return behaviour->startOrder; });
        for (const Ref<Behaviour>& pending : batch) {
            Behaviour* behaviour = pending.get();
            // A start earlier in the batch may have destroyed this one or put it to sleep, and one
            // that is queued twice must start once.
            if (!behaviour || behaviour->started || !behaviour->isLive())
                continue;
            behaviour->started = true;
            // Ranks only grow, so appending keeps the phase lists sorted, which the search in
            // unpark and the merge in restoreUnparked rely on.
            behaviour->rank = ++behavioursRanked;
            for (auto& list : phaseLists)
                list.push_back({behaviour, behaviour->exactSize, behaviour->rank});
            behaviour->runGuarded("start", [behaviour] { behaviour->start(); });
        }
    }
}

void World::runPhase(Behaviour::Phase phase, const char* name, void (Behaviour::*callback)()) {
    runPendingStarts();
    restoreUnparked(phase);
    std::vector<Listed>& list = phaseLists[phase];
    walk.phase = phase;
    std::size_t kept = 0;
    // The size is read anew at each step, since a call-back may insert into the list through
    // unpark. As kept never passes i, no entry still to come is overwritten.
    for (std::size_t i = 0; i < list.size(); ++i) {
        walk.at = i;
        prefetchAhead(list, i);
        Behaviour* behaviour = list[i].behaviour;
        if (!behaviour->isLive()) {
            behaviour->parkedPhases |= 1 << phase;
            continue;
        }
        behaviour->runGuarded(name, [=] { (behaviour->*callback)(); });
        if (!(behaviour->unusedPhases & 1 << phase))
            list[kept++] = list[i];
    }
    list.resize(kept);
    walk = {};
}

// One that wakes ahead of the walk through its phase is called in this pass, as it would have been had it stayed.
void World::unpark(Behaviour& behaviour) {
    const auto byRank = [](std::uint32_t rank, const Listed& listed) { return rank < listed.rank; };
    for (int phase = 0; phase < Behaviour::PHASE_COUNT; ++phase) {
        if (!(behaviour.parkedPhases & 1 << phase))
            continue;
        const Listed listed{&behaviour, behaviour.exactSize, behaviour.rank};
        std::vector<Listed>& list = phaseLists[phase];
        // With ranks 2, 5 and 9 and the walk at 5, a waking 7 goes in before 9 and runs in this
        // pass. A waking 3 is behind the walk, so it waits in unparked until the phase next runs.
        if (walk.phase == phase && behaviour.rank > list[walk.at].rank)
            list.insert(std::upper_bound(list.begin() + std::ptrdiff_t(walk.at) + 1, list.end(), listed.rank, byRank),
                        listed);
        else
            unparked[phase].push_back(listed);
    }
    behaviour.parkedPhases = 0;
}

void World::restoreUnparked(Behaviour::Phase phase) {
    std::vector<Listed>& waiting = unparked[phase];
    if (waiting.empty())
        return;
    std::ranges::sort(waiting, {}, &Listed::rank);
    std::vector<Listed>& list = phaseLists[phase];
    const std::size_t middle = list.size();
    list.insert(list.end(), waiting.begin(), waiting.end());
    std::ranges::inplace_merge(list, list.begin() + std::ptrdiff_t(middle), {}, &Listed::rank);
    waiting.clear();
}

// Most call-backs look through their own fields at their object.
void World::prefetchAhead(const std::vector<Listed>& list, std::size_t at) {
    // The later stages read through what the earlier ones asked for: the behaviour leads to its
    // object, and the object to its parent and list of children. The distances have to shrink in
    // this order for that to help.
    if (at + PREFETCH_FAR < list.size())
        prefetch(list[at + PREFETCH_FAR].behaviour, list[at + PREFETCH_FAR].bytes);
    if (at + PREFETCH_NEAR < list.size())
        list[at + PREFETCH_NEAR].behaviour->object().prefetchPlacement();
    if (at + PREFETCH_CLOSE < list.size())
        list[at + PREFETCH_CLOSE].behaviour->object().prefetchRelatives();
    if (at + PREFETCH_NEXT < list.size())
        list[at + PREFETCH_NEXT].behaviour->object().prefetchFreshChildren();
}

void World::runPhysicsStepCallbacks() {
    runPhase(Behaviour::PhysicsStep, "physicsStep", &Behaviour::physicsStep);
}

void World::runFrameCallbacks() {
    runPhase(Behaviour::Frame, "frame", &Behaviour::frame);
}

void World::runAnimationCallbacks() {
    runPhase(Behaviour::Animate, "animate", &Behaviour::animate);
}

void World::runLateCallbacks() {
    runPhase(Behaviour::LateFrame, "lateFrame", &Behaviour::lateFrame);
}

void World::arm(const std::shared_ptr<Timer>& timer, float delay) {
    timer->due = clock.now + std::max(delay, 0.0f);
    timer->armingOrder = ++timersArmed;
    schedule(timer);
}

void World::schedule(std::shared_ptr<Timer> timer) {
    // Braces evaluate from left to right, so the due time and order are read before the pointer is
    // moved away.
    timerHeap.push_back({timer->due, timer->armingOrder, std::move(timer)});
    std::ranges::push_heap(timerHeap, firesLater);
}

void World::runTimers() {
    runPendingStarts();
    // Taken out first, so that a timer armed during this pass waits for the next.
    std::vector<std::shared_ptr<Timer>> due;
    while (!timerHeap.empty() && timerHeap.front().due <= clock.now + DUE_TOLERANCE) {
        std::ranges::pop_heap(timerHeap, firesLater);
        due.push_back(std::move(timerHeap.back().timer));
        timerHeap.pop_back();
    }
    // Actions see the timers' own frame time instead of the frame's, which is put back after the
    // last of them.
    const float realFrameTime = std::exchange(clock.frameTime, Time::TIMER_FRAME_TIME);
    for (const auto& timer : due) {
        // An earlier action in this pass may have ended it.
        if (timer->isOver)
            continue;
        if (timer->period > 0) {
            // Missed beats are skipped, not made up. With period 0.5, due 100.5 and now 101.7, two
            // were missed, and the next is due at 100.5 + 3 * 0.5 = 102. Stepping from due rather
            // than from now keeps the cadence from drifting.
            const double missedBeats = std::floor((clock.now + DUE_TOLERANCE - timer->due) / timer->period);
            timer->due += (missedBeats + 1) * timer->period;
            schedule(timer);
        } else {
            timer->isOver = true;
        }
        timer->owner->runGuarded(timer->name.c_str(), timer->action);
    }
    clock.frameTime = realFrameTime;
}

void World::advance(RunningRoutine& running) {
    // Set before the routine resumes, so that one advanced from outside runRoutines is not resumed
    // again when the walk reaches it in the same frame.
    running.lastFrame = clock.frames;
    running.owner->runGuarded("routine", [&] { running.routine.resume(); });
    if (running.routine.isFinished())
        running.isOver = true;
    else
        running.due = clock.now + running.routine.secondsToWait();
}

void World::runRoutines() {
    runPendingStarts();
    for (std::size_t i = 0; i < routines.size(); ++i) {
        // The vector may grow while a routine runs, but the routine stays where it is behind its
        // pointer. Finished ones are erased only after the walk.
        RunningRoutine& running = *routines[i];
        if (!running.isOver && running.lastFrame != clock.frames && running.due <= clock.now + DUE_TOLERANCE)
            advance(running);
    }
    std::erase_if(routines, [](const auto& running) { return running->isOver; });
}

void World::collectTheDead() {
    // Destroying may doom more, so this goes round until both queues stay empty.
    while (!doomedObjects.empty() || !doomedComponents.empty()) {
        for (const Ref<Component>& component : std::exchange(doomedComponents, {}))
            if (component)
                component->removeNow();
        for (const Ref<SceneObject>& object : std::exchange(doomedObjects, {}))
            if (object)
                object->destroyNow();
    }
    if (graveyard.empty())
        return;
    // These lists hold plain pointers, and isDestroyed reads through them, so they are purged
    // before the graveyard frees the memory.
    for (auto& lists : {&phaseLists, &unparked})
        for (auto& list : *lists)
            std::erase_if(list, [](const Listed& listed) { return listed.behaviour->isDestroyed(); });
    graveyard.clear();
}

void World::announceNewComponents() {
    for (const Ref<Component>& component : std::exchange(unannounced, {}))
        if (component)
            component->refreshLiveState();
}

void World::destroyScene(bool evenKeptObjects) {
    const auto mustGo = [=](const SceneObject* root) { return evenKeptObjects || !root->kept; };
    // A last call-back may itself create objects.
    while (std::ranges::any_of(roots, mustGo)) {
        for (SceneObject* root : roots)
            if (mustGo(root))
                root->destroy();
        collectTheDead();
    }
    std::erase_if(timerHeap, [](const ScheduledTimer& scheduled) { return scheduled.timer->isOver; });
    // Erasing from the middle breaks the heap's order.
    std::ranges::make_heap(timerHeap, firesLater);
    EntityMemory::beginScene();
}

// When the rest of the path fails below one object, the search goes on to the next of the same
// name: with two called "Tank", "Tank/Gun" finds the second's gun if the first has none.
Ref<SceneObject> findAmong(const std::vector<SceneObject*>& objects, std::string_view path) {
    const std::size_t slash = path.find('/');
    for (SceneObject* object : objects) {
        if (object->name() != ObjectName(path.substr(0, slash)))
            continue;
        if (slash == std::string_view::npos)
            return object;
        if (const Ref<SceneObject> found = findAmong(object->children(), path.substr(slash + 1)))
            return found;
    }
    return {};
}

std::string readableName(const std::type_info& type) {
    // The demangler returns memory from malloc, or null on failure, in which case the raw name
    // serves.
    const std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           std::free);
    std::string name = demangled ? demangled.get() : type.name();
    for (std::size_t at; (at = name.find("lw::")) != std::string::npos;)
        name.erase(at, 4);
    return name;
}

} // namespace lw
