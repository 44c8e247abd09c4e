/*
 * Gives the game static calls for the commander's spoken lines. Each hands a member pointer to
 * play(), which reads the clip from the registered controller and drops the line if there is none
 * or the last one still runs.
 */
#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/core/class_wide.h"
#include "engine/scene/behaviour.h"

namespace lw {

// The base commander's lines about miners, salvage and repair. A line that comes while he is speaking is dropped.
// The scene sets the source and the clips.
class BaseCommanderDialogController : public Behaviour {
public:
    Ref<AudioSource> audioSource;
    AudioClip audioClipEngineerIsCommencingSalvage;
    AudioClip audioClipEngineerIsCommencingRepair;
    AudioClip audioClipMinerDown;
    AudioClip audioClipMinerSafelyOnboard;
    AudioClip audioClipMinerSecuredForVehicleRepair;
    AudioClip audioClipMinersLocated;
    AudioClip audioClipSalvageComplete;
    AudioClip audioClipWrongTruck;
    AudioClip audioClipRepairComplete;

    // A pointer to member can be formed without a controller, so callers need not test for one.
    static void playEngineerIsCommencingSalvage() { play(&Self::audioClipEngineerIsCommencingSalvage); }
    static void playEngineerIsCommencingRepair() { play(&Self::audioClipEngineerIsCommencingRepair); }
    static void playMinerDown() { play(&Self::audioClipMinerDown); }
    static void playMinerSafelyOnboard() { play(&Self::audioClipMinerSafelyOnboard); }
    static void playMinerSecuredForVehicleRepair() { play(&Self::audioClipMinerSecuredForVehicleRepair); }
    static void playMinersLocated() { play(&Self::audioClipMinersLocated); }
    static void playSalvageComplete() { play(&Self::audioClipSalvageComplete); }
    static void playWrongTruck() { play(&Self::audioClipWrongTruck); }
    static void playRepairComplete() { play(&Self::audioClipRepairComplete); }

private:
    using Self = BaseCommanderDialogController;

    // From here on the static calls reach this controller; one that starts later takes its place.
    void start() override { INSTANCE = this; }
    static void play(AudioClip Self::*line);

    static inline Ref<Self> INSTANCE;
    LW_CLASS_WIDE(INSTANCE);
    // The time up to which new lines are dropped, on the clock of Time::now(). Being static, it is
    // kept when another controller takes over.
    static inline float timeNextPlaySound = 0;
    LW_CLASS_WIDE(timeNextPlaySound);
};

} // namespace lw
