#pragma once

#include "engine/scene/behaviour.h"

// Small components that hide, show or destroy an object after some seconds.
namespace lw {

// Hides its object after each time that it is enabled.
class TimedObjectSetInactive : public Behaviour {
public:
    float delay = 2;

private:
    void onEnable() override;
};

// Hides its object a fifth of a second after each time that it is enabled.
class DisableAfterTime : public Behaviour {
    void onEnable() override;
};

// Hides an object after the last time that the component was enabled.
class disableAfterSeconds : public Behaviour {
public:
    float timeToLive = 0;
    // The component's own object when empty.
    Ref<SceneObject> objectToDisable;

private:
    void onEnable() override;
};

// Shows an object after the component's start.
class enableAfterTimePeriod : public Behaviour {
public:
    float timeToWait = 0;
    Ref<SceneObject> objectToEnable;

private:
    void start() override;
};

} // namespace lw
