/*
 * Handles the shared side of controls: whether they answer presses, the click callback, and a
 * label that falls back from the accessible name to the first live, non-empty text, else an empty
 * string.
 */
#include "engine/ui/ui_element.h"

#include "engine/scene/scene_object.h"

namespace lw {

void Control::setInteractable(bool on) {
    interactable = on;
    // Drops a press under way, so the control can't stay pressed once disabled.
    if (!on)
        pressed = false;
}

std::string Control::label() const {
    if (!accessibleName.empty())
        return accessibleName;
    for (const Ref<UiElement>& element : object().getAllInChildren<UiElement>())
        if (element->isLive() && !element->shownText().empty())
            return std::string(element->shownText());
    return {};
}

void Control::giveClickFeedback() const {
    if (clickFeedback && !silent)
        clickFeedback();
}

} // namespace lw
