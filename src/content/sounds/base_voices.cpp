/*
 * Registers the commander's spoken lines about rescuing miners and about the engineer's salvage
 * and repair of trucks. Nothing is spoken here: addLine stores a recipe that makes the speech and
 * its radio effect when it is run.
 */
#include "content/sounds/sounds.h"

namespace lw::synth {
namespace {

void addCommanderLines(SoundBank& bank) {
    // The first argument is the key in the bank. It must differ from that of every other sound,
    // other families included, because SoundBank::add throws on a repeat.
    bank.addLine("minersLocated", Speaker::Commander, "Miners located. Bring them home.");
    bank.addLine("minerOnBoard", Speaker::Commander, "Miner is on board.");
    bank.addLine("minerDown", Speaker::Commander, "We have lost a miner.");
    bank.addLine("engineerSecured", Speaker::Commander, "You have the engineer. Get him to a crashed truck.");
    bank.addLine("commencingSalvage", Speaker::Commander, "Engineer is stripping the wreck. Cover him.");
    bank.addLine("salvageComplete", Speaker::Commander, "He has the parts. Take him to our truck.");
    bank.addLine("wrongTruck", Speaker::Commander, "That truck needs parts. Find a crashed one first.");
    bank.addLine("commencingRepair", Speaker::Commander, "Repair under way. Hold that position.");
    bank.addLine("repairComplete", Speaker::Commander, "Truck is running. Bring the engineer in.");
}

} // namespace

void addBaseVoices(SoundBank& bank) {
    addCommanderLines(bank);
}

} // namespace lw::synth
