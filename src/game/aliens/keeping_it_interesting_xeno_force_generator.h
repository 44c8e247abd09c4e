#pragma once

#include "engine/core/class_wide.h"
#include "game/aliens/defensive_sector_monitor.h"

namespace lw {

class AlienNestScript;

// The spawn director. Every 45 s of combat it ranks the sectors, and the worse a nest's sector is defended, the faster
// that nest spawns.
class KeepingItInterestingXenoForceGenerator : public Behaviour {
public:
    // Set by the scene.
    static inline Ref<DefensiveSectorMonitor> defensiveSectorMonitor;
    LW_CLASS_WIDE(defensiveSectorMonitor);

    static void resetStatics();
    // A sector keeps the first nest that it is given.
    static void registerNestForSector(int sector, Ref<AlienNestScript> nest);
    static void registerDefensiveScoreForObject(Ref<SceneObject> structure);

private:
    void start() override;
    void prioritiseNestsInLeastDefendedSectors();
    Routine prioritiseNestsInLeastDefendedSectorsRoutine();

    static inline std::array<Ref<AlienNestScript>, DefensiveSectorMonitor::SECTOR_COUNT> sectorsToNests;
    LW_CLASS_WIDE(sectorsToNests);
};

} // namespace lw
