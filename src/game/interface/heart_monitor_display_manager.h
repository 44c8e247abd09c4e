#pragma once

#include "engine/core/class_wide.h"
#include "engine/scene/behaviour.h"
#include "game/marines/squad_size.h"

#include <array>

namespace lw {

class MarineScriptNew;

// The four traces of a heart monitor, of which one is shown at a time. All are set in the scene.
struct HeartMonitor {
    Ref<SceneObject> normal;
    Ref<SceneObject> raised;
    Ref<SceneObject> rapid;
    Ref<SceneObject> flatline;

    // A pulse band of 2 is raised, 3 is rapid and any other is normal.
    void show(bool isDead, int pulseRateRange) const;
};

// The console's heart monitors, one for each marine. The marines call it whenever their pulse band changes.
class HeartMonitorDisplayManager : public Behaviour {
public:
    std::array<HeartMonitor, SQUAD_SIZE> heartMonitorMarine;

    static void setHeartMonitor(const MarineScriptNew& marine);

private:
    void onCreate() override { INSTANCE = this; }

    static inline Ref<HeartMonitorDisplayManager> INSTANCE;
    LW_CLASS_WIDE(INSTANCE);
};

} // namespace lw
