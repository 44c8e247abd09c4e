/*
 * Registers the recipes for gunfire, launches, explosions and fire in a SoundBank. The helpers mix
 * filtered noise with tones or clicks, and the recipes then repeat, delay, echo or loop the
 * result. Levels inside a recipe balance its layers, while the peak given to the bank is that of
 * the baked clip.
 */
#include "content/sounds/sounds.h"

namespace lw::synth {
namespace {

// The crack of the round, the blast at the muzzle and the thump of the action; `weight` is 1 for a rifle.
Sound shot(float weight) {
    // A weight of 2 doubles the tail to 0.28 s and starts its cutoff at 2100 Hz instead of 4200,
    // so it sounds longer and duller. The layers are mixed before the overdrive, so changing one
    // level also changes how the others distort.
    return (noise(0.03f).highPass(2500).struck(4, 0.0005f) * 0.6f +
            noise(0.14f * weight).lowPass({4200 / weight, 900 / weight, 400}).struck(5, 0.0005f) +
            sine(0.11f * weight, {190 / weight, 70, 50}).struck(4) * 0.8f)
        .overdriven(2.2f);
}

Sound blast(float seconds, float depth) {
    // Curve points are evenly spaced, so in a 1.5 s blast the cutoff drops to 700 Hz within the
    // first 0.3 s.
    const Sound body = noise(seconds).lowPass({3600, 700, 340, 200, 120, 80}).flutter(22, 0.45f).struck(4);
    const Sound thump = sine(seconds * 0.5f, {depth * 2, depth, depth * 0.7f, depth * 0.6f}).struck(4);
    const Sound debris = crackle(seconds, {260, 90, 10}).bandPass(1700, 0.8f).struck(2, 0.15f);
    // Debris joins after the overdrive, which keeps its clicks out of the distortion.
    return ((body + thump * 0.8f).overdriven(3) + debris * 0.25f).reverberant(seconds * 0.5f);
}

Sound burning(float seconds) {
    return noise(seconds).lowPass(420).flutter(11, 0.5f) + crackle(seconds, 45).bandPass(2400, 0.7f) * 0.6f;
}

} // namespace

void addWeaponSounds(SoundBank& bank) {
    bank.add("rifleShot", 0.6f, [] { return shot(1).reverberant(0.35f); });
    bank.add("rifleBurst", 0.6f, [] { return shot(1).repeated(4, 0.085f).reverberant(0.45f); });
    // Short enough to follow itself without a gap while the trigger is held.
    bank.add("rifleVolley", 0.5f, [] { return shot(1).repeated(4, 0.115f).reverberant(0.08f); });
    bank.add("sentryBurstLight", 0.5f, [] { return shot(0.75f).repeated(6, 0.06f).reverberant(0.3f); });
    bank.add("sentryBurstHeavy", 0.65f, [] {
        return (shot(1.7f) + clang(0.08f, 620).delayed(0.05f) * 0.15f).repeated(3, 0.13f).reverberant(0.5f);
    });
    bank.add("dryFire", 0.35f, [] { return clang(0.05f, 1300).repeated(2, 0.09f); });
    bank.add("reload", 0.45f, [] {
        // The middle layer is shaped before it is delayed, as a curve spans the whole sound; it
        // runs from 0.14 s to 0.30 s, just ahead of the second clang at 0.32 s.
        return clang(0.09f, 700) + noise(0.16f).bandPass({900, 2400}).gain({0, 0.4f, 0}).delayed(0.14f) +
               clang(0.12f, 480).delayed(0.32f);
    });
    bank.add("grenadeLaunch", 0.6f, [] {
        return (sine(0.2f, {330, 120, 90}).struck(4) + noise(0.25f).bandPass({900, 350}, 4).struck(5) * 0.7f)
            .reverberant(0.25f);
    });
    bank.add("mortarLaunch", 0.8f, [] { return (shot(3.2f) + clang(0.5f, 210) * 0.25f).reverberant(0.8f); });
    bank.add("shellWhistle", 0.3f, [] {
        const Curve falling{2300, 2100, 1700, 1050};
        // Six points over 1.6 s lie 0.32 s apart: full level from 0.96 s to 1.28 s, then a fall to
        // silence.
        return (sine(1.6f, falling) * 0.5f + noise(1.6f).bandPass(falling, 14)).gain({0, 0.3f, 0.7f, 1, 1, 0});
    });
    bank.add("missileLaunch", 0.8f, [] {
        return shot(2) * 0.6f + noise(1.8f).bandPass({700, 2200, 1400, 600}, 1.2f).flutter(60, 0.4f).struck(2, 0.08f);
    });
    bank.add("explosionSmall", 0.7f, [] { return blast(0.8f, 75); });
    bank.add("explosionMedium", 0.85f, [] { return blast(1.5f, 55); });
    bank.add("explosionLarge", 0.95f, [] { return blast(2.8f, 42) + blast(1.4f, 60).delayed(0.22f) * 0.5f; });
    bank.add("flameLoop", 0.55f,
             [] { return (burning(2.4f) + noise(2.4f).bandPass(1300, 0.6f).flutter(17, 0.4f) * 0.7f).looped(); });
    bank.add("fireLoop", 0.4f, [] { return burning(4).looped(); });
}

} // namespace lw::synth
