/*
 * Registers the recipes for weather, quakes, blows on metal and the theme in a SoundBank. The
 * helpers build the material and the recipes shape it: rumble has no fade of its own, and becomes
 * a fade-in, a loop or a fade-out. Recipes that repeat call looped last, so that filtering and
 * echoes are already in the samples when the ends are blended.
 */
#include "content/sounds/sounds.h"

namespace lw::synth {
namespace {

Sound rumble(float seconds) {
    return noise(seconds).lowPass(85, 1.4f).flutter(6, 0.6f) + noise(seconds).lowPass(260).flutter(14) * 0.4f +
           crackle(seconds, 26).bandPass(800, 1) * 0.16f;
}

Sound thunder(float seconds, float crack) {
    // A `crack` of 0 silences the sharp first layer and leaves the roll alone, as in thunderFar.
    return (noise(0.5f).lowPass({5000, 900}).flutter(50).struck(3) * crack +
            noise(seconds).lowPass({700, 240, 130, 80}).flutter(5, 0.8f).struck(2, 0.12f))
        .reverberant(1.5f, 0.6f);
}

Sound blowOnMetal(float frequency) {
    return (clang(0.45f, frequency) + noise(0.08f).bandPass(1800, 1).struck() * 0.7f +
            sine(0.12f, {130, 70}).struck() * 0.6f)
        .reverberant(0.3f);
}

// A slow minor chord of detuned strings.
Sound chord(float seconds, std::initializer_list<float> notes) {
    Sound strings;
    // Each note sounds twice, 0.4% apart: 110 Hz against 110.44 Hz drifts in and out of step about
    // every 2.3 s.
    for (const float note : notes)
        strings = strings + saw(seconds, note) + saw(seconds, note * 1.004f);
    return strings.lowPass({260, 760, 240}).gain({0, 1, 0.9f, 0});
}

} // namespace

void addWorldSounds(SoundBank& bank) {
    bank.add("windGust", 0.4f, [] {
        return (noise(8).bandPass({260, 520, 410, 760, 480, 240}, 3) + noise(8).lowPass(220) * 0.6f)
            .flutter(1.3f, 0.5f)
            .gain({0, 0.8f, 1, 0.7f, 0});
    });
    bank.add("windLoop", 0.25f, [] {
        // The centre frequency starts and ends at 300 Hz, so that the blended ends match in tone.
        return noise(9).bandPass({300, 430, 280, 520, 300}, 1.8f).flutter(0.7f, 0.5f).looped(1);
    });
    bank.add("rainLoop", 0.22f, [] {
        return (noise(5).bandPass(3800, 0.5f).flutter(0.8f, 0.2f) + crackle(5, 320).highPass(1500) * 0.9f).looped(0.5f);
    });
    bank.add("thunderNear", 0.85f, [] { return thunder(4, 1); });
    bank.add("thunderFar", 0.55f, [] { return thunder(5, 0); });
    // Ends at full level, where quakeFadeOut begins, and shares its peak with the other two parts,
    // so that they join without a step.
    bank.add("quakeFadeIn", 0.85f, [] { return rumble(3).gain({0, 0.3f, 1}); });
    bank.add("quakeMain", 0.85f, [] { return rumble(5.5f).looped(0.5f); });
    bank.add("quakeFadeOut", 0.85f, [] { return rumble(3).gain({1, 0.35f, 0}); });
    bank.add("metalHit1", 0.5f, [] { return blowOnMetal(180); });
    bank.add("metalHit2", 0.5f, [] { return blowOnMetal(263); });
    bank.add("structureCollapse", 0.8f, [] {
        return noise(1.4f).lowPass({1800, 300, 120}).flutter(18, 0.7f).struck(3) + blowOnMetal(110) * 0.5f +
               blowOnMetal(170).delayed(0.23f) * 0.3f + blowOnMetal(310).delayed(0.52f) * 0.15f;
    });
    bank.add("heavyLanding", 0.85f, [] {
        return (sine(0.7f, {95, 45, 35}).struck(3) + rumble(1.2f).struck(3) + blowOnMetal(90) * 0.3f).overdriven(2);
    });
    bank.add("themeLoop", 0.35f, [] {
        const Sound bell = clang(3, 440) * 0.07f;
        // Chords start 6 s apart and last 9 s, so each fades out under the next and the last ends
        // at 27 s. Echoes stretch that to 29.5 s, and the 5.5 s overlap brings the first chord
        // back at 24 s, on the same spacing. Delays, tail and overlap must change together.
        return (chord(9, {55, 110, 164.8f, 261.6f}) + chord(9, {43.7f, 87.3f, 174.6f, 261.6f}).delayed(6) +
                chord(9, {49, 98, 146.8f, 246.9f}).delayed(12) + chord(9, {41.2f, 82.4f, 164.8f, 246.9f}).delayed(18) +
                bell.repeated(4, 6).delayed(2) + bell.pitched(0.749f).repeated(2, 12).delayed(5))
            .reverberant(2.5f, 0.6f)
            .looped(5.5f);
    });
}

} // namespace lw::synth
