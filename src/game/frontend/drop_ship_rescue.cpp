/*
 * Flies the ship through its states, one handler a frame, from the approach to the return to the
 * menu. Movement ends the first two states, by isAt(), and time ends the others, by hasLasted().
 * Each change goes through enter(), which restarts the clock that hasLasted() reads.
 */
#include "game/frontend/drop_ship_rescue.h"

#include "game/frontend/scene_selector_script.h"

namespace lw {
namespace {

// Seconds.
constexpr float HOVERING = 3, SETTLING = 5, DISEMBARKING = 5, CONGRATULATING = 10;
// Units a second, at a speed factor of 1.
constexpr float CLIMB_RATE = 10;

} // namespace

void DropShipRescue::frame() {
    switch (state) {
    case Approaching:
        approach();
        break;
    case Descending:
        descend();
        break;
    case Landed:
        if (hasLasted(SETTLING))
            disembark();
        break;
    case Disembarking:
        if (hasLasted(DISEMBARKING)) {
            congratulationsCanvas->show();
            enter(Congratulating);
        }
        break;
    case Congratulating:
        if (hasLasted(CONGRATULATING))
            sceneSelector->goToGameMode();
        break;
    }
}

void DropShipRescue::approach() {
    if (isAt(flyToPosition1)) {
        enter(Descending);
        return;
    }
    runTowards(flyToPosition1, movementSpeed);
    // runTowards() already closes the height along with the rest. This adds up to 20 units a
    // second, so the ship is level with the hover point before it gets there.
    adjustHeightTowards(flyToPosition1, 2);
}

// Changes the height alone, so the landing point must share x and z with the hover point, or
// isAt() would not come true. After the hover it sinks 5 units a second: from 85 to 36 takes just
// under 10 seconds.
void DropShipRescue::descend() {
    if (isAt(flyToPosition2))
        enter(Landed);
    else if (hasLasted(HOVERING))
        adjustHeightTowards(flyToPosition2, 0.5f);
}

void DropShipRescue::disembark() {
    enter(Disembarking);
    dustFromGroundProximity1->hide();
    dustFromGroundProximity2->destroy();
    dustFromGroundLanded->show();
    for (const Ref<SceneObject>& marine : rescueMarine)
        marine->show();
}

void DropShipRescue::enter(State next) {
    state = next;
    timeStateStarted = Time::now();
}

void DropShipRescue::runTowards(Vec3 target, float speed) {
    object().setPosition(moveTowards(position(), target, speed * Time::frameTime()));
}

// A rise has to stop at the target as a fall does: one slow frame's worth above it is too far to count as being there.
void DropShipRescue::adjustHeightTowards(Vec3 target, float speedFactor) {
    const float height = moveTowards(position().y, target.y, CLIMB_RATE * speedFactor * Time::frameTime());
    object().setPosition(withY(position(), height));
}

// Measures each axis by itself: offsets of 0.4 on all three count as there, though the distance is
// about 0.69.
bool DropShipRescue::isAt(Vec3 point) const {
    const Vec3 offset = glm::abs(position() - point);
    return std::max({offset.x, offset.y, offset.z}) < 0.5f;
}

} // namespace lw
