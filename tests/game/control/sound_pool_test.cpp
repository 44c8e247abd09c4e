/*
 * Tests the two limits on sounds: the pool has five sources to lend, and a target, like a button's
 * click, is silent until its interval has passed. The pool tests count the sources that are
 * playing after each step, so the clip's length and the waits decide the numbers.
 */
#include "engine/audio/audio_source.h"
#include "game/control/button_click_sound.h"
#include "game/control/sound_effects_manager.h"
#include "support/engine_test.h"

namespace lw {
namespace {

// A pool with its five sources, prepared as a pool's start prepares it.
class SoundPoolTest : public EngineTest {
protected:
    SoundPoolTest() {
        for (Ref<PlayableAudioSourceScript>& source : pool.audioSource) {
            SceneObject& object = SceneObject::create("source");
            source = object.add<PlayableAudioSourceScript>();
            source->audioSource = object.add<AudioSource>();
        }
        // Called by hand, and only after each source has been given its AudioSource.
        pool.init();
    }

    [[nodiscard]] int playing() const {
        return int(std::ranges::count_if(pool.audioSource,
                                         [](const auto& source) { return source->audioSource->isPlaying(); }));
    }

    // A new object each time, so no interval from an earlier sound applies to it.
    static Ref<SceneObject> target() { return SceneObject::create("target"); }

    const AudioClip clip = AudioClip::named("windGust");
    SoundEffectsManager& pool = SceneObject::create("pool").add<SoundEffectsManager>();
};

TEST_F(SoundPoolTest, FiveSoundsPlayAtOnceAndASourceIsLentAgainWhenItsClipHasEnded) {
    const Ref<SceneObject> sixth = target();
    for (int i = 0; i < 5; ++i)
        pool.performAudioClip(target(), clip);
    // Refused for want of a source, so its interval has not begun either.
    pool.performAudioClip(sixth, clip, 60);
    EXPECT_EQ(playing(), 5);

    runSeconds(clip.length() + 0.1f);
    EXPECT_EQ(playing(), 0);
    pool.performAudioClip(sixth, clip, 60);
    EXPECT_EQ(playing(), 1);
}

TEST_F(SoundPoolTest, ATargetIsHeardAgainOnlyOnceItsIntervalHasPassed) {
    const Ref<SceneObject> barrier = target();
    pool.performAudioClip(barrier, clip, 0.5f);
    runSeconds(0.3f);
    pool.performAudioClip(barrier, clip, 0.5f);
    EXPECT_EQ(playing(), 1);
    runSeconds(0.3f);
    pool.performAudioClip(barrier, clip, 0.5f);
    // Sounds at 0 and 0.6 seconds, both still playing. The refused call at 0.3 did not begin the
    // interval again, or this one would be refused too.
    EXPECT_EQ(playing(), 2);
}

TEST_F(SoundPoolTest, ClicksCloserThanTheirIntervalSoundOnce) {
    SceneObject& object = SceneObject::create("click");
    ButtonClickSound& click = object.add<ButtonClickSound>();
    click.audioSource = object.add<AudioSource>();
    click.audioSource->clip = clip;

    const auto clicksAfter = [&](float seconds) {
        // Stopped first, so that a playing source can only come from the click below.
        click.audioSource->stop();
        runSeconds(seconds);
        click.playClickSound();
        return click.audioSource->isPlaying();
    };
    EXPECT_TRUE(clicksAfter(0));
    EXPECT_FALSE(clicksAfter(0.2f));
    // This is 0.4 seconds after the click that sounded. The refused one between them did not
    // restart the interval.
    EXPECT_TRUE(clicksAfter(0.2f));
}

} // namespace
} // namespace lw
