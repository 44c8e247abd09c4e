/*
 * Prepares the screen shown before play: it hands the crew's names and serial numbers to the
 * typewriters, then turns the run type into a count of finished waves. That count places the ship
 * and picks the status text. A run type with no count leaves both as the scene set them. Leaving
 * the screen is a separate call into the scene selector.
 */
#include "game/frontend/intitialising_screen.h"

#include "engine/ui/text.h"
#include "game/control/level_start_state_script.h"
#include "game/control/wave_table.h"
#include "game/frontend/scene_selector_script.h"
#include "game/frontend/survival_start_game_parameters.h"
#include "game/interface/typewriter.h"
#include "game/saves/unique_save_manager.h"

#include <fmt/format.h>

namespace lw {
namespace {

constexpr int HOURS_PER_WAVE = 17;

// Nothing for a run that is not a campaign.
std::optional<int> finishedWaves(std::string_view runType) {
    if (runType == RunType::NEW_GAME)
        return 0;
    // Slots count from 1, the array from 0.
    for (int slot = 1; slot <= UniqueSaveManager::SLOT_COUNT; ++slot)
        if (runType == RunType::SLOT[slot - 1])
            return UniqueSaveManager::getGameSlotMetadata(slot).waveNumber;
    if (runType == RunType::NEXT_WAVE)
        return UniqueSaveManager::getRetryWaveMetadata().waveNumber;
    // The stored wave is to be played again, so it does not count as finished: 5 gives 4, and 0
    // stays 0.
    if (runType == RunType::RETRY_WAVE)
        return std::max(UniqueSaveManager::getRetryWaveMetadata().waveNumber - 1, 0);
    return std::nullopt;
}

std::string rescueStatus(int finishedWaves) {
    switch (finishedWaves) {
    case 0:
        return "Rescue team dispatched from Endurance Station.\nEstimated journey time is 500 hours.";
    case 28:
        return "Breaking procedures initiated.\nPlanetfall in 17 hours.";
    case 29:
        return "Planetfall achieved.\n Dropships launch imminent.";
    default:
        // Ten waves short of LAST_WAVE reads 170 hours; past it the hours stay at 0.
        return fmt::format("En-route.\nPlanetfall in {} hours.",
                           HOURS_PER_WAVE * std::max(WaveTable::LAST_WAVE - finishedWaves, 0));
    }
}

} // namespace

void intitialisingScreen::start() {
    listCrew();
    starChart->setActive(SurvivalStartGameParameters::type != RunType::SANDBOX);
    if (const std::optional<int> waves = finishedWaves(SurvivalStartGameParameters::type)) {
        // The ship stops at LAST_WAVE, while the text gets the full count. Ten finished waves put
        // it at x = 2.7 * 10 - 43 = -16.
        rescueTeamShipIcon->setLocalPosition({shipX(std::min(*waves, WaveTable::LAST_WAVE)), SHIP_Y, 0});
        displayRescueTeamStatusMessage(*waves);
    }
}

void intitialisingScreen::listCrew() {
    using Crew = LevelStartStateScript;
    // Has to run first: it sets the class-wide lists that are copied below.
    Crew::setDefaultTeamMemberValues();
    vidiPrintForCrewMemberNames->textSegments.assign(Crew::defaultSurnameMarine.begin(),
                                                     Crew::defaultSurnameMarine.end());
    vidiPrintForCrewMemberSerialNumbers->textSegments.assign(Crew::defaultSerialNumberMarine.begin(),
                                                             Crew::defaultSerialNumberMarine.end());
    vidiPrintForPairedMessages->textSegments.assign(Crew::defaultSurnameMarine.size(), "PAIRED");
}

void intitialisingScreen::aaa() {
    sceneSelector->startGame();
}

void intitialisingScreen::displayRescueTeamStatusMessage(int waveNumber) {
    rescueTeamStatus->setText(rescueStatus(waveNumber));
}

} // namespace lw
