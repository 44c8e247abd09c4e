#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/fwd.h"
#include "engine/scene/ref.h"

namespace lw {

class WaveCompleteScreenScript;
class WaveFailedScreenScript;

// The objects and sounds of the game scene that the end of a wave uses, set by content when it builds the scene. Like
// the scene's other links, they point at the old scene's objects until the next scene replaces them, so nothing resets
// them. The controller inherits them.
struct WaveEndLinks {
    // The overlay of a breach, the two end windows' canvases and windows, and the bonus row of the wave-complete
    // window.
    static inline Ref<SceneObject> bloodSplatterObject;
    static inline Ref<SceneObject> waveCompleteWindow, waveFailedWindow;
    static inline Ref<WaveCompleteScreenScript> waveCompleteScreen;
    static inline Ref<WaveFailedScreenScript> waveFailedScreen;
    static inline Ref<SceneObject> waveCompleteEarlyCompletionHeading;
    static inline Ref<SceneObject> waveCompleteEarlyCompletionField;
    // The pod's announcement and the four calls of a breach.
    static inline AudioClip audioPodInbound;
    static inline AudioClip audioDoorsBreached;
    static inline AudioClip audioTheyreInsideTheBuilding;
    static inline AudioClip audioTheyveFoundMe;
    static inline AudioClip audioHorribleDeath;

    // wave_end.cpp.
    static void hideBloodSplatter();
};

} // namespace lw
