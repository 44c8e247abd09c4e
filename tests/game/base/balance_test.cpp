/*
 * Checks the tuning tables against the shop's prices, without a scene or running time. One test
 * goes through the shop's items for profit from resale or repair. The other gathers each family of
 * goods as grades and hands it to a shared check that a higher price buys more of every listed
 * measure.
 */
#include "content/tuning/structures.h"
#include "game/base/canvas_mortar_management_view_script.h"
#include "game/base/shop_items.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>
#include <utility>
#include <vector>

namespace lw {
namespace {

TEST(BalanceTest, NothingSellsOrIsRepairedAtAProfit) {
    for (const ShopItem& item : SHOP_ITEMS) {
        // An item without a template has no structure to look up.
        if (item.templateName.empty())
            continue;
        SCOPED_TRACE(item.templateName);
        const Tuning::Structure& kind = Tuning::structure(item.templateName);
        EXPECT_LT(kind.resaleValue, item.price);
        // A hundredth of the health costs more to mend than it adds to the resale value.
        if (kind.resaleValue > 0) {
            // A kind that resells for 250 must cost more than 2.5 to mend by one point. Dividing
            // as float keeps that half, which whole numbers would drop.
            EXPECT_GT(kind.repairCost, float(kind.resaleValue) / 100);
        }
        EXPECT_EQ(kind.health % 4, 0);
    }
}

// A grade of a family that the shop or an upgrade screen sells, and what a dearer grade must have more of.
struct Grade {
    std::string_view name;
    int price;
    // Compared by position, so the grades of one family must list the same measures in the same
    // order.
    std::vector<std::pair<std::string_view, float>> measures;
};

// Takes its own copy to sort by price. Comparing neighbours is enough, because "less than" carries
// along the chain. The family must not be empty, since the second iterator starts one past the
// first.
void expectTheDearerToBeTheStronger(std::vector<Grade> family) {
    std::ranges::sort(family, {}, &Grade::price);
    for (auto cheaper = family.begin(), dearer = std::next(cheaper); dearer != family.end(); ++cheaper, ++dearer) {
        // Equal prices fail too, as neither grade would then be the dearer.
        EXPECT_LT(cheaper->price, dearer->price) << cheaper->name << " and " << dearer->name << " share a price";
        for (std::size_t measure = 0; measure < dearer->measures.size(); ++measure)
            EXPECT_LT(cheaper->measures.at(measure).second, dearer->measures[measure].second)
                << dearer->name << " at " << dearer->price << " cr against " << cheaper->name << " at "
                << cheaper->price << " cr: " << dearer->measures[measure].first;
    }
}

// The kind must be one that the shop lists: the search's result is read without a check for the
// end.
int shopPrice(std::string_view kind) {
    return std::ranges::find(SHOP_ITEMS, kind, &ShopItem::templateName)->price;
}

TEST(BalanceTest, TheDearerOfAFamilyIsTheStronger) {
    // The tab is compared by address, so it must be the very object that the items point to.
    std::vector<Grade> barriers;
    for (const ShopItem& item : SHOP_ITEMS)
        if (item.tab == &STRUCTURES_TAB)
            barriers.push_back(
                {item.templateName, item.price, {{"health", float(Tuning::structure(item.templateName).health)}}});
    // Stops the test here if the tab's filter matched too few, before an empty family reaches the
    // check.
    ASSERT_EQ(barriers.size(), 10u);
    expectTheDearerToBeTheStronger(barriers);

    std::vector<Grade> mines;
    // Only the first pair spells out its type; the list takes its element type from that one and
    // converts the rest.
    for (const auto& [kind, blast] : {std::pair{"landmine1", Tuning::LANDMINES[0]},
                                      {"landmine2", Tuning::LANDMINES[1]},
                                      {"landmine3", Tuning::LANDMINES[2]}})
        mines.push_back({kind, shopPrice(kind), {{"damage", float(blast.damage)}, {"radius", blast.radius}}});
    expectTheDearerToBeTheStronger(mines);

    std::vector<Grade> guns;
    for (const auto& [kind, gun] :
         {std::pair{"sentryGun1", Tuning::SENTRY_GUNS[0]}, {"sentryGun2", Tuning::SENTRY_GUNS[1]}})
        guns.push_back(
            {kind,
             shopPrice(kind),
             {{"damage", float(gun.damage)}, {"range", gun.range}, {"health", float(Tuning::structure(kind).health)}}});
    expectTheDearerToBeTheStronger(guns);
    // With equal pauses between shots, more damage a shot is also more damage a second.
    EXPECT_EQ(Tuning::SENTRY_GUNS[0].secondsBetweenShots, Tuning::SENTRY_GUNS[1].secondsBetweenShots);

    // Both burn alike and are as hard to wear down, so the dearer one lasts longer.
    std::vector<Grade> fireWalls;
    for (const auto& [kind, wall] :
         {std::pair{"firewall1", Tuning::FIRE_WALLS[0]}, {"firewall2", Tuning::FIRE_WALLS[1]}})
        fireWalls.push_back({kind, shopPrice(kind), {{"fuel", float(wall.fuelSeconds)}}});
    expectTheDearerToBeTheStronger(fireWalls);
    EXPECT_EQ(Tuning::structure("firewall1").health, Tuning::structure("firewall2").health);

    // The standard grade comes with the mortar.
    using MortarView = CanvasMortarManagementViewScript;
    // The free standard grade has price 0, so the strict comparison also demands that the medium
    // one costs something.
    std::vector<Grade> bomblets;
    for (const auto& [name, price, blast] : {std::tuple{"standard", 0, Tuning::BOMBLETS[0]},
                                             {"medium", MortarView::priceBombletsMedium, Tuning::BOMBLETS[1]},
                                             {"advanced", MortarView::priceBombletsAdvanced, Tuning::BOMBLETS[2]}})
        bomblets.push_back({name, price, {{"damage", float(blast.damage)}, {"radius", blast.radius}}});
    expectTheDearerToBeTheStronger(bomblets);
    // With a full load of 100 shots, one per cent of ammunition is one shot.
    EXPECT_EQ(Tuning::SENTRY_GUN_SHOTS, 100);
}

} // namespace
} // namespace lw
