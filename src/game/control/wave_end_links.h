#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/core/class_wide.h"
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
    LW_CLASS_WIDE(bloodSplatterObject);
    static inline Ref<SceneObject> waveCompleteWindow, waveFailedWindow;
    LW_CLASS_WIDE(waveCompleteWindow);
    LW_CLASS_WIDE(waveFailedWindow);
    static inline Ref<WaveCompleteScreenScript> waveCompleteScreen;
    LW_CLASS_WIDE(waveCompleteScreen);
    static inline Ref<WaveFailedScreenScript> waveFailedScreen;
    LW_CLASS_WIDE(waveFailedScreen);
    static inline Ref<SceneObject> waveCompleteEarlyCompletionHeading;
    LW_CLASS_WIDE(waveCompleteEarlyCompletionHeading);
    static inline Ref<SceneObject> waveCompleteEarlyCompletionField;
    LW_CLASS_WIDE(waveCompleteEarlyCompletionField);
    // The pod's announcement and the four calls of a breach.
    static inline AudioClip audioPodInbound;
    LW_CLASS_WIDE(audioPodInbound);
    static inline AudioClip audioDoorsBreached;
    LW_CLASS_WIDE(audioDoorsBreached);
    static inline AudioClip audioTheyreInsideTheBuilding;
    LW_CLASS_WIDE(audioTheyreInsideTheBuilding);
    static inline AudioClip audioTheyveFoundMe;
    LW_CLASS_WIDE(audioTheyveFoundMe);
    static inline AudioClip audioHorribleDeath;
    LW_CLASS_WIDE(audioHorribleDeath);

    // wave_end.cpp.
    static void hideBloodSplatter();
};

} // namespace lw
