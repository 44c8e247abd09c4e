#pragma once

#include "content/screens/kit.h"
#include "game/base/upgrade_row.h"

#include <array>

// What the full-screen views of a marine's, a mortar's and the drone's equipment are made of: a picture on the left,
// and on the right up to four rows of three grades.
namespace lw::UpgradeScreen {

// A rectangle in the left column, which is 300 wide and runs from y = 76 to 704.
[[nodiscard]] Place leftColumn(float y, float height, float x = 0, float width = 300);
// In a parent that fills the screen; the first row is 0.
[[nodiscard]] Place rowPlace(int row);

// An opaque canvas with a title, the credit balance and a "Close" button.
SceneObject& addCanvas(std::string name, std::string title, Kit::Action onClose);

struct Grade {
    std::string name;
    // Two short lines.
    std::string description;
    Kit::Action equip;
    // Not for the standard grade.
    int price = 0;
    Kit::Action buy = {};
    Kit::Action confirm = {};
};

// A row of three grades, named after `shown`, whose controls it sets.
SceneObject& addRow(Kit::Parent parent, UpgradeRow& shown, Place place, Icon icon, std::string heading,
                    const std::array<Grade, 3>& grades);
// A row with only its heading.
SceneObject& addHeading(Kit::Parent parent, std::string name, Place place, Icon icon, std::string heading);
struct Card {
    Ref<SceneObject> equipButton;
    Ref<SceneObject> sign;
};
// The `index`th of `count` cards across a row: its words, its equip button and the sign that takes that button's place.
Card addCard(Kit::Parent parent, Place row, int index, int count, const Grade& grade, std::string buttonName,
             std::string signName);

} // namespace lw::UpgradeScreen

namespace lw::Kit {

// A button with its label at the left and a child "price" at the right.
Button& pricedButton(Parent parent, std::string name, Place place, std::string text, std::string price, Action onClick,
                     Style style = Style::Normal);

} // namespace lw::Kit
