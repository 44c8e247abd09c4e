#include "content/tuning/structures.h"
#include "game/base/shop_items.h"

#include <gtest/gtest.h>

#include <map>

namespace lw {
namespace {

TEST(BalanceTest, NothingSellsOrIsRepairedAtAProfit) {
    for (const ShopItem& item : SHOP_ITEMS) {
        if (item.templateName.empty())
            continue;
        SCOPED_TRACE(item.templateName);
        const Tuning::Structure& kind = Tuning::structure(item.templateName);
        EXPECT_LT(kind.resaleValue, item.price);
        // A hundredth of the health costs more to mend than it adds to the resale value.
        if (kind.resaleValue > 0) {
            EXPECT_GT(kind.repairCost, float(kind.resaleValue) / 100);
        }
        EXPECT_EQ(kind.health % 4, 0);
    }
}

TEST(BalanceTest, TheDearerOfAFamilyIsTheStronger) {
    std::map<int, int> barrierHealthByPrice;
    for (const ShopItem& item : SHOP_ITEMS)
        if (item.tab == &STRUCTURES_TAB)
            barrierHealthByPrice[item.price] = Tuning::structure(item.templateName).health;
    ASSERT_EQ(barrierHealthByPrice.size(), 10u) << "two barriers share a price";
    for (auto cheaper = barrierHealthByPrice.begin(), dearer = std::next(cheaper); dearer != barrierHealthByPrice.end();
         ++cheaper, ++dearer)
        EXPECT_LT(cheaper->second, dearer->second) << "at " << dearer->first << " cr";

    const auto isStronger = [](const auto& weaker, const auto& stronger) { return weaker.damage < stronger.damage; };
    for (const auto* grades : {&Tuning::LANDMINES, &Tuning::BOMBLETS})
        for (std::size_t grade = 1; grade < grades->size(); ++grade)
            EXPECT_TRUE(isStronger((*grades)[grade - 1], (*grades)[grade])) << "grade " << grade;
    EXPECT_LT(InventoryItemPrices::LANDMINE_1, InventoryItemPrices::LANDMINE_2);
    EXPECT_LT(InventoryItemPrices::LANDMINE_2, InventoryItemPrices::LANDMINE_3);
    EXPECT_TRUE(isStronger(Tuning::SENTRY_GUNS[0], Tuning::SENTRY_GUNS[1]));
    EXPECT_LT(Tuning::SENTRY_GUNS[0].range, Tuning::SENTRY_GUNS[1].range);
    EXPECT_TRUE(isStronger(Tuning::FIRE_WALLS[0], Tuning::FIRE_WALLS[1]));
    EXPECT_EQ(Tuning::SENTRY_GUN_SHOTS, 100);
}

} // namespace
} // namespace lw
