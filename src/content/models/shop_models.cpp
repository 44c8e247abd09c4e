/*
 * Dresses an object as one item of the shop. addShopModel() picks the look: three items are told
 * by the handler that buys them and get a model chosen or put together here, and the rest go by
 * their template's name to furnishStructureLook().
 */
#include "content/models/shop_models.h"

#include "content/models/drone.h"
#include "content/models/palette.h"
#include "content/templates/structures.h"
#include "engine/graphics/model.h"
#include "game/base/shop_items.h"
#include "game/interface/menu_options_controller_script.h"

namespace lw {
namespace {

// A lit tank on a bed, with its bottles at the head and its monitor at the foot.
void lazarusChamber(MeshBuilder& b) {
    b.color(Paint::GUNMETAL).taperedBox({0, 0.7f, 0}, {4.4f, 1.4f, 8.6f}, {0.85f, 0.95f}, {}, 0.15f);
    b.color(Paint::HULL).box({0, 1.7f, 0}, {3.9f, 0.8f, 8.2f}, 0.25f);
    b.glow(Paint::SCREEN, 0.55f).cylinder({0, 2.5f, -3.4f}, {0, 2.5f, 3.4f}, 1.55f, 10);
    // The collars hide the tank's ends: each runs from 3.15 to 4.05 along z, and the tank stops at
    // 3.4.
    for (const float z : {-3.6f, 3.6f})
        b.color(Paint::HULL).cylinder({0, 2.5f, z - 0.45f}, {0, 2.5f, z + 0.45f}, 1.8f, 10);
    for (const float z : {-1.1f, 1.1f})
        b.color(Paint::STEEL).cylinder({0, 2.5f, z - 0.1f}, {0, 2.5f, z + 0.1f}, 1.66f, 10);
    // Two crossed bars, centred at 4.08 and 0.1 thick, stand 0.08 out from the collar's end at
    // 4.05.
    b.glow(Paint::SCREEN).box({0, 2.7f, 4.08f}, {1.4f, 0.4f, 0.1f}).box({0, 2.7f, 4.08f}, {0.4f, 1.4f, 0.1f});
    b.mirrored([&] {
        b.color(Paint::TEAL).lathe({1.1f, 0, -4.9f}, {{0.65f, 0}, {0.65f, 3.8f}, {0.25f, 4.4f}, {0.25f, 4.7f}});
        b.color(Paint::SOOT).tube({{{1.1f, 4.6f, -4.9f}, 0.14f}, {{0.9f, 5, -4.2f}, 0.14f}, {{0.6f, 4, -3.6f}, 0.14f}});
        b.color(Paint::HAZARD).box({2, 0.8f, 0}, {0.2f, 0.3f, 6});
    });
}

void addArmedDrone(SceneObject& object) {
    // The drone's own origin is its lens.
    SceneObject& drone = object.addChild("drone", {0, 0, 1});
    addModel(drone, "body", Models::droneBody());
    addModel(drone, "ducts", Models::droneDucts());
    // Multiplying by the side mirrors the hub in x, so one position serves both rotors.
    for (const float side : {-1.0f, 1.0f})
        addModel(drone, "blades", Models::droneBlades(), Models::DRONE_ROTOR_HUB * Vec3(side, 1, 1));
    for (const Vec3& rail : Models::DRONE_MISSILE_RAILS)
        addModel(drone, "missile", Models::droneMissile(), rail);
}

} // namespace

void addShopModel(SceneObject& object, const ShopItem& item) {
    // Handlers are compared, not names, so a new item with a look of its own needs a branch here;
    // without one its templateName decides.
    if (item.buyClicked == &MenuOptionsControllerScript::buyDroneWeaponsSystemClicked)
        addArmedDrone(object);
    else if (item.buyClicked == &MenuOptionsControllerScript::buyDroneMissile1Clicked)
        addModel(object, "missile", Models::droneMissile()).object().setLocalEulerAngles({-25, 90, 0});
    else if (item.buyClicked == &MenuOptionsControllerScript::buyLazarusChamberClicked)
        addModel(object, "chamber", cachedMesh("lazarus chamber", lazarusChamber));
    else
        furnishStructureLook(object, item.templateName);
}

} // namespace lw
