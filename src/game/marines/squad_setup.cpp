#include "game/marines/squad_setup.h"

#include "game/control/wave_parameters.h"
#include "game/frontend/survival_start_game_parameters.h"
#include "game/marines/squad_state.h"

namespace lw {

void ResetCountMarines::frame() {
    SurvivalStartGameParameters::countMarines = SquadState::MARINE_COUNT;
    WaveParameters::waveCountMarines = SquadState::MARINE_COUNT;
}

} // namespace lw
