/*
 * Builds the shop: a window with a bar of tab buttons, and three panels over it that share its
 * place. Each panel has a tile for each of its items and a hidden page for each, and a press on a
 * tile or an arrow has InventoryPages change the page. Two numbers tie it together. An item's page
 * number places its tile and names its page, while its index in SHOP_ITEMS is the slot of its
 * price label and buy button. addShop therefore sizes the list of buy buttons before it adds a
 * tab.
 */
#include "content/scenes/game/game_scene.h"

#include "content/models/shop_models.h"
#include "content/screens/showroom.h"
#include "content/screens/while_shown.h"
#include "content/texts/shop_catalogue.h"
#include "game/base/options_inventory.h"
#include "game/base/shop_items.h"
#include "game/interface/menu_buttons_controller_script.h"
#include "game/interface/menu_options_controller_script.h"

#include <fmt/format.h>

namespace lw {
namespace {

using Theme::CONTROL_HEIGHT, Theme::GAP, Theme::MARGIN;

// On the left, so that a selection's panel keeps its place beside it from 16:9 on, and at 4:3 is wholly under it; and
// below the build phase's prompt, which stays in view while the shop reopens after each placement.
const Place WINDOW = Place::topLeft(16, 150, 928, 502);
// The tab panels cover the whole window, header included, so their contents have to start below
// the header themselves.
constexpr float CONTENTS_TOP = Kit::WINDOW_HEADER_HEIGHT + 12;

// Each tab has a tile for every item on the left, and the chosen item's page on the right.
constexpr int TILE_COLUMNS = 4;
// Four columns take 528 and the page 328, which leaves 72 of the window's 928 for the three gaps
// between tiles, the margins and the space before the page. A wider tile has to be paid for there.
constexpr Vec2 TILE{132, 136};
constexpr float PAGE_WIDTH = 328;
constexpr float PICTURE_HEIGHT = 120;

// Pages count from 1 and fill the rows from the left. Page 6 gives 5 % 4 = 1 and 5 / 4 = 1, so it
// is the second tile of the second row. The division has to stay in whole numbers, or the tiles
// would step down within a row.
Place tilePlace(int page) {
    const Vec2 corner = Vec2((page - 1) % TILE_COLUMNS, (page - 1) / TILE_COLUMNS) * (TILE + GAP);
    return Place::topLeft(MARGIN + corner.x, CONTENTS_TOP + corner.y, TILE.x, TILE.y);
}

SceneObject& addItemModel(SceneObject& parent, const ShopItem& item) {
    SceneObject& model = parent.addChild("model");
    addShopModel(model, item);
    return model;
}

// The callbacks keep a reference to the item, so it has to outlive the tile, as the entries of
// SHOP_ITEMS do.
void addTile(SceneObject& tab, Shelf& shelf, InventoryPages& pages, const ShopItem& item) {
    Button& tile = Kit::button(tab, fmt::format("tile{}", item.page), tilePlace(item.page), catalogueEntry(item).name,
                               [&pages, page = item.page] { pages.showPage(page); });
    tile.object().get<Image>()->color = SHOWROOM_BACKGROUND;
    // A long name takes a second line rather than shrinking.
    Text& name = Kit::labelOf(tile);
    name.style = Theme::LABEL.sized(15).aligned(Align::Centre, Align::End).fitted(TextFit::Wrap);
    // Measured from the tile's lower edge, the price takes 5 to 23 and the name 24 to 58. In a
    // tile 136 high the name then starts at 78 from the top, just where the picture ends (4 + 74).
    name.object().get<UiRect>()->place = Place::bottom(5, 24, 0, 34);
    // The picture lets the pointer through, so that a press on it reaches the tile.
    shelf.addPicture(tile, "picture", Place::top(0, 4, 74, 74), addItemModel(tab, item)).blocksPointer = false;

    Text& price = Kit::label(tile, "price", Place::bottom(5, 5, 0, 18), fmt::format("{} cr", item.price),
                             Theme::CREDITS.sized(15).centred());
    // Set again while the tile is shown, since whether an item can be bought may change with the
    // shop open.
    Kit::whileShown(tile, [&price, &item] { price.setColor(item.canBeBought() ? Theme::AMBER : Theme::DIM); });
}

// Returns the buy button.
SceneObject& addBuyButton(SceneObject& page, MenuOptionsControllerScript& shop, const ShopItem& item) {
    const Place place = Place::bottomRight(MARGIN, MARGIN, PAGE_WIDTH, 52);
    Button& refusal = Kit::button(page, "Unavailable", place, "", {}, Kit::Style::Unavailable);
    // Tied to the page and not to the refusal, which it switches off. Tied to the refusal it would
    // stop with it, and could not bring it back.
    Kit::whileShown(page, [&refusal, &item] {
        refusal.object().setActive(!item.canBeBought());
        Kit::labelOf(refusal).setText(whyNotForSale(item));
    });
    // Each item carries the controller method that buys it as a member pointer, so a new item
    // needs a valid one.
    return Kit::button(
               page, "BuyButton", place, "Buy", [&shop, &item] { (shop.*item.buyClicked)(); }, Kit::Style::Main)
        .object();
}

// Returns the price label.
Text& addPage(InventoryPages& pages, MenuOptionsControllerScript& shop, const ShopItem& item,
              Ref<SceneObject>& buyButton) {
    // Pages start hidden. Everything on a page, the mark around its tile included, comes and goes
    // with it.
    SceneObject& page = Kit::group(pages, fmt::format("inventoryPage{}", item.page)).hide();
    // Lies over the item's tile in the other group, so showing a page marks its tile with no
    // further code. It must not block the pointer, or the chosen tile could not be pressed.
    Image& highlight = *Kit::panel(page, "highlight", tilePlace(item.page), Theme::TEAL, Theme::CLEAR).get<Image>();
    highlight.cornerCut = Theme::CONTROL_CUT;
    highlight.edgeWidth = 2.5f;
    highlight.blocksPointer = false;

    // Places a part in the page's column, with y counted from CONTENTS_TOP. The picture takes 0 to
    // 120, the name 124 to 156, the description 160 to 244 and the figures 248 to 328; the price
    // and the button are placed from the bottom instead.
    const auto line = [](float y, float height) {
        return Place::topRight(MARGIN, CONTENTS_TOP + y, PAGE_WIDTH, height);
    };
    SceneObject& model = addItemModel(page, item).setLocalEulerAngles({0, 145, 0});
    addShowroom(page, "picture", line(0, PICTURE_HEIGHT), model);
    spin(model);

    const CatalogueEntry entry = catalogueEntry(item);
    Kit::label(page, "name", line(PICTURE_HEIGHT + 4, 32), entry.name, Theme::TITLE.sized(25));
    Kit::label(page, "description", line(PICTURE_HEIGHT + 40, 84), entry.description, Theme::BODY.sized(17));
    Kit::label(page, "figures", line(PICTURE_HEIGHT + 128, 80), entry.figures,
               Theme::CAPTION.sized(14).aligned(Align::Start, Align::Start));
    // The button goes out through the parameter and the price label through the return value, so
    // the caller can put both in the item's slot.
    buyButton = addBuyButton(page, shop, item);
    return Kit::label(page, "price", Place::bottomRight(MARGIN, 74, PAGE_WIDTH, 26), "", Theme::CREDITS.sized(19));
}

// One pair of arrows serves all pages of a tab. It covers the same rectangle as the pages'
// pictures but belongs to the tab, so it stays when the page changes.
void addPagingArrows(SceneObject& tab, InventoryPages& pages) {
    SceneObject& corner = Kit::group(tab, "paging", Place::topRight(MARGIN, CONTENTS_TOP, PAGE_WIDTH, PICTURE_HEIGHT));
    Kit::iconButton(
        corner, "previous", Place::left(0, 0, 44, 64), Icon::ChevronLeft, "Previous",
        [&pages] { pages.previousPageClicked(); }, Kit::Style::Bare);
    Kit::iconButton(
        corner, "next", Place::right(0, 0, 44, 64), Icon::ChevronRight, "Next", [&pages] { pages.nextPageClicked(); },
        Kit::Style::Bare);
    pages.pageNumberText = Kit::label(corner, "pageNumber", Place::topLeft(10, 6, 80, 18), "", Theme::CAPTION);
}

// Returns the tab's panel.
SceneObject& addTab(GameScene& scene, const ShopTab& kind, InventoryItemPrices& prices) {
    SceneObject& tab = Kit::group(scene.panel, std::string(kind.panelName), WINDOW).hide();
    SceneObject& tiles = Kit::group(tab, "tiles");
    auto& pages = Kit::group(tab, "inventoryPages").add<InventoryPages>();
    // Compares addresses, so the kind has to be the very ShopTab that the items point to; a copy
    // would match none. The loop below uses the same test, so the shelf gets as many pictures as
    // it was told to expect.
    Shelf shelf(tab, int(std::ranges::count(SHOP_ITEMS, &kind, &ShopItem::tab)));
    // Runs over the whole catalogue and skips the other tabs' items, so that i stays the catalogue
    // index. An item at index 5 gets price label 5 and buy button 5, whatever its place within its
    // tab.
    for (std::size_t i = 0; i < SHOP_ITEMS.size(); ++i) {
        if (SHOP_ITEMS[i].tab != &kind)
            continue;
        addTile(tiles, shelf, pages, SHOP_ITEMS[i]);
        prices.priceLabels[i] = addPage(pages, scene.menu, SHOP_ITEMS[i], scene.menu.buyButtons[i]);
    }
    addPagingArrows(tab, pages);
    return tab;
}

void addTabBar(GameScene& scene) {
    const Kit::Window window = Kit::window(scene.panel, "optionsInventory", WINDOW, "Equip",
                                           [&buttons = scene.menuButtons] { buttons.closeEquipButtonClicked(); });
    scene.menu.inventoryMenuOptions =
        Kit::opened(window.root, [&buttons = scene.menuButtons] { buttons.closeEquipButtonClicked(); }).hide();
    auto& bar = window.root.add<OptionsInventory>();
    bar.menuOptionsControllerScript = scene.menu;
    SceneObject& row = Kit::row(window.root, "tabs", Place::top(0, GAP, 552, CONTROL_HEIGHT));
    const auto addButton = [&](const std::string& text, void (OptionsInventory::*clicked)(), Ref<SceneObject>& plain,
                               Ref<SceneObject>& selected) {
        // Both looks of a tab button run the same method. The member pointer is copied, while the
        // bar is a component of the window and is kept by reference.
        const auto open = [&bar, clicked] { (bar.*clicked)(); };
        plain = Kit::button(row, text, Place::cell(), text, open).object();
        selected = Kit::button(row, text + "Selected", Place::cell(), text, open, Kit::Style::Selected).object();
    };
    addButton("Structures", &OptionsInventory::structuresButtonClicked, bar.structuresButton,
              bar.structuresButtonSelected);
    addButton("Defences", &OptionsInventory::defencesButtonClicked, bar.defencesButton, bar.defencesButtonSelected);
    addButton("Miscellaneous", &OptionsInventory::miscellaneousButtonClicked, bar.MiscellaneousButton,
              bar.MiscellaneousButtonSelected);
}

} // namespace

void addShop(GameScene& scene) {
    addTabBar(scene);
    auto& prices = scene.menu.object().add<InventoryItemPrices>();
    // addTab passes single elements of this list by reference, so it needs its full length first.
    scene.menu.buyButtons.assign(SHOP_ITEMS.size(), nullptr);
    scene.menu.inventoryStructures = addTab(scene, STRUCTURES_TAB, prices);
    scene.menu.inventoryDefences = addTab(scene, DEFENCES_TAB, prices);
    scene.menu.inventoryMiscellaneous = addTab(scene, MISCELLANEOUS_TAB, prices);
}

} // namespace lw
