#pragma once

#include "engine/core/class_wide.h"
#include "engine/scene/behaviour.h"

#include <array>

namespace lw {

// Scores how well each of the eight 45-degree sectors round the base building is defended. The scores are class-wide,
// so structures can report before the scene's monitor has started; only the ranking needs an instance.
class DefensiveSectorMonitor : public Behaviour {
public:
    static constexpr int SECTOR_COUNT = 8;
    using Sectors = std::array<int, SECTOR_COUNT>;

    // Index 0 is sector 1.
    static inline Sectors defensiveScores{};
    LW_CLASS_WIDE(defensiveScores);
    static inline Sectors defensiveScoresIncludingMarines{};
    LW_CLASS_WIDE(defensiveScoresIncludingMarines);

    DefensiveSectorMonitor() { resetDefensiveSectors(); }

    static void resetStatics() { resetDefensiveSectors(); }
    static void setBaseBuildingVector();
    // 1..8.
    [[nodiscard]] static int whichSector(Vec3 position);

    // A structure adds half its score to each neighbouring sector too, but takes it back from its own only.
    static void registerDefensiveScoreForObject(Ref<SceneObject> structure);
    static void decrementDefensiveScoreForObject(Ref<SceneObject> structure);

    // Ranks by the last scoring pass, and starts the next.
    [[nodiscard]] Sectors leastDefendedSectorsInOrder();

private:
    static void resetDefensiveSectors();
    static void incrementScore(int sector, int score);
    static void decrementScore(int sector, int score);
    Routine calculateDefensiveScoresIncludingMarinePositions();

    static inline Ref<SceneObject> baseBuilding;
    LW_CLASS_WIDE(baseBuilding);
    static inline Vec2 baseBuildingVector{};
    LW_CLASS_WIDE(baseBuildingVector);
};

} // namespace lw
