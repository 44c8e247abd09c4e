#pragma once

#include "engine/core/class_wide.h"
#include "engine/scene/behaviour.h"

namespace lw {

// Lets anybody ask for one of the squad's spoken lines, which is heard at most once in ten seconds. The game scene
// has one of each kind, on an object that stays active.
template <class Line>
class VoiceLineSwitch : public Behaviour {
public:
    // Set by the scene: another object, which speaks when it is activated and then hides itself (see SpokenLine).
    static inline Ref<SceneObject> lineObject;
    LW_CLASS_WIDE(lineObject);

    static void on() {
        if (!lineObject || lineObject->isActiveSelf() || Time::now() <= lastOn + QUIET_TIME)
            return;
        lineObject->show();
        lastOn = Time::now();
    }
    static void off() {
        if (lineObject)
            lineObject->hide();
    }

private:
    static constexpr float QUIET_TIME = 10;

    void start() override { off(); }

    static inline float lastOn = 0;
    LW_CLASS_WIDE(lastOn);
};

class Affirmative final : public VoiceLineSwitch<Affirmative> {};
class YesSir final : public VoiceLineSwitch<YesSir> {};
class WeAreReadyLetsDoThis final : public VoiceLineSwitch<WeAreReadyLetsDoThis> {};
class ShortControlledBursts final : public VoiceLineSwitch<ShortControlledBursts> {};

// Plays the clip of its object's audio source whenever the object is activated, then hides the object. The object
// starts inactive, and has the audio source ahead of this component.
class SpokenLine final : public Behaviour {
    void onEnable() override;
};

// Remembers, for one load of the game scene, that the aliens' approach and their retreat have been remarked on.
class MarineDialogController {
public:
    // What every reset gives back.
    struct Start {
        bool hasPlayedApproachingFX = false;
        bool hasPlayedRetreatingFX = false;

        bool operator==(const Start&) const = default;
    };
    static Start statics;
    LW_CLASS_WIDE(statics);
    static constexpr bool& hasPlayedApproachingFX = statics.hasPlayedApproachingFX;
    static constexpr bool& hasPlayedRetreatingFX = statics.hasPlayedRetreatingFX;

    static void playRandomAliensApproachingSound() { hasPlayedApproachingFX = true; }
    static void playRandomWaveSuccessSound() { hasPlayedRetreatingFX = true; }
    static void resetStatics() { statics = {}; }
};

inline MarineDialogController::Start MarineDialogController::statics;

} // namespace lw
