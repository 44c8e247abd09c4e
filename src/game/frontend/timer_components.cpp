/*
 * Starts a named timer when a component is enabled or started, and hides or shows an object when
 * it runs out.
 */
#include "game/frontend/timer_components.h"

namespace lw {

void TimedObjectSetInactive::onEnable() {
    after(delay, "setInactive", [this] { object().hide(); });
}

void DisableAfterTime::onEnable() {
    after(0.2f, "disable", [this] { object().hide(); });
}

void disableAfterSeconds::onEnable() {
    // Enabling again restarts the wait: with timeToLive at 5, enabling at 0 and again at 3 seconds
    // hides the object at 8, not 5.
    cancelTimer("makeInactive");
    // The target is picked when the timer fires, not when it is set.
    after(timeToLive, "makeInactive", [this] { (objectToDisable ? *objectToDisable : object()).hide(); });
}

void enableAfterTimePeriod::start() {
    after(timeToWait, "doIt", [this] { objectToEnable->show(); });
}

} // namespace lw
