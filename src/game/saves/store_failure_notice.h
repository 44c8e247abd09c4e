#pragma once

#include "engine/core/class_wide.h"
#include "engine/fwd.h"
#include "engine/scene/ref.h"

#include <functional>
#include <string_view>

namespace lw {

// How the player hears that a setting, a flag or the crew roster could not be stored, as a failed save says "Save
// failed. Nothing was overwritten.". Every screen where the player changes one has a line for it, which starts hidden
// and hides itself again after a while; a write that fails shows the running scene's line or, in a scene without
// one, the line of the next scene that has one. Whoever stores then shows what is really stored.
class StoreFailureNotice {
public:
    static constexpr const char* TEXT = "Change not stored.\nThe data folder cannot be written.";
    // How long a line stays, as long as the failed save's.
    static constexpr float SECONDS_SHOWN = 8;

    // Set by the scene, as it builds the line. Shows it at once if a failure waits for a line.
    static void shownBy(SceneObject& line);

    // Runs `write`, which stores `what`. Whether it was stored: a failure of the store is logged and shown.
    static bool tryToStore(std::string_view what, const std::function<void()>& write);

private:
    static void show();

    // The running scene's line; empty in a scene that has none.
    static inline Ref<SceneObject> line;
    LW_CLASS_WIDE(line);

    static inline bool isWaitingForALine = false;
    LW_CLASS_WIDE(isWaitingForALine);
};

} // namespace lw
