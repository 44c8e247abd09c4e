/*
 * Builds the button for one save slot and returns it with the text objects of its summary, for the
 * caller to fill.
 */
#include "content/screens/slot_button.h"

#include <fmt/format.h>

namespace lw {

SlotButton addSlotButton(SceneObject& column, int slotNumber, Kit::Action onClick) {
    constexpr float SUMMARY_LEFT = 140;
    Button& button = Kit::button(column, fmt::format("slot{}", slotNumber), Place::cell(0, 64), Icon::Folder,
                                 fmt::format("Slot {}", slotNumber), std::move(onClick));
    // Moves the button's own label to the left, where it ends at 42 + 84 = 126, short of the
    // summary at 140.
    button.object().find("Text")->get<UiRect>()->place = Place::left(42, 0, 84, 40);
    SceneObject& summary = Kit::group(button, "Summary", Place::fill(SUMMARY_LEFT, 10, 12, 10));
    // "EMPTY" covers the same area as the two lines, and nothing is hidden here, so the caller has
    // to choose which of them shows.
    return {button, Kit::label(summary, "First", Place::top(0, 0, 0, 24), "", Theme::READOUT),
            Kit::label(summary, "Second", Place::bottom(0, 0, 0, 18), "", Theme::CAPTION),
            Kit::label(summary, "Empty", Place::fill(), "EMPTY", Theme::READOUT.coloured(Theme::DIM)).object()};
}

} // namespace lw
