/*
 * Follows voices and loops by the engine's clock alone, through what AudioSource reports of
 * itself.
 */
#include "engine/audio/audio_source.h"
#include "support/engine_test.h"

namespace lw {
namespace {

using AudioTest = EngineTest;

TEST_F(AudioTest, ClipsPlayForTheirLengthWithoutASoundCard) {
    const AudioClip gust = AudioClip::named("windGust");
    EXPECT_FLOAT_EQ(gust.length(), 8);
    auto& source = SceneObject::create("wind").add<AudioSource>();
    source.playOneShot(gust);
    runSeconds(4);
    source.playOneShot(gust);
    EXPECT_EQ(source.voices().size(), 2u);
    // 11.9 s in, the first gust has ended at 8 s and the second has until 12 s, so one voice is
    // left; 0.2 s later there is none.
    runSeconds(7.9f);
    EXPECT_EQ(source.voices().size(), 1u);
    runSeconds(0.2f);
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioTest, ALoopLastsUntilItsObjectIsDeactivated) {
    auto& source = SceneObject::create("rotor").hide().add<AudioSource>();
    source.clip = AudioClip::named("rotorLoop");
    // Set while the object is hidden, so that show() is what starts the loop.
    source.loop = source.playOnEnable = true;
    source.object().show();
    runSeconds(10);
    EXPECT_TRUE(source.isPlaying());
    source.object().hide();
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioTest, AnUnknownClipIsAnError) {
    expectErrors(1);
    EXPECT_FALSE(AudioClip::named("unheardOf"));
}

} // namespace
} // namespace lw
