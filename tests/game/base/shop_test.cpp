/*
 * Drives the shop through its button handlers, from buying a wall through placing it to confirming
 * or cancelling. The fixture builds the panels, camera and ground that a placement needs. The
 * tests then make the purchase fail in different ways, or confirm it twice, and check that no
 * object, record, mode or cost is left behind that should not be.
 */
#include "engine/graphics/camera.h"
#include "engine/ui/slider.h"
#include "game/base/handle_object_selection.h"
#include "game/base/object_placement_script.h"
#include "game/base/shop_items.h"
#include "game/control/credits_and_tallies.h"
#include "game/control/run_state.h"
#include "game/control/scene_links.h"
#include "game/interface/all_interactable_objects_panel_script.h"
#include "game/scene_paths.h"
#include "game/support/drone_state.h"
#include "support/skirmish_test.h"

namespace lw {

// The shop's panels and a camera that looks at a patch of ground 100 from the base.
class ShopTest : public SkirmishTest {
protected:
    ShopTest() {
        SceneObject& panel = SceneObject::create("CanvasVDU").addChild("border").addChild("Panel");
        shop.inventoryMenuOptions = panel.addChild("optionsInventory");
        shop.inventoryStructures = panel.addChild("structures");
        shop.inventoryDefences = panel.addChild("defences");
        shop.inventoryMiscellaneous = panel.addChild("miscellaneous");
        // Leaves exactly one button for each item of the shop's list.
        shop.buyButtons.clear();
        for (std::size_t i = 0; i < SHOP_ITEMS.size(); ++i)
            shop.buyButtons.push_back(panel.addChild("BuyButton"));
        SceneObject& controls = panel.addChild("objectPlacementControls").hide();
        shop.objectPlacementControls = controls;
        shop.objectPlacementRotationSlider = controls.addChild("sliderRotation").add<Slider>();
        shop.objectPlacementHeightSlider = controls.addChild("sliderHeight").add<Slider>();
        // Comes after the panels and sliders are in place, since it works on them.
        shop.resetShopControls();
        shop.clickableLayerMask = maskOf(Layer::TERRAIN);
        shop.showInventory();

        SceneLinks::handleObjectSelectionSt = shop.object().add<HandleObjectSelection>();
        SceneLinks::mainBaseBuilding = SceneObject::create("baseBuilding1", {100, 0, 0});
        // From 50 up and tilted 80 degrees down, the view's middle meets the ground about 9 ahead,
        // well inside the patch, which reaches 50 each way.
        SceneLinks::mainCamera = SceneObject::create("camera", {0, 50, 0}).setEulerAngles({80, 0, 0}).add<Camera>();
        ground = SceneObject::create("Terrain").setLayer(Layer::TERRAIN);
        ground->add<BoxCollider>(Vec3(100, 1, 100));
        Scene::defineTemplate("wall1", [](SceneObject& root) { root.add<ObjectPlacementScript>(); });
    }

    // The two frames give destroyed objects time to leave the scene. Cost is read from the credits
    // spent, not the balance, because one test sets the balance itself.
    void expectNothingLeftOrPaid() {
        runFrames(2);
        EXPECT_FALSE(Scene::find("/wall1(Clone)"));
        EXPECT_FALSE(Scene::find("/wall1Definition(Clone)"));
        EXPECT_FALSE(RunState::isObjectPlacementMode);
        EXPECT_FALSE(shop.objectPlacementControls->isActiveSelf());
        EXPECT_EQ(CreditsAndTallies::creditsSpentDuringWave, 0);
    }

    MenuOptionsControllerScript& shop = *SceneLinks::menuOptionsControllerScript;
    Ref<SceneObject> ground;
};

TEST_F(ShopTest, ClosingTheShopCancelsAPlacement) {
    shop.buyWall1Clicked();
    // Without a placement under way, closing the shop would prove nothing.
    ASSERT_TRUE(shop.objectPlaced);
    shop.hideInventory();
    expectNothingLeftOrPaid();
}

TEST_F(ShopTest, WithoutGroundInViewTheShopStaysOpen) {
    // With the ground hidden, the camera's ray has nowhere to put the wall.
    ground->hide();
    shop.buyWall1Clicked();
    expectNothingLeftOrPaid();
    EXPECT_TRUE(shop.inventoryMenuOptions->isActiveSelf());
}

TEST_F(ShopTest, NothingIsSoldWithoutTheCredits) {
    shop.buyWall1Clicked();
    // The balance falls one credit short after the placement has begun, so confirming must check
    // the price again. The two purchases after it start without enough credits.
    CreditsAndTallies::creditBalance = InventoryItemPrices::BARRIER_CONCRETE_1 - 1;
    shop.objectPlacementOkayClicked();
    shop.buyWall1Clicked();
    shop.buyLazarusChamberClicked();
    expectNothingLeftOrPaid();
    EXPECT_FALSE(DroneState::lazarusChamberEnabled);
}

TEST_F(ShopTest, AConfirmedObjectIsRegisteredOnceAndCannotBeCancelled) {
    shop.buyWall1Clicked();
    shop.objectPlacementOkayClicked();
    // This cancel comes too late and must not remove the wall; the second confirmation must not
    // register it again.
    shop.objectPlacementCancelClicked();
    shop.objectPlacementOkayClicked();
    runFrames(2);
    EXPECT_TRUE(Scene::find("/wall1(Clone)"));
    EXPECT_EQ(AllInteractableObjectsPanelScript::getRegisteredObjectsForType(ObjectName("wall1(Clone)")).size(), 1u);
}

} // namespace lw
