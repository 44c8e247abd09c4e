#pragma once

#include <string>

namespace lw {

struct ShopItem;

// What the shop says about one item.
struct CatalogueEntry {
    std::string name;
    std::string description;
    // Up to four lines, each a caption and a value.
    std::string figures;
};

[[nodiscard]] CatalogueEntry catalogueEntry(const ShopItem& item);
// For an item that cannot be bought now.
[[nodiscard]] const char* whyNotForSale(const ShopItem& item);

} // namespace lw
