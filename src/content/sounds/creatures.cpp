/*
 * Registers the sounds of the aliens, their queen and their nests. They are mixed from three
 * building blocks: cry for the voice, chitter for the shell and squelch for wet flesh. Curves
 * given as lists are spread evenly over a sound's length, so the same list moves faster in a
 * shorter cry.
 */
#include "content/sounds/sounds.h"

namespace lw::synth {
namespace {

// A throat: two rough, detuned reeds through a moving resonance, with breath.
Sound cry(float seconds, const Curve& pitch, const Curve& mouth, float roughness) {
    // The second reed is made 1.06 times too long and then sped up by 1.06, which brings it back
    // to the length of the first but 6% higher. The roughness is the tremolo's rate in beats a
    // second, and falls to 60% by the end.
    const Sound reeds =
        (saw(seconds, pitch) + saw(seconds * 1.06f, pitch).pitched(1.06f)).tremolo({roughness, roughness * 0.6f}, 0.7f);
    return (reeds.bandPass(mouth, 2.5f).overdriven(2.5f) + noise(seconds).bandPass(mouth, 1.5f) * 0.5f)
        .struck(1.2f, seconds * 0.12f);
}

// Plates of shell rattling against each other.
Sound chitter(float seconds, float rate) {
    return noise(0.018f)
        .bandPass(2900, 6)
        .struck(3)
        .repeated(static_cast<int>(seconds * rate), 1 / rate)
        .flutter(7, 0.7f)
        .gain({0.5f, 1, 0.2f});
}

Sound squelch(float seconds) {
    return noise(seconds).bandPass({1300, 400, 700, 220}, 5).flutter(38).struck(3);
}

} // namespace

void addCreatureSounds(SoundBank& bank) {
    bank.add("alienChitter", 0.4f, [] {
        return chitter(0.8f, 24) + cry(0.5f, {420, 520, 380}, {1200, 1900}, 31) * 0.25f;
    });
    bank.add("alienAttack1", 0.55f, [] {
        return cry(0.55f, {380, 760, 690, 420}, {1100, 2600, 1500}, 47).reverberant(0.3f);
    });
    bank.add("alienAttack2", 0.55f, [] {
        // The shell starts at 0.25 s, under the cry, and rattles on a little after the cry has
        // ended at 0.45 s.
        return cry(0.45f, {240, 330, 170}, {700, 1700, 800}, 33) + chitter(0.3f, 34).delayed(0.25f) * 0.6f;
    });
    bank.add("alienHurt1", 0.5f, [] { return cry(0.28f, {900, 1250, 800}, {2200, 3000, 1800}, 70); });
    bank.add("alienHurt2", 0.5f, [] {
        return cry(0.33f, {720, 980, 540}, {1700, 2500, 1200}, 55) + squelch(0.2f) * 0.4f;
    });
    bank.add("alienDeath1", 0.6f, [] {
        return cry(1.0f, {820, 1100, 600, 310, 140}, {2600, 1800, 600}, 42) + squelch(0.45f).delayed(0.5f) * 0.7f;
    });
    bank.add("alienDeath2", 0.6f, [] {
        return squelch(0.4f) + cry(0.8f, {560, 420, 110}, {1900, 900, 400}, 26) +
               chitter(0.5f, 13).delayed(0.6f) * 0.3f;
    });
    bank.add("alienRetreat", 0.5f, [] {
        // Three cries of 0.4 s start 0.33 s apart, so they overlap slightly. The gain comes after
        // the repeat in order to fade the whole series; before it, each cry would fade alike.
        return cry(0.4f, {500, 820, 760}, {1400, 2400}, 22).repeated(3, 0.33f).gain({1, 0.3f}).reverberant(0.7f);
    });
    bank.add("alienBite", 0.5f, [] {
        return chitter(0.08f, 40) + squelch(0.18f).delayed(0.03f) + sine(0.1f, {150, 70}).struck() * 0.6f;
    });
    bank.add("queenRoar", 0.85f, [] {
        return (cry(2, {70, 128, 118, 56}, {300, 950, 700, 260}, 23) +
                cry(1.6f, {260, 410, 190}, {900, 1900, 700}, 37) * 0.4f)
            .reverberant(1.1f, 0.5f);
    });
    bank.add("acidSizzle", 0.3f,
             [] { return (noise(0.9f).highPass(3800).flutter(45, 0.7f) + crackle(0.9f, 160)).struck(2.5f, 0.02f); });
    bank.add("nestGroan", 0.7f, [] { return cry(2.4f, {46, 62, 41}, {160, 380, 140}, 9).reverberant(1.4f, 0.6f); });
    bank.add("nestCollapse", 0.9f, [] {
        return (noise(3.5f).lowPass({900, 300, 90}).flutter(13, 0.7f).struck(2, 0.03f) +
                crackle(3, {200, 20}).bandPass(900, 1) * 0.4f + cry(2.6f, {190, 150, 38}, {900, 500, 140}, 14) * 0.7f)
            .reverberant(1.2f);
    });
}

} // namespace lw::synth
