/*
 * Turns anchors and offsets into rectangles, and moves or resizes a laid-out object. A Place
 * resolves against its parent's box, while the UiRect queries take the finished frame from
 * frameOf. The setters write back to the Place or to the local position, so later layouts keep the
 * change.
 */
#include "engine/ui/ui_rect.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/placement.h"

namespace lw {

Place Place::fill(float left, float top, float right, float bottom) {
    return {{0, 0}, {1, 1}, {left, top}, {-right, -bottom}};
}

Place Place::at(Vec2 anchor, Vec2 offset, Vec2 size) {
    Place place = fill(offset.x, offset.y, offset.x, offset.y);
    for (const int axis : {0, 1}) {
        if (size[axis] == 0)
            continue;
        place.anchorMin[axis] = place.anchorMax[axis] = anchor[axis];
        // From the far edge the offset is negated to count inwards: anchor 1, offset 10 and size
        // 100 give -110 to -10.
        place.offsetMin[axis] = (anchor[axis] == 1 ? -offset[axis] : offset[axis]) - size[axis] * anchor[axis];
        place.offsetMax[axis] = place.offsetMin[axis] + size[axis];
    }
    return place;
}

Place Place::between(Vec2 from, Vec2 to, float margin) {
    return {from, to, Vec2(margin), Vec2(-margin)};
}

Box2 Place::within(const Box2& parent) const {
    return {parent.min + parent.size() * anchorMin + offsetMin, parent.min + parent.size() * anchorMax + offsetMax};
}

Vec2 UiRect::size() const {
    return frameOf(object()).size;
}

Box2 UiRect::screenBox() const {
    return canvasToScreen(frameOf(object()).bounds());
}

void UiRect::setSize(Vec2 size) {
    const Vec2 centre = (place.offsetMin + place.offsetMax) * 0.5f;
    // Both anchors collapse to their midpoint, so a rectangle that stretched no longer follows its
    // parent's size.
    place.anchorMin = place.anchorMax = (place.anchorMin + place.anchorMax) * 0.5f;
    place.offsetMin = centre - size * 0.5f;
    place.offsetMax = centre + size * 0.5f;
}

void UiRect::setScreenPosition(Vec2 position) {
    if (!object().parent())
        return;
    const UiFrame parent = frameOf(*object().parent());
    const Vec2 move = parent.toLocal(screenToCanvas(position)) - parent.toLocal(frameOf(object()).bounds().centre());
    // Layout y runs down but local position y runs up, hence the minus.
    object().setLocalPosition(object().localPosition() + Vec3(move.x, -move.y, 0));
}

} // namespace lw
