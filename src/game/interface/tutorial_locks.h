#pragma once

#include "engine/core/class_wide.h"
#include "engine/fwd.h"
#include "engine/scene/ref.h"

namespace lw {

// The tutorial's locks on input, its root and the gun that it shows off. The controller inherits them.
struct TutorialLocks {
    // Set by the scene: the tutorial's root (hidden). Like the scene's other links it points at the old scene's
    // objects until the next scene replaces it, so the reset leaves it.
    static inline Ref<SceneObject> tutorial;
    LW_CLASS_WIDE(tutorial);
    // The gun that the tutorial places outlives the reset too.
    static inline Ref<SceneObject> tutorialSentryGun;
    LW_CLASS_WIDE(tutorialSentryGun);

    // What every reset gives back: no locks.
    struct Start {
        bool blockAltitudeChange = false;
        bool blockDroneAutonomousButtons = false;
        bool blockMarineSelection = false;
        bool blockObjectSelection = false;
        bool blockTargetWaypointSelection = false;

        bool operator==(const Start&) const = default;
    };
    static Start state;
    LW_CLASS_WIDE(state);
    static constexpr bool& blockAltitudeChange = state.blockAltitudeChange;
    static constexpr bool& blockDroneAutonomousButtons = state.blockDroneAutonomousButtons;
    static constexpr bool& blockMarineSelection = state.blockMarineSelection;
    static constexpr bool& blockObjectSelection = state.blockObjectSelection;
    static constexpr bool& blockTargetWaypointSelection = state.blockTargetWaypointSelection;

    static void reset() { state = {}; }
};

inline TutorialLocks::Start TutorialLocks::state;

} // namespace lw
