/*
 * Steps a whole number that is kept only in its text field: each press parses the text, adds or
 * subtracts the step, clamps and writes it back.
 */
#include "game/interface/console_widgets.h"

#include "engine/ui/text.h"
#include "engine/ui/ui.h"

#include <charconv>

namespace lw {

void IntegerFieldButtonsScript::start() {
    showValue(defaultValue >= 0 ? defaultValue : minValue);
}

void IntegerFieldButtonsScript::increment() {
    // With a maximum of 10 and a step of 4, 8 goes to 10.
    showValue(std::min(shownValue() + incremental, maxValue));
}

void IntegerFieldButtonsScript::decrement() {
    showValue(std::max(shownValue() - incremental, minValue));
}

int IntegerFieldButtonsScript::shownValue() const {
    const std::string& text = textField->text();
    // Stays the result if the text doesn't parse, as when it is empty.
    int value = minValue;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

void IntegerFieldButtonsScript::showValue(int value) {
    textField->setText(std::to_string(value));
}

bool PointerOverGUI::isPointerOverUIObject() {
    return Ui::isPointerOverUi();
}

} // namespace lw
