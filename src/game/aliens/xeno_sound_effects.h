#pragma once

#include "game/control/sound_effects_manager.h"

namespace lw {

// The scene's sources for aliens that are hit or dying.
class XenoSoundEffectsManagerScript final : public SharedSoundEffects<XenoSoundEffectsManagerScript> {};
// The scene's sources for aliens that attack.
class XenoHittingSoundEffectsManagerScript final : public SharedSoundEffects<XenoHittingSoundEffectsManagerScript> {};

} // namespace lw
