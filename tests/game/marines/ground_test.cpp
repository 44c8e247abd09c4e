/*
 * Checks what the ground does to units and what units and tools do to the ground: bogs that slow,
 * pooled blood effects, craters, a terrain tool and a panel for damage and dents. Each test builds
 * the one piece of scenery it needs by hand and wires the script's references itself. Most run
 * some frames first, so that sensors have noticed their units or components have set themselves
 * up. The terrain tests then read heights straight from the shared terrain data.
 */
#include "engine/core/picture.h"
#include "engine/graphics/dentable_mesh.h"
#include "engine/graphics/model.h"
#include "engine/physics/collider.h"
#include "engine/terrain/terrain.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "game/base/obstacle_script.h"
#include "game/control/run_state.h"
#include "game/marines/ground_hazards.h"
#include "game/marines/marine_blood.h"
#include "game/marines/squad_test.h"
#include "game/marines/terrain_deformer.h"
#include "support/testing_deformation.h"

namespace lw {
namespace {

using Battleground = SquadTest;

TEST_F(Battleground, VanishingBogFreesItsUnits) {
    const Marine& marine = enlist(1);
    const AlienScriptNew& alien = addAlien({2, 0, 0});
    SceneObject& bog = SceneObject::create("bog").setLayer(Layer::SENSOR);
    // An alien is noticed through its sight probe's layer, a marine through its own, so both must
    // be in the mask.
    bog.add<SphereCollider>(5.0f).sense(maskOf(Layer::MARINE, Layer::ALIEN_SIGHT_PROBE));
    bog.add<BoggyGroundScript>().obstacleScript = addIdle<ObstacleScript>("obstacle");
    runSeconds(2);
    // Both must really be stuck first, or the checks after the bog is gone would hold without
    // anything having been freed.
    ASSERT_TRUE(marine.isStuckInBoggyGround && alien.isStuckInBoggyGround);

    bog.destroy();
    runFrames(1);
    EXPECT_FALSE(marine.isStuckInBoggyGround);
    EXPECT_FALSE(alien.isStuckInBoggyGround);
}

// Kept from being stuck for good: a unit that walks out while an object is being placed has left the bog, and would
// otherwise crawl on at a quarter of its speed with nothing in sight to explain it.
TEST_F(Battleground, AUnitThatLeavesTheBogDuringAPlacementIsFreed) {
    Marine& marine = enlist(1);
    SceneObject& bog = SceneObject::create("bog").setLayer(Layer::SENSOR);
    bog.add<SphereCollider>(5.0f).sense(maskOf(Layer::MARINE));
    bog.add<BoggyGroundScript>().obstacleScript = addIdle<ObstacleScript>("obstacle");
    runSeconds(1);
    ASSERT_TRUE(marine.isStuckInBoggyGround);

    RunState::isObjectPlacementMode = true;
    // 40 units away is well outside the bog's radius of 5, and the unit gets there while placement
    // mode is on.
    marine.object().setPosition({40, 0, 0});
    runSeconds(1);
    // No frame is run between this and the check, so the marine must have been freed during the
    // placement, not after it. The flag is static and would otherwise stay set.
    RunState::isObjectPlacementMode = false;
    EXPECT_FALSE(marine.isStuckInBoggyGround);
}

TEST_F(Battleground, BloodTriggeredTwiceReturnsToThePoolOnce) {
    auto& pool = SceneObject::create("pool").add<MarineBloodEffectsManagerScript>();
    pool.bloodEffects = pool.object();
    for (auto& effect : pool.blood)
        effect = addIdle<DemoReactivatorMarineBlood>("blood");
    SceneObject& wound = SceneObject::create("wound");
    runFrames(1);

    pool.performMarineBloodEffect(wound, truck().object());
    runSeconds(0.3f);
    // The last effect in the pool is the first one handed out, so this triggers the one already
    // playing at the wound a second time.
    pool.blood.back()->activate(truck().object());
    runSeconds(10);
    EXPECT_TRUE(wound.children().empty());
    // Three deaths must take three different effects. Had the first gone back into the pool twice,
    // it would be handed out twice and the wound would have only two children.
    for (int death = 0; death < 3; ++death)
        pool.performMarineBloodEffect(wound, truck().object());
    EXPECT_EQ(wound.children().size(), 3u);
}

TEST_F(Battleground, CraterAtTheCornerIsClipped) {
    // With 65 samples over 64 units there is one sample per unit, so whole coordinates fall
    // exactly on samples.
    const auto ground = std::make_shared<TerrainData>(Vec3{64, 100, 64}, 65);
    ground->fill([](float, float) { return 50.0f; });
    SceneObject& terrain = SceneObject::create("Terrain");
    auto& deformer = terrain.add<TerrainDeformer>();
    deformer.targetTerrain = terrain.add<Terrain>(ground);
    deformer.CraterTexture = std::make_shared<Picture>(32, 32, Color{});
    deformer.AlphaIntensity = 0.1f;

    // The centre is so near the corner that part of the crater lies off the map. Its depth of 10
    // agrees with an intensity of 0.1 on terrain 100 high: 50 becomes 40.
    deformer.craterAt({1, 0, 0});
    EXPECT_NEAR(ground->heightAt(0, 0), 40, 0.01f);
    EXPECT_NEAR(ground->heightAt(4, 3), 40, 0.01f);
    // The first two points lie just past the rim. The other two are at the far ends of the edges,
    // where samples would land if the part outside the map wrapped round instead of being cut off.
    for (const Vec2 outside : {Vec2{5, 0}, Vec2{0, 4}, Vec2{64, 0}, Vec2{0, 64}})
        EXPECT_NEAR(ground->heightAt(outside.x, outside.y), 50, 0.01f);
}

TEST_F(Battleground, TerrainToolWrinklesAndFlattensTheWholeMap) {
    const auto ground = std::make_shared<TerrainData>(Vec3{64, 100, 64}, 65);
    ground->fill([](float, float) { return 50.0f; });
    SceneObject& tool = SceneObject::create("Tool");
    tool.add<MessingWithTerrain>().terrain = SceneObject::create("Terrain").add<Terrain>(ground);
    // The tool makes its buttons in the first frame; before that there is nothing for the press
    // helper to find.
    runFrames(1);
    const auto press = [&](const char* button) { tool.find(button)->get<Button>()->onClick(); };

    press("Wrinkle");
    // Both extreme corners are included because a loop that stopped one sample short would leave
    // the old height of 50 there.
    for (const Vec2 point : {Vec2{0, 0}, Vec2{31, 17}, Vec2{64, 64}}) {
        EXPECT_GE(ground->heightAt(point.x, point.y), 0);
        EXPECT_LE(ground->heightAt(point.x, point.y), 5);
    }
    EXPECT_NE(ground->heightAt(0, 0), ground->heightAt(64, 64));
    // Reset flattens to 0, not back to the 50 that the map had before.
    press("Reset");
    for (const Vec2 point : {Vec2{0, 0}, Vec2{31, 17}, Vec2{64, 64}})
        EXPECT_EQ(ground->heightAt(point.x, point.y), 0);
}

TEST_F(Battleground, DeformationPanelDamagesByTheTypedPercentageAndDentsWhereItsRayStrikes) {
    // The panel stands at the origin and the wall's near face at z 15, straight ahead of it, for
    // the ray to strike.
    SceneObject& wall = SceneObject::create("wall", {0, 0, 20});
    addModel(wall, "model", makeMesh([](MeshBuilder& b) { b.box({}, {10, 10, 10}); }));
    auto& panel = SceneObject::create("panel").add<testingDeformation>();
    panel.objectToDeform = wall;
    panel.objectToDeformCollider = wall.add<BoxCollider>(Vec3{10, 10, 10});
    panel.deformableMesh = wall.add<DentableMesh>();
    panel.obstacleToDamage = addIdle<ObstacleScript>("obstacle");
    panel.obstacleToDamage->health = panel.obstacleToDamage->maxHealth = 200;
    panel.inputFieldRepairAmount = panel.object().add<InputField>();
    runFrames(1);

    // Text that is not wholly a number must change nothing, whether for damage or repair. If "10%"
    // were read as 10, the damage would already show as 180.
    for (const char* unreadable : {"", "ten", "10%"}) {
        panel.inputFieldRepairAmount->setText(unreadable);
        panel.inflictPercentageDamage();
        panel.repairTo();
    }
    EXPECT_EQ(panel.obstacleToDamage->health, 200);
    panel.inputFieldRepairAmount->setText("25");
    // 25 percent of 200 is 50, which leaves 150.
    panel.inflictPercentageDamage();
    EXPECT_EQ(panel.obstacleToDamage->health, 150);

    panel.singleDamage();
    EXPECT_TRUE(panel.deformableMesh->isDented());
}

} // namespace
} // namespace lw
