/*
 * Works afresh in each late frame, while the map is shown. The marker goes back onto its parent,
 * the unit, whose position is projected to the screen and compared with the highest row that is
 * free at that column. Where the unit lies above that row, a ray through the row is followed down
 * to the unit's height, and the marker is set there with `offEdge` turned to the unit.
 */
#include "game/interface/map_marker_clamp.h"

#include "engine/graphics/camera.h"
#include "engine/ui/placement.h"
#include "engine/ui/ui_rect.h"
#include "game/control/run_state.h"
#include "game/control/scene_links.h"

namespace lw {

void MapMarkerClamp::rest() {
    object().setLocalPosition(ORIGIN);
    if (offEdge)
        offEdge->hide();
}

void MapMarkerClamp::lateFrame() {
    const Ref<Camera> camera = SceneLinks::gameControlMapCameraSt;
    // This comes before the early returns, so that a marker moved in the last frame is not left at
    // the edge once the map closes or its unit is in the open again.
    rest();
    if (!RunState::isMapShown() || !camera || !object().parent())
        return;
    const Vec3 unit = object().parent()->position();
    const Vec3 seen = camera->worldToScreenPoint(unit);
    if (seen.z <= 0)
        return;

    // Screen heights grow upwards and canvas heights downwards. If canvas y 0 falls on pixel 1080
    // and y 1 on 1078, a unit is 2 pixels and a margin of 10 keeps 20 pixels clear.
    const float pixelsPerUnit = canvasToScreen(Vec2(0, 0)).y - canvasToScreen(Vec2(0, 1)).y;
    const float reach = margin * pixelsPerUnit;
    const float headroom = this->headroom * pixelsPerUnit;
    float highest = canvasToScreen(Vec2(0, top)).y - reach;
    for (const Ref<SceneObject>& each : above) {
        const Ref<UiRect> rect = each && each->isActive() ? each->get<UiRect>() : Ref<UiRect>{};
        if (!rect)
            continue;
        const Box2 box = rect->screenBox();
        // Only what spans the unit's column, widened by the margin, lowers the limit. With a reach
        // of 20, a panel whose lower edge is at 900 brings it down to 880.
        if (seen.x > box.min.x - reach && seen.x < box.max.x + reach)
            highest = std::min(highest, box.min.y - reach);
    }
    highest -= headroom;
    if (seen.y <= highest)
        return;

    // The ground point at the free edge, at the unit's own height.
    const Ray ray = camera->screenPointToRay(Vec2(seen.x, highest));
    // A ray almost level with the ground would make the division below blow up.
    if (std::abs(ray.direction.y) < 1e-4f)
        return;
    const Vec3 edge = ray.pointAt((unit.y - ray.origin.y) / ray.direction.y);
    object().setPosition(edge);
    if (offEdge) {
        const Vec3 towards{unit.x - edge.x, 0, unit.z - edge.z};
        // A direction of no length cannot be normalized, so with the unit right at the edge point
        // the pointer stays hidden, as rest() left it.
        if (length(towards) > 1e-3f) {
            offEdge->setRotation(lookRotation(normalized(towards)));
            offEdge->show();
        }
    }
}

} // namespace lw
