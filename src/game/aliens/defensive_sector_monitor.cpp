/*
 * Keeps a defence score for each sector round the base and ranks the sectors, weakest first.
 * Structures change defensiveScores when they register or leave. A ranking reads the second table,
 * then starts a routine that rebuilds it over the next frames from the structures' scores plus the
 * living marines, so the marines' moves show up in a later ranking.
 */
#include "game/aliens/defensive_sector_monitor.h"

#include "engine/scene/scene.h"
#include "game/base/object_placement_script.h"
#include "game/control/scene_links.h"
#include "game/marines/marine_script_new.h"
#include "game/marines/squad_state.h"

#include <numeric>

namespace lw {

namespace {

constexpr float SECTOR_ANGLE = 45;
constexpr int MARINE_SCORE = 15;
// One marine in grenade mode weighs as much as four others.
constexpr int GRENADIER_SCORE = 60;

int objectsDefensiveScore(const SceneObject& structure) {
    const Ref<ObjectPlacementScript> placement = structure.get<ObjectPlacementScript>();
    return placement ? placement->defensiveScore : 0;
}

} // namespace

void DefensiveSectorMonitor::resetDefensiveSectors() {
    defensiveScores = {};
    defensiveScoresIncludingMarines = {};
}

void DefensiveSectorMonitor::setBaseBuildingVector() {
    // The position is read once and kept for as long as the building's reference holds, so a later
    // move would not be noticed.
    if (baseBuilding)
        return;
    baseBuilding = SceneLinks::mainBaseBuilding;
    if (baseBuilding)
        baseBuildingVector = {baseBuilding->position().x, baseBuilding->position().z};
}

// By the direction from the point to the base, from +x towards +z. A boundary belongs to the sector before it.
int DefensiveSectorMonitor::whichSector(Vec3 position) {
    setBaseBuildingVector();
    const Vec2 difference = baseBuildingVector - Vec2(position.x, position.z);
    // An angle of 60 gives 60 / 45 = 1.33, rounded up to sector 2, while exactly 45 gives sector
    // 1.
    const float angle = wrapAngle(degrees(std::atan2(difference.y, difference.x)));
    // A point with no direction from the base, the base itself or one that is not a number, is on the boundary.
    return angle > 0 ? int(std::ceil(angle / SECTOR_ANGLE)) : SECTOR_COUNT;
}

void DefensiveSectorMonitor::registerDefensiveScoreForObject(Ref<SceneObject> structure) {
    if (structure)
        incrementScore(whichSector(structure->position()), objectsDefensiveScore(*structure));
}

void DefensiveSectorMonitor::decrementDefensiveScoreForObject(Ref<SceneObject> structure) {
    // Sector and score are worked out afresh, so both the position and defensiveScore must be what
    // they were at registration.
    if (structure)
        decrementScore(whichSector(structure->position()), objectsDefensiveScore(*structure));
}

void DefensiveSectorMonitor::incrementScore(int sector, int score) {
    const int index = sector - 1;
    defensiveScores[index] += score;
    // Half is a whole-number division, and the ring closes: a score of 15 in sector 1 adds 15
    // there and 7 each to sectors 2 and 8.
    defensiveScores[(index + 1) % SECTOR_COUNT] += score / 2;
    defensiveScores[(index + SECTOR_COUNT - 1) % SECTOR_COUNT] += score / 2;
}

void DefensiveSectorMonitor::decrementScore(int sector, int score) {
    int& total = defensiveScores[sector - 1];
    // Stops at zero: taking 20 from a total of 10 leaves 0.
    total = std::max(total - score, 0);
}

DefensiveSectorMonitor::Sectors DefensiveSectorMonitor::leastDefendedSectorsInOrder() {
    Sectors ranking;
    std::iota(ranking.begin(), ranking.end(), 1);
    // Ties keep the lower sector number first, so a table of zeros ranks as 1 to 8.
    std::ranges::stable_sort(ranking, {}, [](int sector) { return defensiveScoresIncludingMarines[sector - 1]; });
    startRoutine(calculateDefensiveScoresIncludingMarinePositions());
    return ranking;
}

Routine DefensiveSectorMonitor::calculateDefensiveScoresIncludingMarinePositions() {
    co_await nextFrame();
    defensiveScoresIncludingMarines = defensiveScores;
    for (const Ref<MarineScriptNew>& marine : SquadState::marineScripts) {
        // One marine is added in each frame, so a ranking made during the pass sees only part of
        // them. The marine is tested after the wait because it may have died meanwhile.
        co_await nextFrame();
        if (marine && !marine->isDead)
            defensiveScoresIncludingMarines[whichSector(marine->position()) - 1] +=
                marine->firingGrenadesMode ? GRENADIER_SCORE : MARINE_SCORE;
    }
}

} // namespace lw
