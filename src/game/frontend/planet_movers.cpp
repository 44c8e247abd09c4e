/*
 * Moves scenery by speed times frame time, so the pace does not depend on the frame rate, and
 * checks for arrival every frame.
 */
#include "game/frontend/planet_movers.h"

#include "engine/graphics/camera.h"
#include "engine/scene/scene.h"
#include "game/frontend/scene_selector_script.h"

namespace lw {

void moveTowardsPlanet::frame() {
    object().setPosition(moveTowards(position(), targetPosition, speed * Time::frameTime()));
    if (objectToEnableWhenCompletedMovement)
        objectToEnableWhenCompletedMovement->setActive(position() == targetPosition);
}

void movePlanetScript::start() {
    for (const Ref<SceneObject>& shownOnArrival : {canvas, spaceShip})
        if (shownOnArrival)
            shownOnArrival->hide();
}

void movePlanetScript::frame() {
    // The last step may pass endY: at 200 units a second, a frame of 0.02 seconds moves 4 units.
    if (position().y > endY) {
        object().moveBy({0, -smooth * Time::frameTime(), 0});
    } else {
        for (const Ref<SceneObject>& shownOnArrival : {canvas, spaceShip})
            if (shownOnArrival)
                shownOnArrival->show();
    }
}

void shiftFieldOfView::start() {
    sceneSelectionScript = object().get<SceneSelectorScript>();
}

void shiftFieldOfView::frame() {
    Camera& camera = *Camera::main();
    // Once zoomed in, this asks for the title every frame; the first hop wins.
    if (camera.fieldOfView > endFOV)
        camera.fieldOfView -= smooth * Time::frameTime();
    else
        sceneSelectionScript->goToSplashScreen();
}

} // namespace lw
