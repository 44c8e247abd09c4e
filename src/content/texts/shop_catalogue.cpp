#include "content/texts/shop_catalogue.h"

namespace lw {

// TODO: the words and the models.
const CatalogueEntry& catalogueEntry(const ShopItem&) {
    static const CatalogueEntry entry{"Item", "", ""};
    return entry;
}

std::string whyNotForSale(const ShopItem&) {
    return "Not enough credits";
}

void addShopModel(SceneObject&, const ShopItem&) {}

} // namespace lw
