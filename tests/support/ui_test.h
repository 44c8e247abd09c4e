#pragma once

#include "engine/device/input.h"
#include "engine/device/screen.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui.h"
#include "support/engine_test.h"

namespace lw {

// An empty canvas on a screen of 1280 by 720, so that a unit is a pixel.
class UiTest : public EngineTest {
protected:
    UiTest() {
        Screen::describeDisplay({1280, 720});
        canvas.add<Canvas>();
    }

    static SceneObject& child(SceneObject& parent, Place place) {
        SceneObject& object = parent.addChild("element");
        object.add<UiRect>(place);
        return object;
    }
    template <class T, class... Args>
    T& add(Place place, Args&&... args) {
        return child(canvas, place).add<T>(std::forward<Args>(args)...);
    }

    static Box2 boxOf(const SceneObject& object) { return object.get<UiRect>()->screenBox(); }
    static Vec2 middleOf(const Component& element) { return boxOf(element.object()).centre(); }

    // Returns in the frame in which the finger lifts.
    static void drag(Vec2 from, Vec2 to) {
        Input::feedFingerDown(0, from);
        Input::feedFingerMove(0, to);
        Input::feedFingerUp(0);
        runFrames(3);
    }
    static void tap(Vec2 point) { drag(point, point); }
    static void tap(const Component& element) { tap(middleOf(element)); }

    SceneObject& canvas = SceneObject::create("canvas");
};

} // namespace lw
