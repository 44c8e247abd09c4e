/*
 * Creates a mission's nests and chooses which of them are visible in a wave. initializeNests has
 * to run before activateNestsForWave, which dereferences every entry of alienNest. Sites are tied
 * to nests by index, so the order of NEST_SITES decides each nest's number, sector and bounty.
 */
#include "engine/core/random.h"
#include "engine/scene/scene.h"
#include "game/aliens/alien_nest_script.h"
#include "game/aliens/defensive_sector_monitor.h"
#include "game/aliens/keeping_it_interesting_xeno_force_generator.h"
#include "game/control/level_start_state_script.h"
#include "game/saves/save_record.h"

namespace lw {
namespace {

struct NestSite {
    Vec3 position;
    int bounty;
    int sector;
};

constexpr NestSite NEST_SITES[LevelStartStateScript::NEST_COUNT] = {
    {{757, -22.8f, 1540}, 1000, 6}, {{1174, -18.3f, 1053}, 1200, 5},  {{1084, -17.4f, 579}, 1400, 4},
    {{772, -22.9f, 171}, 1600, 3},  {{230, -22.9123f, 232}, 1800, 2}, {{-50, -23.1f, 633}, 2000, 1},
    {{-85, -24.3f, 963}, 2200, 8},  {{251, -24.5f, 1411}, 2400, 7},
};

void showNestBetween(int firstNumber, int lastNumber) {
    LevelStartStateScript::alienNest[Random::play().rangeInt(firstNumber - 1, lastNumber)]->show();
}

} // namespace

void LevelStartStateScript::initializeNests() {
    for (int i = 0; i < NEST_COUNT; ++i) {
        const NestSite& site = NEST_SITES[i];
        SceneObject& record = createRecordObject("alienNestDefinition");
        alienNest[i] = Scene::instantiate("alienNest", site.position);
        AlienNestScript& nest = *alienNest[i]->get<AlienNestScript>();
        // Binding comes before the assignments below, so that the site's values have the last word
        // over the record's.
        nest.setValuesFromFlyWeight(record);
        nest.nestNumber = i + 1;
        nest.sectorNumber = site.sector;
        nest.bountyValueCredits = site.bounty;
        // Binding moved it to the new record's position.
        nest.object().setPosition(site.position);
    }
}

void LevelStartStateScript::activateNestsForWave(int nestCount) {
    DefensiveSectorMonitor::setBaseBuildingVector();
    // All nests are hidden first, so those shown for an earlier wave do not carry over. Each is
    // registered for its sector even if it stays hidden.
    for (const Ref<SceneObject>& nestObject : alienNest) {
        const Ref<AlienNestScript> nest = nestObject->hide().get<AlienNestScript>();
        KeepingItInterestingXenoForceGenerator::registerNestForSector(nest->sectorNumber, nest);
    }

    // Two nests are drawn from separate halves, 1 to 4 and 5 to 8, so they cannot coincide. From
    // three on the choice is fixed: a count of 3 shows nests 1, 2 and 3, in sectors 6, 5 and 4.
    if (nestCount == 1) {
        showNestBetween(1, NEST_COUNT);
    } else if (nestCount == 2) {
        showNestBetween(1, 4);
        showNestBetween(5, NEST_COUNT);
    } else if (nestCount <= NEST_COUNT) {
        for (int i = 0; i < nestCount; ++i)
            alienNest[i]->show();
    }
}

void LevelStartStateScript::destroyNests() {
    for (const Ref<SceneObject>& nest : alienNest)
        if (nest)
            nest->destroy();
}

} // namespace lw
