/*
 * Builds the scene that squad tests share: the templates that marines and grenades are made from,
 * and the controller, door, markers and truck, which are reached through static links.
 */
#include "game/marines/squad_test.h"

#include "game/control/game_settings_script.h"

namespace lw {

SquadTest::SquadTest() {
    Scene::defineTemplate("Marine", furnishMarine);
    Scene::defineTemplate("SmallGroundExplosion", [](SceneObject&) {});
    Scene::defineTemplate("Grenade", [](SceneObject& root) {
        SphereCollider& blast = root.setLocalScale(0.1f).setLayer(Layer::SENSOR).add<SphereCollider>();
        blast.sense(maskOf(Layer::ALIEN_SIGHT_PROBE)).setEnabled(false);
        root.add<GrenadeShellScript>().collider = blast;
    });

    Game::INSTANCE = addIdle<Game>("controller");
    ConsolePanels::combatHotZoneIndicatorMarine.fill(SceneObject::create("indicator"));
    Game::baseEntrance = SceneObject::create("door", {0, 0, -1000});
    Game::targetMarker = SceneObject::create("targetMarker");
    Game::targetMarkerMeshRenderer = Game::targetMarker->add<MeshRenderer>();
    Game::mainTruckVehicleScript = addIdle<VehicleScript>("truck", {0, 0, 50});
    for (Ref<SceneObject>& seat : truck().seatingPositionMarine)
        seat = truck().object().addChild("seat", {0, 2, 0});
    truck().doorsOpen = true;
    // The script is switched off before its object is shown, so the truck stands there with seats
    // and open doors while its own updates stay off.
    truck().setEnabled(false);
    truck().object().show();
}

} // namespace lw
