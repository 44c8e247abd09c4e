#pragma once

#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace lw {

struct RunningRoutine;
struct Timer;

// A component that acts: the engine calls it at fixed points of every frame, and it can own timers and routines.
class Behaviour : public Component {
public:
    using Action = std::function<void()>;

    // Timers run on inactive objects too and die with their component. Two of one name both run. A delay of 0 or less
    // fires at the next timer pass. `action` is a member function or anything callable.
    void after(float delay, std::string_view name, Action action);
    // Keeps its cadence, and fires at most once a frame.
    void every(float firstDelay, float period, std::string_view name, Action action);
    template <class Self>
    void after(float delay, std::string_view name, void (Self::*action)()) {
        after(delay, name, [this, action] { (static_cast<Self*>(this)->*action)(); });
    }
    template <class Self>
    void every(float firstDelay, float period, std::string_view name, void (Self::*action)()) {
        every(firstDelay, period, name, [this, action] { (static_cast<Self*>(this)->*action)(); });
    }
    void cancelTimer(std::string_view name);
    void cancelTimers();
    [[nodiscard]] bool hasTimer(std::string_view name) const;

    // Runs the first step at once and then one a frame, until the object is deactivated. Does nothing on an object
    // that is inactive.
    void startRoutine(Routine routine);
    void stopRoutines();

    // Starts that are due together run lowest first, and otherwise in the order in which they became live.
    int startOrder = 0;

    // Events. They reach the live behaviours on the object that has the trigger, the renderer or the struck collider.
    virtual void onTriggerEnter(Collider& /*other*/) {}
    virtual void onTriggerStay(Collider& /*other*/) {}
    virtual void onTriggerExit(Collider& /*other*/) {}
    virtual void onParticleHit(SceneObject& /*emitter*/) {}
    virtual void onBecameVisible() {}
    virtual void onBecameInvisible() {}
    virtual void onQuit() {}

protected:
    Behaviour() = default;

    // Once, before the first step or frame, when the behaviour is live. Its creator has filled in its fields by then.
    virtual void start() {}

private:
    friend struct World;

    enum Phase { PhysicsStep, Frame, Animate, LateFrame, PHASE_COUNT };

    // In the order in which a frame calls them. One that is not overridden asks not to be called again.
    virtual void physicsStep() { unusedPhases |= 1 << PhysicsStep; }
    virtual void frame() { unusedPhases |= 1 << Frame; }
    virtual void animate() { unusedPhases |= 1 << Animate; }
    virtual void lateFrame() { unusedPhases |= 1 << LateFrame; }

    void liveStateChanged() final;
    void releaseScheduledWork() final;

    bool started = false;
    std::uint8_t unusedPhases = 0;
    // The phases whose lists it has left because it was asleep when its turn came.
    std::uint8_t parkedPhases = 0;
    // Its place in the order in which the behaviours started, which every phase's list keeps.
    std::uint32_t rank = 0;
    std::vector<std::shared_ptr<Timer>> timers;
    std::vector<std::shared_ptr<RunningRoutine>> routines;
};

// Calls `event(behaviour)` for each live behaviour on the object, under the usual guard.
template <class Event>
void sendToBehaviours(SceneObject& object, const char* callback, Event&& event) {
    for (std::size_t i = 0; i < object.behaviours().size(); ++i) {
        Behaviour& behaviour = *object.behaviours()[i];
        if (behaviour.isLive())
            behaviour.runGuarded(callback, [&] { event(behaviour); });
    }
}

} // namespace lw
