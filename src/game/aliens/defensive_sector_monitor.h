#pragma once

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
    static inline Sectors defensiveScoresIncludingMarines{};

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

    // The tests put this class's class-wide fields back as the program starts them.
    friend struct ProgramStart;

    static inline Ref<SceneObject> baseBuilding;
    static inline Vec2 baseBuildingVector{};
};

} // namespace lw
