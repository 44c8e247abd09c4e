#pragma once

#include "engine/scene/behaviour.h"

namespace lw {

// The first-run flag, kept with the system settings. A missing or damaged file reads as a first run.
class GameHasBeenRunBefore {
public:
    static inline bool gameHasBeenRunBefore = false;

    [[nodiscard]] static bool hasBeenRunBefore();
    static void saveGameHasBeenRun();
};

// Sets the first-run flag when its scene starts.
class StoreGameHasBeenRun : public Behaviour {
    void start() override;
};

} // namespace lw
