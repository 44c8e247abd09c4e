/*
 * Fills the shop's price labels from SHOP_ITEMS, pairing label and item by index, so both must
 * keep the same order.
 */
#include "game/base/inventory_item_prices.h"

#include "engine/ui/text.h"
#include "game/base/shop_items.h"

#include <fmt/format.h>

namespace lw {

void InventoryItemPrices::setThePriceText(Text& theText, int price) {
    theText.setText(fmt::format("Price: {} cr", price));
}

void InventoryItemPrices::start() {
    for (std::size_t i = 0; i < SHOP_ITEMS.size(); ++i)
        setThePriceText(*priceLabels[i], SHOP_ITEMS[i].price);
}

} // namespace lw
