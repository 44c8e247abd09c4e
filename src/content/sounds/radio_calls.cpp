/*
 * Registers the calls that announce an attack, a supply pod and the fall of the bunker. All are
 * plain lines but the last, which mixes speech with static.
 */
#include "content/sounds/sounds.h"

namespace lw::synth {

void addRadioCalls(SoundBank& bank) {
    bank.addLine("prepareDefences", Speaker::Commander, "They will be here soon. Get those defences up.");
    bank.addLine("podInbound", Speaker::Computer, "Supply pod inbound.");

    // A breach, as the commander reports it from inside the bunker.
    bank.addLine("doorsBreached", Speaker::Commander, "The blast door is down! The door is down!");
    bank.addLine("theyreInsideTheBuilding", Speaker::Commander, "They are inside. Get everyone to the lower level!");
    bank.addLine("theyveFoundMe", Speaker::Commander, "It is in the room with me. It has seen me.");
    bank.add("horribleDeath", 0.6f, [] {
        // The static begins 1.3 s in and dies away by 3.3 s. It is mixed in before overRadio, so
        // voice and static share one channel and one closing click.
        const Sound deadChannel = noise(2).bandPass(1800, 0.6f).flutter(22, 0.7f).gain({1, 0.6f, 0}) * 0.5f;
        return overRadio(speech(Speaker::Commander, "No. Stay back! No!") + deadChannel.delayed(1.3f));
    });
}

} // namespace lw::synth
