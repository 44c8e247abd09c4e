#include "game/marines/squad_setup.h"

#include "game/control/game_settings_script.h"
#include "game/frontend/survival_start_game_parameters.h"

namespace lw {

void ResetCountMarines::frame() {
    SurvivalStartGameParameters::countMarines = GameSettingsScript::MARINE_COUNT;
    GameSettingsScript::waveCountMarines = GameSettingsScript::MARINE_COUNT;
}

} // namespace lw
