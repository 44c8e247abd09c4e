/*
 * Turns a shop item into the text shown for it, and into a reason when it cannot be bought. The
 * description is found by the item's position in the shop's list. The drone weapons, the missile
 * and the chamber are answered first, each with one figure of its own. The rest are looked up as
 * structures: their kind decides which effect lines they get, and health and build time follow if
 * there is room. The numbers are read from the game's tables and constants, so retuning them
 * changes the text too.
 */
#include "content/texts/shop_catalogue.h"

#include "content/tuning/drone.h"
#include "content/tuning/rescue.h"
#include "content/tuning/structures.h"
#include "game/base/mortar_gun_script.h"
#include "game/base/shop_items.h"
#include "game/interface/menu_options_controller_script.h"
#include "game/marines/ground_hazards.h"
#include "game/support/drone_state.h"

#include <fmt/format.h>

namespace lw {
namespace {

using Shop = MenuOptionsControllerScript;

// In the order of the shop's items.
constexpr std::array<const char*, InventoryItemPrices::SHOP_ITEM_COUNT> DESCRIPTIONS{
    "Freight pallets, lashed together. Cheap, quick to raise and quick to fall. It buys the squad a few more shots.",
    "An empty freight container. Aliens stop to tear at it, and marines shoot them while they do.",
    "A braced freight container. It takes longer to tear open than the blue one.",
    "An armoured freight container, and the toughest of the three.",
    "Steel pipeline, stacked and clamped. It outlasts any container.",
    "A longer stack of steel pipeline, for a wider gap.",
    "The longest and strongest stack of steel pipeline.",
    "Reinforced concrete. It sinks as it is worn down, and rises again with each repair.",
    "A bigger slab of reinforced concrete, for the side that is hit hardest.",
    "The strongest wall that the colony can pour. Put a gun behind it.",
    "A small charge that goes off once. Enough for one unarmoured alien.",
    "A heavier charge with a wider blast. It goes off once.",
    "A demolition charge, for armour and queens. It goes off once.",
    "A burning trench that sets fire to whatever crosses it. Repairs refuel it.",
    "A row of gas jets: shorter than the trench, and as hot, but it lasts half as long again. Repairs refuel it.",
    "Picks its own targets and fires until it runs dry. It needs power, or can ride on the truck.",
    "Hits harder and further than the light gun. It needs power, or can ride on the truck.",
    "Launch rails and a sight for the drone. Missiles are sold separately.",
    "Fired from the drone at the point under its sight. The blast spares nobody, so keep the squad clear.",
    "Mud that holds whatever wades in to a quarter of its speed, your own side too. It dries out unless it is "
    "repaired.",
    "Lobs cluster shells at a point that you choose. Select it for fire control and upgrades. It needs no power.",
    "A mast of lamps, so that you see them coming at night. It needs power.",
    "Carries power further out, to guns, lights and scanners. It must stand within reach of a working source.",
    "Sweeps the ground around it and marks each alien that it finds. It needs power.",
    "Brings back one marine at a time, if they fell in this wave or the last. Start it from the squad overview."};

// Makes one line: the caption padded to nine columns, the value, and a newline. "DAMAGE" gets
// three spaces, so values line up under each other; a caption of nine letters or more would touch
// its value. The closing newline also matters to placeableFigures, which counts lines by it.
template <class... Values>
std::string figure(std::string_view caption, fmt::format_string<Values...> format, Values&&... values) {
    return fmt::format("{:<9}{}\n", caption, fmt::format(format, std::forward<Values>(values)...));
}

// The g format drops trailing zeros, so a radius of 2.0 reads "2 m" and 2.5 reads "2.5 m".
std::string blastFigures(Tuning::Blast blast) {
    return figure("DAMAGE", "{}", blast.damage) + figure("BLAST", "{:g} m", blast.radius);
}

// What a placeable kind does, beyond standing in the way.
std::string effectFigures(std::string_view kind) {
    // The last digit of the kind, counted from zero, is the row in its table: "landmine2" gives 1.
    // It is a lambda so that it runs just in the branches whose kinds end in a digit; "BogTrap"
    // would give nonsense. A digit beyond the table makes at() throw.
    const auto grade = [kind] { return std::size_t(kind.back() - '1'); };
    if (kind.starts_with("landmine"))
        return blastFigures(Tuning::LANDMINES.at(grade()));
    if (kind.starts_with("firewall")) {
        // The damage and fuel are read from the game, but "three times" is fixed wording and has
        // to be edited by hand.
        const Tuning::FireWall fire = Tuning::FIRE_WALLS.at(grade());
        return figure("DAMAGE", "{}, three times", FireDamageScript::BURN_DAMAGE) +
               figure("FUEL", "{} s of combat", fire.fuelSeconds);
    }
    if (kind.starts_with("sentryGun")) {
        const Tuning::SentryGun gun = Tuning::SENTRY_GUNS.at(grade());
        return figure("DAMAGE", "{} every {:g} s", gun.damage, gun.secondsBetweenShots) +
               figure("RANGE", "{:g} m", gun.range) + figure("AMMO", "{} shots", Tuning::SENTRY_GUN_SHOTS);
    }
    // Quotes the first entry of each mortar table, not the later ones.
    if (kind == "mortarGun")
        return figure("DAMAGE", "{} bomblets of {}", Tuning::BOMBLETS_PER_SHELL, Tuning::BOMBLETS[0].damage) +
               figure("RANGE", "{:g} m", mortarGunScript::FIRING_RANGES[0]) +
               figure("RATE", "a shell every {:g} s", mortarGunScript::FIRING_RATES[0]);
    if (kind == "BogTrap")
        return figure("RADIUS", "{:g} m", Tuning::BOG_RADIUS) + figure("LASTS", "{} s of combat", Tuning::BOG_SECONDS);
    if (kind == "LightingModule1")
        return figure("RANGE", "{:g} m", Tuning::FLOODLIGHT_RANGE);
    if (kind == "PowerSubstation")
        return figure("RANGE", "{:g} m", Tuning::POWER_RANGE);
    if (kind == "FixedScanner")
        return figure("RANGE", "{:g} m", Tuning::SCANNER_RANGE);
    // A kind with no effect of its own adds no lines, and the caller goes on to health and build
    // time.
    return {};
}

std::string placeableFigures(const Tuning::Structure& structure) {
    std::string figures = effectFigures(structure.kind);
    if (structure.health > 0)
        figures += figure("HEALTH", "{}", structure.health);
    // Build time comes last and gives way when four lines are taken. A sentry gun has damage,
    // range and ammo; with health that makes four, so its build time is left out.
    if (structure.buildSeconds > 0 && std::ranges::count(figures, '\n') < 4)
        figures += figure("BUILD", "{:g} s during a wave", structure.buildSeconds);
    return figures;
}

} // namespace

// The item must be the element of SHOP_ITEMS itself, not a copy, because its address gives the
// index into DESCRIPTIONS. A new shop item needs its text at the same position there: too few
// texts still compile and leave a null pointer at the end.
CatalogueEntry catalogueEntry(const ShopItem& item) {
    const char* description = DESCRIPTIONS.at(std::size_t(&item - SHOP_ITEMS.data()));
    // These three are recognised by their purchase handler and must return before the structure
    // lookup below, which goes by template name.
    if (item.buyClicked == &Shop::buyDroneWeaponsSystemClicked)
        return {"Drone weapons", description, figure("CARRIES", "{} missiles", DroneState::missile.size())};
    if (item.buyClicked == &Shop::buyDroneMissile1Clicked)
        return {"Drone missile", description, figure("BLAST", "{:g} m", Tuning::MISSILE_BLAST_RADIUS)};
    if (item.buyClicked == &Shop::buyLazarusChamberClicked)
        return {"Lazarus chamber", description,
                figure("REVIVAL", "{} cr each", InventoryItemPrices::LAZARUS_CHAMBER_TREATMENT)};
    const Tuning::Structure& structure = Tuning::structure(item.templateName);
    return {std::string(structure.name), description, placeableFigures(structure)};
}

// Expects an item already known to be unavailable, and does not check that. An item with no
// isOnOffer test, or one that passes it, can be short of nothing but credits. Of those that fail
// it, the missile has two possible reasons and the others count as owned.
const char* whyNotForSale(const ShopItem& item) {
    if (!item.isOnOffer || item.isOnOffer())
        return "Not enough credits";
    if (item.buyClicked != &Shop::buyDroneMissile1Clicked)
        return "Owned";
    // With the weapons system fitted, a missile that is not on offer means that the drone has no
    // room; without it, there is nothing to launch from.
    return DroneState::droneWeaponsSystemEnabled ? "Fully loaded" : "Needs drone weapons";
}

} // namespace lw
