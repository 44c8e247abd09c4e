/*
 * Sets up the static game links, a miner's template and a repaired truck, then runs one frame so
 * that tests begin in a scene that is already going.
 */
#include "game/support/field_test.h"

#include "game/control/game_settings_script.h"

namespace lw {

FieldTest::FieldTest() {
    Game::INSTANCE = addIdle<Game>();
    Game::gameStateScript = createRecord<GameStateDefinition>("GameStateDefinition");
    Game::baseEntrance = SceneObject::create("BaseEntrance", {0, 0, -1000});
    Game::targetMarker = stub();
    Game::targetMarkerMeshRenderer = stub().add<MeshRenderer>();
    Game::countMinersRescuedTextField = stub().add<Text>();
    // No advice windows open in the tutorial.
    Game::isTutorialMode = true;
    // Must exist before addTruck runs, which looks up the plate by this path.
    SceneObject::create("Helipad", {0, 0, -500}).addChild("top").addChild("rechargingPlate");
    Scene::defineTemplate("miner", furnishMiner);
    Scene::build([this] { truck = addTruck(); });
    truck->vehicleIsRepaired();
    runFrames(1);
}

} // namespace lw
