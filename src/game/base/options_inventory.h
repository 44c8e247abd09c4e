#pragma once

#include "engine/scene/behaviour.h"

namespace lw {

class MenuOptionsControllerScript;

// The shop's tab bar, on the "optionsInventory" object. Whenever it comes up it highlights the tab that is open.
class OptionsInventory : public Behaviour {
public:
    // Set by the scene: the shop, and each tab's button in its plain and its selected look.
    Ref<MenuOptionsControllerScript> menuOptionsControllerScript;
    Ref<SceneObject> structuresButton;
    Ref<SceneObject> structuresButtonSelected;
    Ref<SceneObject> defencesButton;
    Ref<SceneObject> defencesButtonSelected;
    Ref<SceneObject> MiscellaneousButton;
    Ref<SceneObject> MiscellaneousButtonSelected;

    void structuresButtonClicked();
    void defencesButtonClicked();
    void miscellaneousButtonClicked();

private:
    void onEnable() override;
    void showOpenTab();
    void highlightOpenTab();
};

// Pages through one tab of the shop. It sits on the tab's "inventoryPages" object, whose children are the pages.
class InventoryPages : public Behaviour {
public:
    // Set by the scene, if it wants one: reads "3 / 10".
    Ref<Text> pageNumberText;

    // Both wrap round.
    void nextPageClicked() { showPage(currentPage + 1); }
    void previousPageClicked() { showPage(currentPage - 1); }
    // Counted from 1.
    void showPage(int page);

private:
    void onEnable() override { showPage(currentPage); }

    int currentPage = 1;
};

} // namespace lw
