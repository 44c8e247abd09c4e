/*
 * Feeds finger presses through the input device and checks what the selection handler makes of
 * them. A press on the ground drags the object being placed, while a press on the sky meets
 * nothing and must leave both selection and object alone.
 */
#include "engine/device/input.h"
#include "engine/device/screen.h"
#include "engine/graphics/camera.h"
#include "engine/ui/slider.h"
#include "game/base/handle_object_selection.h"
#include "game/base/object_placement_script.h"
#include "game/control/run_state.h"
#include "game/control/scene_links.h"
#include "game/interface/menu_options_controller_script.h"
#include "game/interface/selection_state.h"
#include "game/support/drone_script.h"
#include "game/support/field_test.h"
#include "game/support/main_camera_ref.h"

namespace lw {
namespace {

// The camera looks at the horizon: the lower half of the screen is ground, and the upper half is sky.
class PointerTest : public FieldTest {
protected:
    PointerTest() {
        // The box is 2 high and centred at -1, so its top lies at height 0, 30 below the camera.
        SceneObject::create("Terrain", {0, -1, 0}).setLayer(Layer::TERRAIN).add<BoxCollider>(Vec3(2000, 2, 2000));
        MainCameraRef::INSTANCE = SceneObject::create("camera", {300, 30, 300}).setTag("MainCamera").add<Camera>();
        SceneLinks::droneScript = addIdle<DroneScript>();
        SceneLinks::menuOptionsControllerScript = menu;
        menu.objectPlacementHeightSlider = stub().hide().add<Slider>();
        menu.objectPlacementHeightSlider->setValue(0.5f);
        HandleObjectSelection& handler = stub().add<HandleObjectSelection>();
        handler.terrainLayerMask = handler.clickableLayerMask = maskOf(Layer::TERRAIN);
        runFrames(1);
    }

    // The height is a share of the screen's, counted from the bottom: 0.2 is ground and 0.9 is
    // sky. The frames after the release let it be handled before the test looks.
    static void press(float heightOnScreen, float seconds) {
        Input::feedFingerDown(0, Screen::size() * Vec2(0.5f, heightOnScreen));
        runSeconds(seconds);
        Input::feedFingerUp(0);
        runFrames(3);
    }

    MenuOptionsControllerScript& menu = addIdle<MenuOptionsControllerScript>();
};

TEST_F(PointerTest, APressOnTheSkySelectsAndMovesNothing) {
    press(0.9f, 1);
    EXPECT_FALSE(SelectionState::currentlySelectedObject);

    menu.objectPlaced = addIdle<ObjectPlacementScript>().object();
    RunState::isObjectPlacementMode = true;
    press(0.2f, 0.1f);
    const Vec3 dragged = menu.objectPlaced->position();
    // The press is at the middle of the screen's width, so the point lies straight ahead of the
    // camera, along z.
    EXPECT_NEAR(dragged.x, 300, 0.01f);
    EXPECT_GT(dragged.z, 300);

    press(0.9f, 0.1f);
    EXPECT_EQ(menu.objectPlaced->position(), dragged);
}

} // namespace
} // namespace lw
