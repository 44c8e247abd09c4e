/*
 * A repeating timer checks for a pause and for the time of the next gust, so both are noticed up
 * to `frequency` seconds late.
 */
#include "game/marines/terrain_script.h"

#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "game/control/run_state.h"

namespace lw {

void TerrainScript::start() {
    every(frequency, frequency, "stuff", &TerrainScript::stuff);
}

void TerrainScript::stuff() {
    AudioSource& wind = *object().get<AudioSource>();
    if (RunState::isGamePaused) {
        wind.stop();
    } else if (Time::now() > nextWindSoundEffectTime) {
        wind.volume = Random::decoration().range(0.5f, 0.8f);
        wind.playOneShot(windSound1);
        // Counts from the gust's start, so the clip's length comes first: 8 seconds and a draw of
        // 4 make 12.
        nextWindSoundEffectTime = Time::now() + windSound1.length() + float(Random::decoration().rangeInt(3, 10));
    }
}

} // namespace lw
