/*
 * Writes the squad's size over both marine counts in every frame, so a different value set
 * elsewhere is soon replaced.
 */
#include "game/marines/squad_setup.h"

#include "game/control/wave_parameters.h"
#include "game/frontend/survival_start_game_parameters.h"
#include "game/interface/all_marine_profiles_script.h"
#include "game/marines/squad_size.h"
#include "game/marines/squad_state.h"

namespace lw {

void ResetCountMarines::frame() {
    SurvivalStartGameParameters::countMarines = SQUAD_SIZE;
    WaveParameters::waveCountMarines = SQUAD_SIZE;
}

} // namespace lw
