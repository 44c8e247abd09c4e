/*
 * Registers the sounds of vehicles, tools and warning signals. Motor and jets supply the engines,
 * as a tone with hiss around it, and the remaining sounds are shaped directly from oscillators,
 * noise and crackle. In the loops, looped() is the last step: mixing with + builds a new sound
 * without the loop mark, and later effects could spoil the matched ends.
 */
#include "content/sounds/sounds.h"

namespace lw::synth {
namespace {

Sound motor(float seconds, const Curve& speed) {
    return saw(seconds, speed).bandPass(900, 1.2f) + noise(seconds).bandPass(2200) * 0.2f;
}

Sound jets(float seconds, const Curve& thrust) {
    return noise(seconds).lowPass(thrust).flutter(25, 0.25f) + noise(seconds).bandPass(2600, 18) * 0.14f +
           saw(seconds, 58).lowPass(200) * 0.3f;
}

} // namespace

void addMachineSounds(SoundBank& bank) {
    bank.add("rotorLoop", 0.2f, [] {
        // The saws at 96 and 98 Hz drift in and out of step twice a second, which keeps the drone
        // under the blades from sounding static.
        return (noise(2.25f).lowPass(700).tremolo(24, 0.8f) + (saw(2.25f, 96) + saw(2.25f, 98)).lowPass(520) * 0.4f)
            .looped();
    });
    bank.add("truckLoop", 0.5f, [] {
        return (saw(2.25f, 44).lowPass(380, 1.5f).tremolo(22, 0.4f) + motor(2.25f, 264) * 0.14f +
                crackle(2.25f, 110).bandPass(900, 1) * 0.3f)
            .looped();
    });
    bank.add("servo", 0.35f, [] {
        // The clang comes in at 0.82 s, while the motor is fading out over the last quarter of its
        // 0.9 s.
        return motor(0.9f, {140, 230, 240, 150}).gain({0, 1, 1, 1, 0}) + clang(0.25f, 150).delayed(0.82f);
    });
    bank.add("welding", 0.35f, [] {
        return (crackle(1.6f, 700).highPass(1800) + saw(1.6f, 100).bandPass(1500) * 0.25f).flutter(9).looped();
    });
    bank.add("powerUp", 0.4f, [] { return saw(1.1f, {50, 170, 240}).lowPass({200, 1500}, 3).gain({0, 1, 1, 0}); });
    bank.add("powerDown", 0.4f, [] { return saw(1.4f, {240, 110, 30}).lowPass({1500, 120}, 3).struck(1, 0.02f); });
    bank.add("siren", 0.5f, [] {
        return saw(2, {380, 640, 680, 660, 380})
            .lowPass(1700, 1.5f)
            .gain({0.3f, 1, 1, 1, 0.2f})
            .reverberant(0.9f, 0.5f);
    });
    bank.add("alarm", 0.3f, [] {
        return square(0.16f, 880).lowPass(2400).struck(0.5f, 0.006f).repeated(2, 0.24f).reverberant(0.6f, 0.1f);
    });
    // Half a second is spent on the crossfade, so 4.5 s of jets make a loop of 4 s.
    bank.add("jetLoop", 0.6f, [] { return jets(4.5f, 750).looped(0.5f); });
    bank.add("jetPass", 0.8f, [] { return jets(4, {300, 900, 2600, 700, 250}).gain({0, 0.35f, 1, 0.45f, 0}); });
}

} // namespace lw::synth
