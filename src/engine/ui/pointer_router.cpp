/*
 * Compares the mouse and each finger with the state stored for them, and turns the differences
 * into hover, press, drag, click and wheel calls on controls. A press stays with the control it
 * hit, as `held`, until release or until a drag hands it to one further up. Handlers may change
 * the scene between these steps, so a control's usability is tested again before its handler is
 * called.
 */
#include "engine/ui/pointer_router.h"

#include "engine/device/input.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/input_field.h"
#include "engine/ui/ui.h"

#include <ranges>
#include <utility>

namespace lw {
namespace {

// In units: before a control's own drag begins, and before a scroll view takes a press from the button it is on.
constexpr float DRAG_THRESHOLD = 2;
constexpr float HANDOVER_THRESHOLD = 12;

// Begins with the object itself. Controls that are not live are passed over, but one that is
// merely not interactable is returned, so it still takes the hit.
Ref<Control> controlAtOrAbove(Ref<SceneObject> object) {
    for (; object; object = object->parent())
        if (const Ref<Control> control = object->get<Control>(); control && control->isLive())
            return control;
    return nullptr;
}

Ref<Control> controlAbove(const Control& control) {
    return controlAtOrAbove(control.object().parent());
}

bool isUsable(const Ref<Control>& control) {
    return control && control->isLive() && control->isInteractable();
}

} // namespace

// Searches from front to back. The first blocking element under the point that is not a text ends
// the search, even if there is no control at or above it, so a plain panel covers the controls
// behind it.
UiHit hitTest(const std::vector<PlacedElement>& elements, Vec2 screenPosition) {
    const Vec2 point = screenToCanvas(screenPosition);
    UiHit hit;
    for (const auto& [element, frame] : elements | std::views::reverse) {
        if (!element->blocksPointer || !frame.clip.contains(point))
            continue;
        const Vec2 local = frame.toLocal(point);
        if (!Box2{{0, 0}, frame.size}.contains(local))
            continue;
        const auto* text = dynamic_cast<const Text*>(element);
        if (!text)
            return {true, controlAtOrAbove(element->object())};
        hit.isOverUi |= text->fittedTo(frame.size).box.contains(local);
    }
    return hit;
}

void PointerRouter::dispatch() {
    // A lifted finger is dropped one dispatch late, so that holdsPressAt still finds it in the
    // frame that ends the press. The mouse's entry stays and only loses its beganOnUi.
    std::erase_if(pointers,
                  [](const auto& entry) { return entry.first != PointerEvent::MOUSE && !entry.second.isDown; });
    Pointer& mouse = pointers[PointerEvent::MOUSE];
    mouse.beganOnUi &= mouse.isDown;
    // A pointer at rest makes follow return early, so a control that is no longer live beneath it
    // has to be let go here.
    if (Input::isUsingTouch() || (mouse.under && !mouse.under->isLive()))
        moveOver(mouse, nullptr);

    if (const Ref<InputField> field = InputField::focused())
        field->runGuarded("typing", [&] { field->readKeyboard(); });
    // Once touch takes over, the mouse is followed only while it is down, so that its press still
    // gets a release.
    if (!Input::isUsingTouch() || mouse.isDown)
        follow(PointerEvent::MOUSE, Input::mousePosition(), Input::isMouseHeld());
    for (const Touch& touch : Input::touches())
        follow(touch.finger, touch.position, touch.phase != TouchPhase::Ended);
    wheelTaken = Input::wheel() != 0 && turnWheel(Input::wheel() / Input::WHEEL_PER_NOTCH);
}

bool PointerRouter::holdsPressAt(Vec2 screenPosition) const {
    return std::ranges::any_of(pointers | std::views::values, [&](const Pointer& pointer) {
        return pointer.beganOnUi && pointer.position == screenPosition;
    });
}

void PointerRouter::follow(int finger, Vec2 position, bool isDown) {
    Pointer& pointer = pointers[finger];
    pointer.finger = finger;
    const bool hasMoved = std::exchange(pointer.position, position) != position;
    const bool wasDown = std::exchange(pointer.isDown, isDown);
    if (!hasMoved && wasDown == isDown)
        return;

    const UiHit hit = hitTest(placeElements(), position);
    moveOver(pointer, hit.control);
    if (isDown && !wasDown)
        press(pointer, hit);
    // Comes before release, so that a drag gets its last stretch of movement. In the frame of the
    // press wasDown is false, so no drag can begin.
    if (wasDown && hasMoved)
        drag(pointer);
    if (wasDown && !isDown)
        release(pointer);
}

void PointerRouter::moveOver(Pointer& pointer, Ref<Control> control) {
    if (control == pointer.under)
        return;
    const auto cross = [](const Ref<Control>& crossed, bool entered) {
        if (!crossed)
            return;
        crossed->hovered = entered;
        if (isUsable(crossed))
            crossed->runGuarded("pointerCrossed", [&] { crossed->pointerCrossed(entered); });
    };
    cross(std::exchange(pointer.under, control), false);
    cross(control, true);
}

void PointerRouter::press(Pointer& pointer, const UiHit& hit) {
    if (const Ref<InputField> field = InputField::focused(); field && hit.control.get() != field.get())
        field->runGuarded("endEdit", [&] { field->endEdit(); });
    pointer.beganOnUi = hit.isOverUi;
    pointer.isDragging = false;
    pointer.reported = pointer.position;
    pointer.held = hit.control;
    if (isUsable(pointer.held))
        pointer.held->pressed = true;
    send(pointer, "pointerDown", &Control::pointerDown);
}

void PointerRouter::drag(Pointer& pointer) {
    if (!pointer.isDragging) {
        Ref<Control> taker = pointer.held;
        while (taker && !(isUsable(taker) && taker->takesDrags()))
            taker = controlAbove(*taker);
        // At 1.5 pixels to a unit, the held control begins its own drag after 3 pixels, but one
        // further up takes over only after 18, so a slightly shaky press on a button in a list
        // stays a click.
        const float travelled = distance(pointer.position, pointer.reported) / Ui::pixelsPerUnit();
        if (!taker || travelled < (taker == pointer.held ? DRAG_THRESHOLD : HANDOVER_THRESHOLD))
            return;
        // Not null, since taker was found from it. After a handover the first control is neither
        // held nor pressed, and gets no pointerUp and no click.
        std::exchange(pointer.held, taker)->pressed = false;
        taker->pressed = true;
        pointer.isDragging = true;
        send(pointer, "dragBegan", &Control::dragBegan);
    }
    send(pointer, "dragged", &Control::dragged);
    pointer.reported = pointer.position;
}

void PointerRouter::release(Pointer& pointer) {
    if (const Ref<Control> control = pointer.held) {
        // Cleared first, so pointerUp already finds the control not pressed. For a click it must
        // still be usable after that handler, with the pointer over it.
        const bool wasPressed = std::exchange(control->pressed, false);
        send(pointer, "pointerUp", &Control::pointerUp);
        if (wasPressed && isUsable(control) && pointer.under == control)
            control->runGuarded("clicked", [&] { control->clicked(); });
    }
    pointer.held = nullptr;
    if (pointer.finger != PointerEvent::MOUSE)
        moveOver(pointer, nullptr);
}

bool PointerRouter::turnWheel(float notches) {
    Ref<Control> control = hitTest(placeElements(), Input::mousePosition()).control;
    while (control && !(isUsable(control) && control->wheelTurned(notches)))
        control = controlAbove(*control);
    return bool(control);
}

// The event's delta is in screen pixels since `reported`, while local and size are in the
// control's own units.
void PointerRouter::send(Pointer& pointer, const char* name, void (Control::*handler)(const PointerEvent&)) {
    if (!isUsable(pointer.held))
        return;
    Control& control = *pointer.held;
    const UiFrame frame = frameOf(control.object());
    const PointerEvent event{.finger = pointer.finger,
                             .position = pointer.position,
                             .delta = pointer.position - pointer.reported,
                             .local = frame.toLocal(screenToCanvas(pointer.position)),
                             .size = frame.size,
                             .isInside = pointer.under == pointer.held};
    control.runGuarded(name, [&] { (control.*handler)(event); });
}

} // namespace lw
