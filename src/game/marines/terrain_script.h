#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/behaviour.h"

namespace lw {

// The wind: gusts at random on its object's audio source, and falls silent during a pause.
class TerrainScript : public Behaviour {
public:
    // Set by the scene.
    AudioClip windSound1;
    float frequency = 0.5f;

private:
    void start() override;
    void stuff();

    float nextWindSoundEffectTime = 1;
};

} // namespace lw
