/*
 * Switches the shop between its tabs and turns the pages within one. A tab click first stores the
 * tab's mode in the class-wide PlacementLimits::currentInventoryMode; showing the panel and
 * highlighting the button both read it back, so the mode has to be set before showOpenTab. Paging
 * is separate: an InventoryPages keeps its own page number, whichever tab is open.
 */
#include "game/base/options_inventory.h"

#include "engine/ui/text.h"
#include "game/base/placement_limits.h"
#include "game/base/shop_items.h"
#include "game/interface/menu_options_controller_script.h"

#include <fmt/format.h>

namespace lw {

void OptionsInventory::structuresButtonClicked() {
    MenuOptionsControllerScript::setInvetoryModeStructural();
    showOpenTab();
}

void OptionsInventory::defencesButtonClicked() {
    MenuOptionsControllerScript::setInvetoryModeDefensive();
    showOpenTab();
}

void OptionsInventory::miscellaneousButtonClicked() {
    MenuOptionsControllerScript::setInvetoryModeMisc();
    showOpenTab();
}

void OptionsInventory::onEnable() {
    highlightOpenTab();
}

void OptionsInventory::showOpenTab() {
    menuOptionsControllerScript->showInventoryOptionsForCurrentMode();
    highlightOpenTab();
}

void OptionsInventory::highlightOpenTab() {
    const auto highlight = [](const ShopTab& tab, SceneObject& plain, SceneObject& selected) {
        // A button's two looks are always set as a pair, so exactly one of them is active.
        const bool isOpen = PlacementLimits::currentInventoryMode == tab.mode;
        plain.setActive(!isOpen);
        selected.setActive(isOpen);
    };
    highlight(STRUCTURES_TAB, *structuresButton, *structuresButtonSelected);
    highlight(DEFENCES_TAB, *defencesButton, *defencesButtonSelected);
    highlight(MISCELLANEOUS_TAB, *MiscellaneousButton, *MiscellaneousButtonSelected);
}

void InventoryPages::showPage(int page) {
    const std::vector<SceneObject*>& pages = object().children();
    const int count = int(pages.size());
    // Wraps to the far end rather than counting on: with 10 pages, 11 gives 1 and 0 gives 10.
    currentPage = page > count ? 1 : page < 1 ? count : page;
    for (int number = 1; number <= count; ++number)
        pages[number - 1]->setActive(number == currentPage);
    if (pageNumberText)
        pageNumberText->setText(fmt::format("{} / {}", currentPage, count));
}

} // namespace lw
