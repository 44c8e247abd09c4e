#pragma once

#include "engine/core/class_wide.h"
#include "engine/scene/behaviour.h"

#include <vector>

namespace lw {

// On every power source: the base building and the substations.
class PowerSupplyScript : public Behaviour {
public:
    // Set by the template: the radius of supply on the ground plane, and the ring that shows it, which starts hidden.
    float powerRange = 120;
    Ref<SceneObject> powerRangeSphere;

    void showRangeSphere() { powerRangeSphere->show(); }
    void hideRangeSphere() { powerRangeSphere->hide(); }
};

// Registers a power source that stands in the scene from the start.
class RegisterPowerSupply : public Behaviour {
private:
    void start() override;
};

// The scene's power sources. The base building always supplies power; a substation only while it works itself.
class InVicinityOfPowerSourceScript {
public:
    static inline std::vector<Ref<SceneObject>> listPowerSources;
    LW_CLASS_WIDE(listPowerSources);

    static void resetStatics() { listPowerSources.clear(); }
    static void registerPowerSource(Ref<SceneObject> source);
    static void unregisterPowerSource(Ref<SceneObject> source);

    [[nodiscard]] static bool isObjectInVicinityOfPowerSource(const SceneObject& consumer);
    static void showPowerDistributionSpheres(const SceneObject& consumer);
    static void hidePowerDistributionSpheres();
};

} // namespace lw
