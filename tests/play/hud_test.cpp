#include "engine/device/screen.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/text_mesh.h"
#include "engine/ui/placement.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "game/control/run_state.h"
#include "game/control/scene_links.h"
#include "game/layers.h"
#include "game/marines/marine_script_new.h"
#include "game/marines/squad_state.h"
#include "support/workshop_test.h"

namespace lw {
namespace {

class HudPlay : public WorkshopTest {
protected:
    static SceneObject& gauges() { return *SceneLinks::droneScript->HUD->find("gauges"); }
    static MarineScriptNew& marine(int n) { return *SquadState::marineScripts[n - 1]; }
    static float nameHeight(int n, const Ref<TextMesh> MarineScriptNew::*label) { return (marine(n).*label)->offset.y; }
};

// A panel that opens over the gauges, or a window that ends the wave, hides them whole rather than in part.
TEST_F(HudPlay, TheGaugesGoWholeWhenAnythingCoversThem) {
    begin(2000);
    driver.wait(0.5f);
    EXPECT_TRUE(gauges().isActive());

    driver.tap("Marines");
    EXPECT_FALSE(gauges().isActive()) << "the marines drop-down covers the left of the view";
    driver.tap(CONSOLE + "marinesDropDown/header/close");
    EXPECT_TRUE(gauges().isActive());

    tap("Start wave");
    RunState::baseBreached();
    driver.untilText("Retry wave", 40);
    EXPECT_FALSE(gauges().isActive());
}

TEST_F(HudPlay, ADroneThatFallsCallsForNoDock) {
    begin(2000);
    tap("Start wave");
    driver.wait(2);
    SceneLinks::droneScript->hudBatteryCriticalMessage->show();
    SceneLinks::droneScript->setDead();
    driver.wait(0.5f);
    EXPECT_FALSE(SceneLinks::droneScript->hudBatteryCriticalMessage->isActiveSelf());
}

// Two marines on one spot: their names, bars and all, stand one block above the other, in the view and on the map.
TEST_F(HudPlay, MarinesStandingTogetherKeepTheirLabelsApart) {
    begin(2000);
    // The second walks back to his post, so is brought back a moment before each look.
    const auto together = [this] {
        marine(2).object().setPosition(marine(1).position() + Vec3(1, 0, 0));
        driver.wait(0.1f);
    };
    together();
    const auto apart = [](const Ref<TextMesh> MarineScriptNew::*label) {
        return std::abs(nameHeight(1, label) - nameHeight(2, label));
    };
    // The bar and the name, in the name's ems.
    EXPECT_GT(apart(&MarineScriptNew::nameLabelAliveTextMesh), 1.5f);

    tap("Map view");
    together();
    EXPECT_GT(apart(&MarineScriptNew::nameLabelAliveTextMesh), 1.5f);

    marine(2).object().setPosition(marine(1).position() + Vec3(80, 0, 0));
    driver.wait(0.1f);
    // Each name still keeps clear of its own bar, which takes a little more room at some distances than at others.
    EXPECT_LT(apart(&MarineScriptNew::nameLabelAliveTextMesh), 0.25f) << "once apart, neither gives way to the other";
}

// It shows its names from its first frame, and a long one at a size that reads.
TEST_F(HudPlay, TheMarinesDropDownOpensWithItsNamesWhole) {
    begin(2000);
    marine(1).setSurname("Nakamura-Vasquez");
    SceneObject& dropDown = *Scene::find(CONSOLE + "marinesDropDown");
    dropDown.show();
    const Text& name = *Scene::find<Text>(CONSOLE + "marinesDropDown/entries/marine1/alive/Text");
    EXPECT_EQ(name.text(), "Nakamura-Vasquez");
    driver.runFrame();
    EXPECT_GE(name.fittedTo(frameOf(name.object()).size).size, 16);
}

// The shop reopens after each placement, and the way to start the wave stays in reach beside it.
TEST_F(HudPlay, TheShopLeavesTheBuildPhasesPromptInView) {
    begin(2000);
    tap("Equip");
    EXPECT_TRUE(driver.canTap("Start wave"));
    for (const Driver::Overlap& overlap : driver.layout().overlaps)
        EXPECT_FALSE(overlap.a.find("buildPhasePrompt") != std::string::npos ||
                     overlap.b.find("buildPhasePrompt") != std::string::npos)
            << overlap.a << " | " << overlap.b;
}

// Brought under the placement controls, the gun being placed sends them to the other side, in the view as on the map.
TEST_F(HudPlay, ThePlacementControlsMakeWayForWhatIsBeingPlaced) {
    begin(5000);
    const Ref<SceneObject> gun = beginPlacing("sentryGun1", site(0, 100));
    ASSERT_TRUE(gun);
    tap("Map view");
    const SceneObject& panel = *Scene::find(CONSOLE + "objectPlacementControls");
    const auto panelMiddle = [&panel] { return frameOf(panel).bounds().centre().x; };
    const float right = panelMiddle();
    const auto bringUnderThePanel = [&] {
        const Box2 box = canvasToScreen(frameOf(panel).bounds());
        const Ray ray = SceneLinks::gameControlMapCameraSt->screenPointToRay(box.centre());
        gun->setPosition(ray.origin + ray.direction * ((gun->position().y - ray.origin.y) / ray.direction.y));
        driver.wait(0.2f);
    };
    bringUnderThePanel();
    EXPECT_LT(panelMiddle(), right - 400) << "now on the left";
    bringUnderThePanel();
    EXPECT_EQ(panelMiddle(), right) << "and back";
}

// The drone hovers north of where the map opens, under the Start wave prompt: its marker waits below the prompt with
// an arrow up to it, and goes back to the drone once the drone is in the open.
TEST_F(HudPlay, TheDronesMarkerKeepsOutFromUnderThePrompt) {
    begin(2000);
    tap("Map view");
    driver.wait(0.2f);
    const Camera& camera = *SceneLinks::gameControlMapCameraSt;
    const SceneObject& marker = *SceneLinks::droneScript->healthbarLabel->object().parent();
    const SceneObject& arrow = *marker.find("offEdge");
    const Box2 prompt = SceneLinks::buildPhasePromptSt->get<UiRect>()->screenBox();
    const auto onScreen = [&](Vec3 point) { return Vec2(camera.worldToScreenPoint(point)); };
    const Vec3 drone = marker.parent()->position();
    ASSERT_GT(onScreen(drone).y, prompt.min.y) << "the drone itself is under the prompt";
    EXPECT_LT(onScreen(marker.position()).y, prompt.min.y - 20 * Screen::height() / 720.0f);
    EXPECT_NEAR(onScreen(marker.position()).x, onScreen(drone).x, 1);
    EXPECT_TRUE(arrow.isActive());
    EXPECT_GT(onScreen(arrow.position() + arrow.forward() * 5.0f).y, onScreen(arrow.position()).y) << "points up";

    SceneLinks::drone->setPosition(SceneLinks::drone->position() + Vec3(0, 0, -150));
    driver.wait(0.2f);
    EXPECT_EQ(marker.position(), marker.parent()->position());
    EXPECT_FALSE(arrow.isActive());
}

// On the map a living alien glows violet, and its corpse does not.
TEST_F(HudPlay, OnlyLivingAliensGlowOnTheMap) {
    begin(2000);
    tap("Start wave");
    Ref<AlienScriptNew> alien;
    driver.until(
        [&] {
            for (const Ref<SceneObject>& tagged : Scene::findAllTagged("Alien"))
                if (const Ref<AlienScriptNew> found = tagged->get<AlienScriptNew>(); found && !found->isDead)
                    alien = found;
            return bool(alien);
        },
        120, "an alien");
    const SceneObject& glow = *alien->object().find("canSeeAlien/mapGlow");
    EXPECT_TRUE(glow.isActive());
    EXPECT_EQ(glow.layer(), Layer::MAP_ONLY);
    alien->inflictDamage(100000, marine(1));
    driver.wait(0.5f);
    EXPECT_FALSE(glow.isActive());
}

// The long list of a late wave's base, under the mouse's wheel and under a finger.
TEST_F(HudPlay, TheMaintenanceListScrollsByWheelAndByDrag) {
    begin(2000, 27);
    tap("Maintenance");
    const ScrollView& list = *Scene::find<ScrollView>(CONSOLE + "allObjectProfiles/Body/list/Body");
    const float height = SceneLinks::mainCamera->object().position().y;
    // On the names' column, where a press does nothing but bring the mouse there.
    driver.press({100, 420}, Driver::TAP_SECONDS);
    driver.wheel(-3);
    driver.runFrame();
    const float wheeled = list.offset();
    EXPECT_GT(wheeled, 100);
    EXPECT_EQ(SceneLinks::mainCamera->object().position().y, height) << "the drone stays put under the page";

    driver.drag({100, 200}, {100, 500}, 0.5f);
    EXPECT_GT(list.offset(), wheeled + 100);
}

} // namespace
} // namespace lw
