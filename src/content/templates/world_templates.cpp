/*
 * Defines the scenery round the base: a thunderstorm, a field of boulders, and props at the
 * compound and the mines. The storm is alive: furnishLightning builds one bolt, and a Storm on the
 * root moves, flashes and hides it in an endless routine. The rest is placed once, by scatter.
 * Bolt shape and boulder field use random sources with fixed seeds, so they come out the same each
 * time, while the storm's timing and aim draw on the shared decoration source.
 */
#include "content/templates/templates.h"

#include "content/map.h"
#include "content/models/colony.h"
#include "content/models/ground.h"
#include "content/models/noise.h"
#include "content/models/palette.h"
#include "content/templates/effects.h"
#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/light.h"
#include "engine/graphics/model.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/scene.h"
#include "game/layers.h"

namespace lw {
namespace {

// Now and then a bolt strikes somewhere ahead of the camera, lights the whole sky, and thunders.
class Storm : public Behaviour {
public:
    Ref<SceneObject> strike;
    Ref<Light> flash;
    Ref<AudioSource> thunder;

private:
    // The bolt may still be showing if the storm was switched off in mid-flash, so it is hidden
    // before the routine starts.
    void onEnable() override {
        strike->hide();
        startRoutine(rage());
    }

    Routine rage() {
        Random& random = Random::decoration();
        for (;;) {
            co_await waitSeconds(random.range(14, 38));
            const float range = random.range(350, 900);
            aimStrike(range);
            // Four steps of 0.06 s make a flicker of about a quarter of a second.
            for (const float brightness : {0.7f, 0.15f, 0.5f, 0.2f}) {
                flash->intensity = brightness;
                co_await waitSeconds(0.06f);
            }
            // The flash light sits on the bolt itself, so this puts out the light too.
            strike->hide();
            // Sound lags behind light: a strike at 350 is heard after about 0.6 s, one at 900
            // after 1.5 s.
            co_await waitSeconds(range / 600);
            thunder->playOneShot(AudioClip::named(range < 520 ? "thunderNear" : "thunderFar"));
        }
    }

    // Picks a spot within 45 degrees of the camera's heading, so the bolt tends to be in view.
    // Without a camera the compound stands in for it.
    void aimStrike(float range) const {
        const Ref<Camera> camera = Camera::main();
        const float heading = (camera ? camera->object().eulerAngles().y : 0) + Random::decoration().range(-45, 45);
        const Vec3 from = camera ? camera->position() : Map::COMPOUND;
        // Multiplying the heading by 7 gives the one mesh a different side at each strike: 10
        // degrees becomes 70, 20 becomes 140.
        strike->setPosition(withY(from + euler(0, heading, 0) * WORLD_FORWARD * range, 0))
            .setEulerAngles({0, heading * 7, 0})
            .show();
    }
};

// Walks down in jagged steps until it passes the ground or runs out of segments. From 420, with
// drops of 20 to 42, that takes 10 to 21 steps, so the main bolt's 30 are ample.
void addFork(MeshBuilder& b, Random& random, Vec3 from, float radius, int segments) {
    for (int i = 0; i < segments && from.y > 0; ++i) {
        const Vec3 to = from + Vec3(random.range(-22, 22), random.range(-42, -20), random.range(-22, 22));
        b.limb(from, to, radius, radius, 3);
        // Every third joint branches while the limb is thick enough. A branch of 1.5 has a radius
        // of 0.675, below the limit, so the recursion stops after one level.
        if (radius > 1 && i % 3 == 1)
            addFork(b, random, to, radius * 0.45f, 3);
        from = to;
    }
}

void furnishLightning(SceneObject& root) {
    MeshRenderer& bolt = addModel(root, "strike", cachedMesh("lightning bolt", [](MeshBuilder& b) {
                                      Random random(11);
                                      addFork(b.glow(Paint::COLD_LAMP), random, {0, 420, 0}, 1.5f, 30);
                                  }));
    bolt.material = Material::additive();
    auto& storm = root.add<Storm>();
    // The bolt is a child and the script is on the root, so hiding the bolt stops neither the
    // routine nor the sounds.
    storm.strike = bolt.object().setLayer(Layer::EFFECTS);
    storm.flash = bolt.object().add<Light>(Light::Sun, Paint::COLD_LAMP, 0.0f);
    storm.thunder = addConsoleSound(root, {}, Playing::WhenAsked, 0.7f);
    addConsoleSound(root, "rainLoop", Playing::Looping, 0.5f);
}

SceneObject& scatter(SceneObject& root, MeshPtr mesh, Vec3 place, float yaw, float scale = 1) {
    return addModel(root, "prop", std::move(mesh), onGround(place))
        .object()
        .setEulerAngles({0, yaw, 0})
        .setLocalScale(scale);
}

bool isClearOfLandmarks(Vec3 place) {
    const auto isNear = [&](const Map::Site& site) { return flatDistance(place, site.position) < 45; };
    return flatDistance(place, Map::COMPOUND) > 105 && !isNear(Map::CRASHED_DROP_SHIP) &&
           std::ranges::none_of(Map::MINE_ENTRANCES, isNear) && std::ranges::none_of(Map::CRASHED_TRUCKS, isNear);
}

// Nothing walks round them, so they stay small wherever the fighting is thickest.
void furnishBoulders(SceneObject& root) {
    Random random(21);
    // Counts accepted places, so a rejected one is simply tried again and the field ends with 520
    // pieces.
    for (int placed = 0; placed < 520;) {
        const Vec3 place = Map::COMPOUND + euler(0, random.range(0, 360), 0) * WORLD_FORWARD * random.range(100, 820);
        // Comparing the noise with a random threshold gives clusters with ragged edges. Adding,
        // removing or reordering random draws in this loop changes the whole layout.
        if (!isClearOfLandmarks(place) || smoothNoise({place.x, place.z}, 90, 12) < random.range(-0.5f, 0.6f))
            continue;
        // The upper size grows from 2.4 within 180 of the compound to 7.5 beyond 480; halfway, at
        // 330, it is 4.95.
        const float largest = lerp(2.4f, 7.5f, smoothStep(180, 480, flatDistance(place, Map::COMPOUND)));
        // The product of two random values leans towards 0, so small stones are common and large
        // ones rare.
        const float size = lerp(1.1f, largest, random.value() * random.value());
        const float yaw = random.range(0, 360);
        // The count is raised here for all three branches. Number 247 divides by both 19 and 13
        // and becomes basalt, as that test comes first.
        if (++placed % 19 == 0)
            scatter(root, Models::basaltColumns(), place, yaw, largest);
        else if (placed % 13 == 0)
            scatter(root, Models::oreCrystals(), place, yaw, size + 0.8f);
        else
            scatter(root, Models::boulder(placed % Models::BOULDER_KINDS), place, yaw, size);
    }
}

void furnishBaseTheming(SceneObject& root) {
    scatter(root, Models::storageTanks(), {388, 0, 722}, 40);
    scatter(root, Models::storageTanks(), {606, 0, 934}, 135);
    scatter(root, Models::crates(), {404, 0, 716}, 75);
    scatter(root, Models::drums(), {592, 0, 942}, 10);
    for (const Map::Site& mine : Map::MINE_ENTRANCES) {
        // Offsets turned by this are relative to the mine's own facing, so the props keep their
        // arrangement whichever way the entrance looks.
        const Quat facing = euler(0, mine.yaw, 0);
        scatter(root, Models::derrick(), mine.position + facing * Vec3(38, 0, -6), mine.yaw + 20);
        scatter(root, Models::drums(), mine.position + facing * Vec3(-20, 0, 12), mine.yaw);
        scatter(root, Models::crates(), mine.position + facing * Vec3(22, 0, 14), mine.yaw);
        // Gives five markers, at 0.3, 0.45, 0.6, 0.75 and 0.9 of the way from the compound to the
        // mine. The limit of 0.95 leaves room for rounding in the sums.
        for (float along = 0.3f; along < 0.95f; along += 0.15f)
            scatter(root, Models::roadMarker(),
                    lerp(Map::COMPOUND, mine.position, along) + facing * WORLD_RIGHT * 15.0f, 0);
    }
}

} // namespace

void defineWorldTemplates() {
    Scene::defineTemplate("lightning", furnishLightning);
    Scene::defineTemplate("BouldersInTerrain", furnishBoulders);
    Scene::defineTemplate("AdditionalBaseTheming", furnishBaseTheming);
}

} // namespace lw
