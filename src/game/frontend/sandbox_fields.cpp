/*
 * Stores the chosen word and swaps that choice's plain button for its selected twin.
 */
#include "game/frontend/sandbox_fields.h"

namespace lw {

void SandBoxChoiceField::select(const std::string& value) {
    chosen = value;
    for (const Choice& choice : choices) {
        choice.button->setActive(choice.value != value);
        choice.buttonSelected->setActive(choice.value == value);
    }
}

} // namespace lw
