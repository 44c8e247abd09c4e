#pragma once

#include "engine/core/class_wide.h"
#include "engine/scene/behaviour.h"

namespace lw {

// The first-run flag, kept with the system settings. A missing or damaged file reads as a first run.
class GameHasBeenRunBefore {
public:
    static inline bool gameHasBeenRunBefore = false;
    LW_CLASS_WIDE(gameHasBeenRunBefore);

    [[nodiscard]] static bool hasBeenRunBefore();
    static void saveGameHasBeenRun();
};

// Sets the first-run flag when its scene starts.
class StoreGameHasBeenRun : public Behaviour {
    void start() override;
};

} // namespace lw
