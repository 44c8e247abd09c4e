/*
 * Holds the prices as compile-time constants, which other code can use without an instance, and
 * declares the component that writes them into the scene's labels. The labels are matched to
 * SHOP_ITEMS by position alone.
 */
#pragma once

#include "engine/scene/behaviour.h"

#include <array>

namespace lw {

// What everything in the shop and on the unit panels costs, in credits. The component writes the shop's price labels.
class InventoryItemPrices : public Behaviour {
public:
    static constexpr int LANDMINE_1 = 10;
    static constexpr int LANDMINE_2 = 20;
    static constexpr int LANDMINE_3 = 30;
    static constexpr int FIREWALL_1 = 300;
    static constexpr int FIREWALL_2 = 500;
    static constexpr int SENTRY_GUN_1 = 1500;
    static constexpr int SENTRY_GUN_2 = 2000;
    static constexpr int DRONE_WEAPONS_SYSTEM = 5000;
    static constexpr int LAZARUS_CHAMBER = 1000;
    static constexpr int LAZARUS_CHAMBER_TREATMENT = 1000;
    static constexpr int MISSILE = 2000;
    static constexpr int BOG_TRAP = 300;
    static constexpr int MORTAR_GUN = 1500;
    static constexpr int EXTERNAL_LIGHTING = 300;
    static constexpr int POWER_SUBSTATION = 400;
    static constexpr int FIXED_SCANNER = 400;
    static constexpr int BARRIER_PALLETS = 300;
    static constexpr int BARRIER_CONTAINER_1 = 400;
    static constexpr int BARRIER_CONTAINER_2 = 500;
    static constexpr int BARRIER_CONTAINER_3 = 600;
    static constexpr int BARRIER_PIPES_1 = 700;
    static constexpr int BARRIER_PIPES_2 = 800;
    static constexpr int BARRIER_PIPES_3 = 900;
    static constexpr int BARRIER_CONCRETE_1 = 1000;
    static constexpr int BARRIER_CONCRETE_2 = 1200;
    static constexpr int BARRIER_CONCRETE_3 = 1400;
    static constexpr int PULSE_RIFLE_GRENADE_SHELL = 20;

    // Must not be less than the size of SHOP_ITEMS, as start() uses each item's index on
    // priceLabels. It is not the count of prices above, which is 27, so a new price needs a label
    // only if its item joins SHOP_ITEMS.
    static constexpr std::size_t SHOP_ITEM_COUNT = 25;

    // Set by the scene, in the order of SHOP_ITEMS.
    std::array<Ref<Text>, SHOP_ITEM_COUNT> priceLabels;

    // Static, so it needs no component: a price of 300 reads "Price: 300 cr".
    static void setThePriceText(Text& theText, int price);

private:
    // Dereferences a label for each item, so these must be set beforehand.
    void start() override;
};

} // namespace lw
