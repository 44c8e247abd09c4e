#pragma once

#include "game/base/inventory_item_prices.h"

#include <array>
#include <string_view>

namespace lw {

class MenuOptionsControllerScript;

// One of the shop's tabs: its value of `currentInventoryMode`, and its panel's name on the console.
struct ShopTab {
    std::string_view mode;
    std::string_view panelName;
};

inline constexpr ShopTab STRUCTURES_TAB{"structural", "inventoryStructures"};
inline constexpr ShopTab DEFENCES_TAB{"defensive", "inventoryDefences"};
inline constexpr ShopTab MISCELLANEOUS_TAB{"misc", "inventoryMiscellaneous"};

// One page of the shop. Its button is "<tab>/inventoryPages/inventoryPage<page>/BuyButton".
struct ShopItem {
    const ShopTab* tab;
    int page;
    int price;
    // What is placed; its record's template has this name followed by "Definition". Empty for an immediate purchase.
    std::string_view templateName;
    // What the button calls.
    void (MenuOptionsControllerScript::*buyClicked)();
    // For an item that can be sold out or needs another first.
    bool (*isOnOffer)() = nullptr;

    // On offer, and the player has the credits.
    [[nodiscard]] bool canBeBought() const;
};

extern const std::array<ShopItem, InventoryItemPrices::SHOP_ITEM_COUNT> SHOP_ITEMS;

} // namespace lw
