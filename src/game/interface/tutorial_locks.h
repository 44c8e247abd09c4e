#pragma once

#include "engine/fwd.h"
#include "engine/scene/ref.h"

namespace lw {

// The tutorial's locks on input, its root and the gun that it shows off. The controller inherits them.
struct TutorialLocks {
    // Set by the scene: the tutorial's root (hidden). Like the scene's other links it points at the old scene's
    // objects until the next scene replaces it, so the reset leaves it.
    static inline Ref<SceneObject> tutorial;
    static inline bool blockAltitudeChange = false;
    static inline bool blockDroneAutonomousButtons = false;
    static inline bool blockMarineSelection = false;
    static inline bool blockObjectSelection = false;
    static inline bool blockTargetWaypointSelection = false;
    static inline Ref<SceneObject> tutorialSentryGun;

    static void reset() {
        blockAltitudeChange = blockDroneAutonomousButtons = blockMarineSelection = false;
        blockObjectSelection = blockTargetWaypointSelection = false;
    }
};

} // namespace lw
