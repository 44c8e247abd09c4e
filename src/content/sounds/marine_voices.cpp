/*
 * Registers the marines' spoken answers and their death screams. The answers go through addLine,
 * which adds the radio effect itself; scream builds its voice from a saw tooth and noise, and so
 * has to call overRadio on its own.
 */
#include "content/sounds/sounds.h"

namespace lw::synth {
namespace {

// An open throat, with the three resonances of an "ah", cut off by the radio.
Sound scream(float seconds, const Curve& pitch) {
    const Sound cords = saw(seconds, pitch).flutter(34, 0.45f) + noise(seconds) * 0.25f;
    // Each band-pass brings its output to the same peak, so 0.7 and 0.3 are the true shares of the
    // upper resonances, whatever the pitch puts into them.
    const Sound voice = cords.bandPass({820, 780, 560}, 5) + cords.bandPass({1300, 1220, 950}, 6) * 0.7f +
                        cords.bandPass(2650, 7) * 0.3f;
    return overRadio(voice.overdriven(2).struck(1, 0.05f));
}

} // namespace

void addMarineVoices(SoundBank& bank) {
    bank.addLine("marineYesSir", Speaker::YoungMarine, "Yes, sir.");
    bank.addLine("marineAffirmative", Speaker::Medic, "Affirmative.");
    bank.addLine("marineReady", Speaker::Sergeant, "We are ready. Let's do this.");
    bank.addLine("marineBursts", Speaker::Sergeant, "Pick your targets. Make them count.");
    bank.addLine("marineSignals", Speaker::Corporal, "Scanner is up. Watching for contacts.");
    bank.addLine("marineFormation", Speaker::Sergeant, "Squad, form up on me.");
    bank.addLine("marineDisband", Speaker::Sergeant, "Break formation.");

    bank.add("marineDeath1", 0.6f, [] { return scream(1.0f, {240, 380, 360, 300, 150}); });
    bank.add("marineDeath2", 0.6f, [] { return scream(0.6f, {190, 260, 120}); });
    bank.add("marineDeath3", 0.6f, [] { return scream(1.3f, {330, 520, 540, 470, 400, 190}); });
}

} // namespace lw::synth
