#pragma once

#include "engine/fwd.h"

#include <string>

namespace lw {

struct ShopItem;

// What the shop says about one item.
struct CatalogueEntry {
    std::string name;
    std::string description;
    // Up to four lines of numbers.
    std::string figures;
};

[[nodiscard]] const CatalogueEntry& catalogueEntry(const ShopItem& item);
// For an item that cannot be bought now.
[[nodiscard]] std::string whyNotForSale(const ShopItem& item);
// Gives the object the item's look, upright and with nothing that works.
void addShopModel(SceneObject& object, const ShopItem& item);

} // namespace lw
