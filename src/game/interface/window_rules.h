#pragma once

#include "engine/scene/behaviour.h"
#include "engine/ui/ui_rect.h"

#include <optional>
#include <vector>

namespace lw {

// The one rule by which windows keep off one another's controls, whatever the windows are. Content marks each window
// with its role (engine/ui/window_role.h), and the rule asks only that mark, so a new window needs no line here:
//  - one of the player's windows that opens over another of the player's takes its place: the other closes, as its
//    own Close would close it, and so does whatever that brings up in the newcomer's place;
//  - a window that opens unasked keeps off every window that the player has open, or waits for room
//    (`WindowColumn`);
//  - a control of the console that belongs to no window, such as the altitude slider or Start wave, makes way for
//    the player's windows: it steps aside or hides while one lies over it.
// The console's fixed pads are no window: a page opened over them covers the view on purpose. Nor does a view that
// fills the screen, such as the drone's equipment, close anything: it dims all that it covers.
class WindowRules : public Behaviour {
public:
    // Where the player's open windows lie, on the canvas.
    [[nodiscard]] static std::vector<Box2> openedBoxes();
    // Whether one of the player's open windows lies over some of the object, on the canvas.
    [[nodiscard]] static bool isUnderOpenedWindow(const SceneObject& part);
    // How far the box has to move across, the least either way, to lie clear of the player's open windows while
    // keeping `margin` from the sides of the screen; nothing if it cannot.
    [[nodiscard]] static std::optional<float> shiftClearOfOpened(const Box2& box, float margin);

private:
    void lateFrame() override;
};

} // namespace lw
