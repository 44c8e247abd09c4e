#pragma once

#include "engine/ui/icon.h"

#include <string>
#include <vector>

namespace lw {

// What a page of the operations manual shows above its words.
struct ManualPicture {
    enum Kind {
        // The manual's emblem.
        Emblem,
        // An icon of the console's, large.
        Symbol,
        // A model of what the shop sells.
        ShopItem,
        Marine,
        Alien,
        Drone,
        // A finger: held, tapped, swiped or pinching.
        Hold,
        Tap,
        Swipe,
        Pinch,
        // Pieces of the console, drawn as they look.
        StatusBar,
        MenuBar,
        Bars,
        Pad,
    };

    Kind kind = Emblem;
    Icon icon = Icon::Info;
    // Of a shop item: the template, or for those without one the item's name in the shop.
    std::string item;
};

struct ManualPage {
    // The running head: the chapter that the page belongs to.
    std::string chapter;
    std::string heading;
    std::string body;
    ManualPicture picture;
};

// Every page, from the inside of the cover. Prices and ranges come from the game's own tables.
[[nodiscard]] std::vector<ManualPage> manualPages();

} // namespace lw
