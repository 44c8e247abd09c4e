#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/behaviour.h"

#include <array>
#include <string>
#include <vector>

namespace lw {

// The console's controller: its pages and read-outs, the shop with its buy-and-place flow, and the steps between two
// waves. Its operations are spread over source files by job, each in the folder of the subsystem that it serves.
class MenuOptionsControllerScript : public Behaviour {
public:
    // ---- Pages and read-outs (interface/) ----

    // ---- The shop and placement (base/) ----

    // ---- Between waves: countdown, saving and reloading (control/) ----

    // ---- The drone and the truck (support/) ----

private:
};

} // namespace lw
