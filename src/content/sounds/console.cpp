/*
 * Registers the interface sounds: clicks, short melodies, paper noises and the scanner. Most are
 * built from beep, a struck tone with a faint octave, and from filtered noise; tune strings beeps
 * into a melody. The lambdas are recipes that run later, so they must own whatever they use.
 */
#include "content/sounds/sounds.h"

namespace lw::synth {
namespace {

Sound beep(float seconds, float frequency) {
    return (sine(seconds, frequency) + sine(seconds, frequency * 2) * 0.2f).struck(3, 0.004f);
}

Sound tune(float gap, std::initializer_list<float> notes) {
    Sound played;
    float time = 0;
    for (const float note : notes) {
        // Notes start one gap apart but last three, so they ring into each other. With a gap of
        // 0.06 and two notes, the second sounds from 0.06 to 0.24 s, and the reverberation adds
        // 0.3 s.
        played = played + beep(gap * 3, note).delayed(time);
        time += gap;
    }
    return played.reverberant(gap * 5);
}

} // namespace

void addConsoleSounds(SoundBank& bank) {
    bank.add("click1", 0.3f, [] { return beep(0.05f, 1250) + noise(0.012f).bandPass(3200).struck() * 0.5f; });
    bank.add("click2", 0.3f, [] { return beep(0.06f, 840) + noise(0.012f).bandPass(2400).struck() * 0.5f; });
    bank.add("keyStroke", 0.18f, [] { return noise(0.03f).bandPass(2100, 4).struck() + beep(0.02f, 1900) * 0.3f; });
    bank.add("printer", 0.2f,
             [] { return noise(0.025f).bandPass(2300, 5).struck().repeated(22, 0.045f).flutter(14, 0.6f); });
    bank.add("message", 0.3f, [] { return tune(0.06f, {990, 1320}); });
    bank.add("purchase", 0.35f, [] { return tune(0.055f, {660, 880, 1320}); });
    bank.add("refusal", 0.3f, [] { return square(0.11f, 170).lowPass(900).struck(1, 0.005f).repeated(2, 0.14f); });
    bank.add("waveComplete", 0.5f, [] { return tune(0.2f, {294, 392, 494, 587, 784}); });
    bank.add("waveFailed", 0.5f, [] { return tune(0.34f, {311, 294, 233, 147}); });
    bank.add("static", 0.25f, [] { return noise(2).bandPass(2000, 0.5f).flutter(16, 0.5f).looped(); });
    bank.add("pageTurn", 0.25f, [] {
        return noise(0.32f).bandPass({1500, 4200, 2200}, 0.9f).flutter(40, 0.5f).gain({0, 1, 0.4f, 0});
    });

    // The scanner's ping rises as its target comes nearer: ping1 is the farthest.
    for (int step = 1; step <= 8; ++step)
        bank.add("ping" + std::to_string(step), 0.3f,
                 [=] { return beep(0.16f, 620 + 95.0f * static_cast<float>(step)).reverberant(0.4f); });
    bank.add("scannerSweep", 0.2f, [] { return sine(0.14f, {210, 140}).struck(3, 0.006f); });
}

} // namespace lw::synth
