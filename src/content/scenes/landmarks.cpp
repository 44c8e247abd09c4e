/*
 * Sets up the fixed scenery: the base building, the helipad, the crashed drop ship, and the lamp
 * posts and stores around the base. Sites on the map go through onGround for their position, while
 * lamps, fires and smoke are placed relative to the object that they belong to. addColony puts the
 * base together but leaves out the crashed ship, which has a function of its own.
 */
#include "content/scenes/landmarks.h"

#include "content/map.h"
#include "content/models/colony.h"
#include "content/models/ground.h"
#include "content/models/palette.h"
#include "content/templates/effects.h"
#include "engine/graphics/light.h"
#include "engine/graphics/model.h"
#include "engine/scene/scene.h"
#include "game/support/spinners.h"

namespace lw {
namespace {

// Each entry is a position and a yaw in degrees. The height stays 0 here because onGround is
// applied when the post is placed.
constexpr Map::Site LAMP_POSTS[] = {
    {{461, 0, 866}, 150}, {{529, 0, 864}, 225}, {{434, 0, 829}, 90}, {{505, 0, 778}, 200}, {{440, 0, 780}, 225}};

SceneObject& createAt(const char* name, Map::Site site) {
    return SceneObject::create(name, onGround(site.position)).setEulerAngles({0, site.yaw, 0});
}

// The site is given in map coordinates but the model becomes a child, so the parent has to stand
// unturned at the origin, as BaseDetritus does.
SceneObject& addProp(SceneObject& parent, const char* name, MeshPtr mesh, Map::Site site) {
    return addModel(parent, name, std::move(mesh), onGround(site.position)).object().setEulerAngles({0, site.yaw, 0});
}

} // namespace

// Expects a building that already stands in its place. The offsets are local, so the parts move
// and turn with it.
void furnishBaseBuilding(SceneObject& building) {
    addModel(building, "model", Models::baseBuilding());
    addModel(building, "doorLeaves", Models::blastDoor());
    auto& radar = addModel(building, "radar", Models::radarDish(), {0, 23.4f, 0}).object().add<rotateObject>();
    radar.dirForward = false;
    radar.dirUp = true;
    radar.rotationSpeed = radar.maxSpeed = 40;

    // One lamp for each side: the yaw swings the same offset round the centre. At 0 it lies at
    // BUNKER_RADIUS + 4 along z, and at 90 it lies that far out along x, still 8 up.
    for (const float yaw : {0.0f, 90.0f, 180.0f, 270.0f})
        addLamp(building, "doorLamp", euler(0, yaw, 0) * Vec3(0, 8, Map::BUNKER_RADIUS + 4), Paint::LAMP, 6, 30);
    addLamp(building, "chamberLamp", {-31.4f, 17, 3.8f}, Paint::SCREEN, 5, 22);
    addLamp(building, "beacon", {-3.6f, 31.2f, -3}, Paint::WARNING, 2, 6).halo = 2.5f;
    addSmoke(building, "exhaust", {37.8f, 23, 4.6f}, 1.8f, Color::hex(0x9a9a9a));
}

SceneObject& addHelipad() {
    SceneObject& helipad = createAt("Helipad", {Map::HELIPAD});
    SceneObject& top = addModel(helipad, "top", Models::helipad()).object();
    // The plate gets no model here; it is a bare child that marks a spot half a unit above the
    // top's origin.
    top.addChild("rechargingPlate", {0, 0.5f, 0});
    addLamp(top, "glow", {0, 5, 0}, Paint::SCREEN, 4, 24);
    return helipad;
}

// Flames, smoke and light sit almost above one another, at heights 9.5, 12 and 14, so moving the
// fire means moving all three.
SceneObject& addCrashedDropShip() {
    SceneObject& wreck = createAt("crashedDropShip", Map::CRASHED_DROP_SHIP);
    addModel(wreck, "model", Models::crashedDropShip());
    addFire(wreck, "fire", {2.5f, 9.5f, -8}, 4);
    addSmoke(wreck, "smoke", {2.5f, 12, -8}, 4.5f);
    addLamp(wreck, "firelight", {3, 14, -8}, Paint::FLAME, 8, 42);
    addSound(wreck, "fireLoop", Playing::Looping, 0.5f);
    return wreck;
}

SceneObject& addBaseDetritus() {
    SceneObject& detritus = SceneObject::create("BaseDetritus");
    for (const Map::Site& site : LAMP_POSTS) {
        SceneObject& post = addProp(detritus, "lampPost", Models::lampPost(), site);
        // The lamp hangs half a unit below the post's top and 1.4 in front of it, so the post's
        // yaw decides which way it reaches out.
        addLamp(post, "lamp", {0, Models::LAMP_POST_HEIGHT - 0.5f, 1.4f}, Paint::LAMP, 8, 46).halo = 2.4f;
    }
    addProp(detritus, "crates", Models::crates(), {{468, 0, 798}, 20});
    addProp(detritus, "crates", Models::crates(), {{552, 0, 868}, 130});
    addProp(detritus, "drums", Models::drums(), {{504, 0, 799}, 0});
    addProp(detritus, "drums", Models::drums(), {{575, 0, 832}, 70});
    return detritus;
}

// The last two pieces are made from templates by name, so both names must be known to Scene when
// this runs.
void addColony() {
    addGround();
    furnishBaseBuilding(createAt("BaseBuilding", {Map::BUNKER}));
    addHelipad();
    addBaseDetritus();
    Scene::instantiate("BouldersInTerrain");
    Scene::instantiate("AdditionalBaseTheming");
}

} // namespace lw
