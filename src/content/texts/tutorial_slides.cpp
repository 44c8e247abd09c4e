/*
 * Supplies the tutorial's script as a vector of icon, title and text. The slides build on one
 * another, from the drone to the marines to building and repair, and several topics come as a
 * pair: one slide explains, and the next asks the player to try it. Prices and service levels are
 * read from constants when the function is called; the rest is fixed text. Nothing is kept between
 * calls and nothing here moves the tutorial on: the code only returns data, which the caller then
 * owns.
 */
#include "content/texts/tutorial_slides.h"

#include "game/base/inventory_item_prices.h"
#include "game/interface/service_prices.h"

#include <fmt/format.h>

namespace lw {

// Several slides speak of a scene that must be there when they are shown: a selected marine for
// Follow, four marines standing together, a pallet wall not yet bought, a heavy sentry gun. This
// function sets none of that up, so a slide that is moved or inserted must still meet its scene.
// Facts put in words, such as thirty waves, six marines, three save slots or the medikit's fifth
// of full health, follow no constant and are edited by hand. With MAX_HEALTH at 20, that fifth is
// 4 points.
std::vector<TutorialSlide> allTutorialSlides() {
    using Prices = InventoryItemPrices;
    using fmt::format;
    // The service levels are listed by index, 0 to 3, so SERVICE_LEVELS must hold at least four,
    // and a fifth would not appear in the sentence. Some wording depends on how prices compare:
    // pallets must stay the cheapest barrier, and BARRIER_CONCRETE_3 the top price, for the
    // Structures slide to hold true. That slide and Placing quote the same pallet constant, so
    // they agree. Each format() needs an argument for every {} mark, in reading order.
    return {
        {Icon::Drone, "Welcome to the Long Watch",
         "You command the defence of a mining base from this console, through the camera of a drone. This walk "
         "through the controls takes a few minutes. Next moves on; Quit tutorial leaves at any time."},
        {Icon::Home, "The base",
         "Below is the compound. The aliens want the bunker's blast door: if it is breached, the wave is lost. "
         "Miners work the mines out on the plain, and lose too many of them and the wave is lost as well."},
        {Icon::Alien, "Waves",
         "Aliens come in waves, out of nests in the ground. A wave ends when Completion reaches 100, or early once "
         "every active nest is destroyed and enough miners are home. Hold out for thirty waves and the rescue ship "
         "comes."},
        {Icon::Credits, "Credits",
         "Kills, nests, supply pods and finished waves pay credits; the top bar shows the balance. Spend them on "
         "defences between waves, and on medikits, repairs and ammunition during them."},
        {Icon::Eye, "The drone's display",
         "Down the left of the view: HDG heading, ALT altitude, PWR battery, HULL and ARM armour. The battery drains "
         "in flight. Dock on the helipad to recharge and repair."},
        {Icon::Drone, "Flying",
         "Drag on MOVE, bottom left, to fly. Drag on LOOK, bottom right, to turn the camera. Pinch, or turn the "
         "mouse wheel, to climb and descend."},
        {Icon::Drone, "Fly the drone",
         "Fly over the base with MOVE. Turn and tilt the camera with LOOK and its sliders; pinch or turn the wheel "
         "to climb. The autopilot is locked for now."},
        {Icon::Home, "Autopilot",
         "The open MOVE panel holds the autopilot. Base returns to hover over the compound. Dock lands on the helipad "
         "to recharge. Fly to heads for a marine. Follow tracks the selected marine."},
        {Icon::Drone, "Try the autopilot",
         "Tap Base, Dock, Fly to or Follow and watch the drone go. A marine is selected, so Follow has someone to "
         "follow."},
        {Icon::Squad, "The squad",
         "Six marines hold the base. Marines, on the menu bar, lists them: tap a name to select that marine, or the "
         "camera beside it for a helmet camera. Overview shows the whole squad."},
        {Icon::Person, "Orders",
         "In the view, press and hold a marine to select. Then tap the ground to send the marine there. Marines fire "
         "on their own at whatever comes in range."},
        {Icon::Person, "Move a marine",
         "Press and hold a marine to select, then tap the ground where the marine should go. A marker shows the "
         "destination."},
        {Icon::Health, "The profile",
         format("The full profile holds health, armour, pulse and kit. A medikit costs {} credits and restores a "
                "fifth of full health; grenade shells are {} each. The fight is paused while it is open.",
                MEDIKIT_PRICE, Prices::PULSE_RIFLE_GRENADE_SHELL)},
        {Icon::Squad, "The tactical panel",
         "Marines close to the selected one can form up behind it and follow its orders as one. Choose a shape and "
         "a size, or disband. A running truck can be boarded from here too."},
        {Icon::Squad, "Form a squad",
         "Four marines stand together. Select one, open its tactical panel and choose a formation, then tap the "
         "ground to move them all."},
        {Icon::Shield, "Building the defences",
         "Between waves you build. Barriers and walls hold the aliens up, sentry guns and mortars cut them down, and "
         "mines, lights, scanners and power do the rest."},
        {Icon::Crate, "Equip",
         "Equip opens the shop, in three tabs: Structures, Defences and Miscellaneous. Every item shows its price, "
         "and what you cannot afford cannot be bought."},
        {Icon::Crate, "Structures",
         format("Pallets are the cheapest barrier, at {} credits. Containers, pipes and concrete walls cost more and "
                "last longer, up to {} credits for the largest wall.",
                Prices::BARRIER_PALLETS, Prices::BARRIER_CONCRETE_3)},
        {Icon::Crate, "Placing",
         format("The pallet wall is on the ground, not yet bought. Next, drag it into place or nudge it with the "
                "arrows; the sliders turn and raise it. Confirm spends the {} credits, Cancel gives it back.",
                Prices::BARRIER_PALLETS)},
        {Icon::Crate, "Place it",
         "Put the pallet wall where you want it and tap Confirm. Equip stays open if you want to buy more."},
        {Icon::Wrench, "A placed object",
         format("Press and hold a defence to select it. Its panel repairs it, reloads a gun and sells it. This heavy "
                "sentry gun costs {} credits new, and sells for less the more it is worn.",
                Prices::SENTRY_GUN_2)},
        {Icon::Wrench, "Maintenance",
         format("Maintenance lists everything you have built, with its condition and ammunition. Repairs and reloads "
                "are sold to {}, {}, {} or {} percent, from here or from the object's own panel.",
                SERVICE_LEVELS[0], SERVICE_LEVELS[1], SERVICE_LEVELS[2], SERVICE_LEVELS[3])},
        {Icon::Warning, "After a quake",
         "A quake damages every finished structure at once, and damage carries over from wave to wave. Check "
         "Maintenance when the ground stops moving, and keep some credits back for repairs."},
        {Icon::Flag, "On watch",
         "That is the console. Game, on the bar, retries a wave or leaves for the main menu, and a won wave offers "
         "three save slots. The manual, on the main menu, has the rest. Good hunting."},
    };
}

} // namespace lw
