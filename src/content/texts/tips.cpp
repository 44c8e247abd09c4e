/*
 * Builds the full list of gameplay tips as a vector of icon, title and text. Sentences without a
 * price go in as plain literals; those that quote one pass through fmt::format with constants from
 * the two price headers, so a change of price reaches the wording without an edit here. Nothing is
 * kept between calls: each call makes the strings afresh and hands the vector to the caller, in
 * the order written here.
 */
#include "content/texts/tips.h"

#include "game/base/inventory_item_prices.h"
#include "game/interface/service_prices.h"

#include <fmt/format.h>

namespace lw {

// Figures written out in the text are not tied to any constant: the drone's four missiles,
// Completion reaching 100, the chamber's one marine at a time. A change to such a rule needs an
// edit to its sentence too; what stands as {} follows the price. The medikit's price is named
// without the Prices alias because it does not belong to that type.
std::vector<Tip> allTips() {
    using Prices = InventoryItemPrices;
    using fmt::format;
    // Each entry fills Tip in the order of its fields. Title and text are both strings, so
    // swapping them would still compile. Arguments fill the {} marks from left to right: in the
    // wall tip pallets come first and concrete second. A {} works only inside format(); in a plain
    // literal it would be shown as it stands. Neighbouring literals are joined with nothing
    // between them, so a sentence broken across lines needs its space before the closing quote.
    return {
        {Icon::Shield, "Hold the door",
         "The aliens are coming for the bunker. Keep its blast door standing until Completion reaches 100. Press and "
         "hold a marine to select, then tap the ground to give a move order. They fire on their own."},
        {Icon::Credits, "Spend before the wave",
         format("Equip opens the shop. Buy an item, drag it into place and confirm. A landmine costs only {} credits. "
                "Kills, nests, supply pods and finished waves all pay.",
                Prices::LANDMINE_1)},
        {Icon::Drone, "Your eye in the sky",
         "You see through the drone. The left pad moves it and the right pad looks around. Pinch, or turn the wheel, "
         "to climb and descend."},
        {Icon::Map, "Map view",
         "Map view shows the whole field from above, and you can select and give orders there too. It still works "
         "when the drone is down."},
        {Icon::Crosshair, "Go for the nests",
         "Aliens pour out of the spires far from the base. Destroy every active nest and the wave ends early, with a "
         "bounty for each nest and a bonus on top. Marines ask permission before they engage one."},
        {Icon::Ammunition, "Sentry guns",
         format("From {} credits, a sentry gun watches a flank that no marine can be spared for. It needs time to "
                "build, power to run, and reloading when it is dry.",
                Prices::SENTRY_GUN_1)},
        {Icon::Bolt, "Power",
         format("Powered equipment works only near a source of power. A substation, at {} credits, lets you build "
                "further out. Lose it, and whatever it fed goes dark.",
                Prices::POWER_SUBSTATION)},
        {Icon::Crate, "Walls buy time",
         format("Aliens stop to tear at whatever is in their way. Put barriers in front of your guns, not behind them. "
                "Pallets cost {} credits; concrete starts at {} and lasts far longer.",
                Prices::BARRIER_PALLETS, Prices::BARRIER_CONCRETE_1)},
        {Icon::Wrench, "Maintenance",
         "Maintenance lists what you have built, with its condition. Press and hold a structure to repair, reload or "
         "sell it. Damage carries over to the next wave."},
        {Icon::Health, "Patch them up",
         format("A medikit costs {} credits, from the marine's profile. Opening the full profile pauses the fight, so "
                "take your time over it.",
                MEDIKIT_PRICE)},
        {Icon::Pulse, "The lazarus chamber",
         format("The chamber costs {} credits, and each treatment {}. It brings back one marine at a time, and only "
                "one who fell in this wave or the last.",
                Prices::LAZARUS_CHAMBER, Prices::LAZARUS_CHAMBER_TREATMENT)},
        {Icon::Squad, "Formations",
         "Select a marine with others close by and choose a formation on the tactical panel. The whole group then "
         "follows one order. Never send anyone to a nest alone."},
        {Icon::Flame, "Heavier weapons",
         format(
             "Grenades, at {} credits a shell, break up a crowd. A flame thrower leaves aliens burning, but its reach "
             "is short and its fuel runs out. Both are chosen from the marine's profile.",
             Prices::PULSE_RIFLE_GRENADE_SHELL)},
        {Icon::Battery, "Mind the battery",
         "The drone flies on a battery. Dock it on the helipad to recharge, and keep it high over a fight: aliens "
         "attack a drone that they can reach."},
        {Icon::Missile, "Arm the drone",
         format(
             "The weapons system costs {} credits and each missile {}. The drone carries four, and fires at whatever "
             "is in the centre of its view. Save them for nests.",
             Prices::DRONE_WEAPONS_SYSTEM, Prices::MISSILE)},
        {Icon::Radar, "Supply pods",
         "Some waves drop a pod far out on the plain. Trackers point the way. Get a marine to it before the wave ends: "
         "the credits inside are worth the walk."},
        {Icon::Person, "Bring the miners home",
         "When miners are trapped, the wave fails unless enough of them reach the base. Find their mine with a tracker "
         "and escort them back. The top bar keeps the count."},
        {Icon::Truck, "The truck",
         "The truck carries marines and miners far faster than they walk, and can mount a sentry gun. Press and hold "
         "to select it, then tap where it should go."},
        {Icon::Warning, "Quakes",
         "A quake damages every finished structure at once. You get a few seconds of warning on the radio. Check "
         "Maintenance when the ground stops moving."},
    };
}

} // namespace lw
