#include "game/control/game_settings_script.h"
