#pragma once

#include "content/screens/kit.h"

namespace lw {

// A save slot, 64 high, called "Slot n". Each line of its summary is on an object of its own.
struct SlotButton {
    Button& button;
    Text& firstLine;
    Text& secondLine;
    SceneObject& emptyLabel;
};

SlotButton addSlotButton(SceneObject& column, int slotNumber, Kit::Action onClick);

} // namespace lw
