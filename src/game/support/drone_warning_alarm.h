#pragma once

#include "engine/core/class_wide.h"
#include "engine/scene/behaviour.h"

namespace lw {

// Switches the alarm that sounds while the drone's battery, armour or hull is critical.
class DroneWarningAlarm : public Behaviour {
public:
    // Set in the scene: an object, other than this component's own, that sounds while it is active.
    Ref<SceneObject> droneWarningAlarmNS;

    static void on() { set(true); }
    static void off() { set(false); }
    static void set(bool sounding) {
        if (droneWarningAlarm)
            droneWarningAlarm->setActive(sounding);
    }

private:
    void start() override {
        droneWarningAlarm = droneWarningAlarmNS;
        off();
    }

    static inline Ref<SceneObject> droneWarningAlarm;
    LW_CLASS_WIDE(droneWarningAlarm);
};

} // namespace lw
