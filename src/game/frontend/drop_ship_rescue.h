#pragma once

#include "engine/scene/behaviour.h"

#include <array>

namespace lw {

class SceneSelectorScript;

// The campaign's ending, on the relief ship: it flies in, hovers, lands and lets its marines out; then the player is
// congratulated and taken back to the menu. The scene sets every reference.
class DropShipRescue : public Behaviour {
public:
    enum State { Approaching = 1, Descending, Landed, Disembarking, Congratulating };

    Ref<SceneSelectorScript> sceneSelector;
    State state = Approaching;

    // The flight: units a second, the hover point and the landing point below it.
    float movementSpeed = 20;
    Vec3 flyToPosition1{662, 85, 946};
    Vec3 flyToPosition2{662, 36, 946};

    // The first two end when the marines come out. The third, and all that follows, is hidden until its time.
    Ref<SceneObject> dustFromGroundProximity1;
    Ref<SceneObject> dustFromGroundProximity2;
    Ref<SceneObject> dustFromGroundLanded;
    std::array<Ref<SceneObject>, 12> rescueMarine;
    Ref<SceneObject> congratulationsCanvas;

private:
    void frame() override;
    void approach();
    void descend();
    void disembark();
    void enter(State next);
    void runTowards(Vec3 target, float speed);
    void adjustHeightTowards(Vec3 target, float speedFactor);
    [[nodiscard]] bool isAt(Vec3 point) const;
    [[nodiscard]] bool hasLasted(float seconds) const { return Time::now() - timeStateStarted > seconds; }

    float timeStateStarted = 0;
};

} // namespace lw
