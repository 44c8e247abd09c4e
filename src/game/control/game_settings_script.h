#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/behaviour.h"

#include <array>
#include <map>
#include <string>
#include <vector>

namespace lw {

// The game scene's controller. Its class-wide fields are the state of the game, which every subsystem reads and
// several write; they outlive the scene, and resetStatics() prepares them for the next. Its operations are spread
// over source files by job, each in the folder of the subsystem that it serves.
class GameSettingsScript : public Behaviour {
public:
    // ---- The run, its waves and its saves (control/) ----

    static inline Ref<GameSettingsScript> INSTANCE;

    // ---- The squad: formations, voice lines and equipment (marines/) ----

    // ---- Aliens and base building (aliens/, base/) ----

    // ---- The drone, the truck and the miners (support/) ----

    // ---- Selection, panels and advice (interface/) ----

    // ---- Display settings (frontend/) ----

private:
};

} // namespace lw
