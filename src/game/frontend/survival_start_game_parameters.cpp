/*
 * Puts the launch parameters back to fixed values, so that choices from an earlier run do not
 * carry into the next. truckIsOperational is not touched and keeps its value across resets.
 */
#include "game/frontend/survival_start_game_parameters.h"

namespace lw {

void SurvivalStartGameParameters::resetStatics() {
    type = RunType::NEW_GAME;
    firstWave = 1;
    // Emptied, not set to 0, so that no head start stays distinct from one of zero credits.
    firstWaveCredits.reset();
    timeOfDay = "DAY";
    waveDuration = 5;
    startingBalance = 0;
    countMarines = 6;

    countXenos = 5;
    ratioOfArmouredXenos = 0;
    countNests = 1;
    nestStrength = "LOW";
    nestReward = 500;
    countQueensInEachNest = 0;
    queenSpawnFrequency = 30;

    podsEnabled = false;
    podReward = 500;
    countMiners = 0;
    minCountMinersToRescue = 0;
    quakeFrequency = "LOW";
    quakeSeverity = "LOW";
    droneMalfunctioning = false;
    droneMalfunctioningDuration = 1;
}

} // namespace lw
