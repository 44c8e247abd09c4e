/*
 * Timers and routines are shared objects: the behaviour lists them for look-up and cancelling, and
 * the world is handed the same ones to run. Cancelling sets isOver on the shared object, and
 * finished entries stay in the behaviour's list until the next one is added or the list is
 * cleared.
 */
#include "engine/scene/behaviour.h"

#include "engine/scene/world.h"

namespace lw {

void Behaviour::after(float delay, std::string_view name, Action action) {
    // A period of 0 marks a timer that does not repeat.
    every(delay, 0, name, std::move(action));
}

void Behaviour::every(float firstDelay, float period, std::string_view name, Action action) {
    if (isDestroyed())
        return;
    std::erase_if(timers, [](const auto& timer) { return timer->isOver; });
    timers.push_back(std::make_shared<Timer>(Timer{this, std::string(name), std::move(action), period}));
    world().arm(timers.back(), firstDelay);
}

void Behaviour::cancelTimer(std::string_view name) {
    for (const auto& timer : timers)
        if (timer->name == name)
            timer->isOver = true;
}

void Behaviour::cancelTimers() {
    for (const auto& timer : timers)
        timer->isOver = true;
    timers.clear();
}

bool Behaviour::hasTimer(std::string_view name) const {
    return std::ranges::any_of(timers, [&](const auto& timer) { return !timer->isOver && timer->name == name; });
}

void Behaviour::startRoutine(Routine routine) {
    if (isDestroyed() || !object().isActive())
        return;
    std::erase_if(routines, [](const auto& running) { return running->isOver; });
    const auto running = std::make_shared<RunningRoutine>(RunningRoutine{this, std::move(routine)});
    // Both lists get the routine before its first step runs, so that step can already call
    // stopRoutines. The local pointer keeps it alive if that clears the list.
    routines.push_back(running);
    world().routines.push_back(running);
    world().advance(*running);
}

void Behaviour::stopRoutines() {
    for (const auto& running : routines)
        running->isOver = true;
    routines.clear();
}

void Behaviour::liveStateChanged() {
    if (isLive() && !started)
        world().pendingStarts.emplace_back(this);
    else if (isLive() && parkedPhases != 0)
        world().unpark(*this);
}

void Behaviour::releaseScheduledWork() {
    cancelTimers();
    stopRoutines();
}

} // namespace lw
