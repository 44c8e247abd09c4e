#pragma once

#include "game/control/sound_effects_manager.h"

namespace lw {

// The scene's sources for structures that are struck or destroyed.
class BarrierSoundEffects final : public SharedSoundEffects<BarrierSoundEffects> {};

} // namespace lw
