/*
 * Builds sentry guns, both the kind that stands on the ground and the kind fixed to a truck. Both
 * go through addTurret, which makes two linked halves: an unseen turret under the pitched root,
 * which senses and aims, and a visible head in an upright frame, which GunHead turns after it. The
 * burst, labels and range ring hang on the visible half and are handed to the scripts by
 * reference. dressSentryGun adds the head alone, with no behaviour.
 */
#include "content/templates/structure_kit.h"

#include "content/models/palette.h"
#include "content/models/structures.h"
#include "content/templates/effects.h"
#include "content/templates/markers.h"
#include "content/templates/structures.h"
#include "content/tuning/structures.h"
#include "engine/graphics/model.h"
#include "engine/graphics/text_mesh.h"
#include "engine/physics/collider.h"
#include "game/base/object_placement_script.h"
#include "game/base/obstacle_script.h"
#include "game/base/sentry_gun_script.h"
#include "game/frontend/timer_components.h"
#include "game/layers.h"

#include <fmt/format.h>

namespace lw {
namespace {

// A gun lies on its back, so that its turret's z points up.
constexpr float GUN_PITCH = 270;
constexpr float BURST_SECONDS = 0.3f;

// The turret takes aim in jumps. The head that the player sees swings after it.
class GunHead : public Behaviour {
public:
    Ref<SceneObject> barrel;

private:
    static constexpr float DEGREES_PER_SECOND = 720;

    void lateFrame() override {
        // The barrel lies on its back with the root, so its up axis serves as the head's forward
        // and its forward as the head's up. At 720 degrees a second a quarter turn takes 0.125
        // seconds, and an error within 0.2 degrees is left alone.
        const Quat aim = lookRotation(barrel->up(), barrel->forward());
        if (angleBetween(object().rotation(), aim) > 0.2f)
            object().setRotation(rotateTowards(object().rotation(), aim, DEGREES_PER_SECOND * Time::frameTime()));
    }
};

SceneObject& addHead(SceneObject& frame, int grade, float pivotHeight) {
    const MeshPtr mesh =
        cachedMesh(fmt::format("sentry head {}", grade), [=](MeshBuilder& b) { Models::sentryHead(b, grade); });
    return addModel(frame, "head", mesh, {0, pivotHeight, 0}).object();
}

SceneObject& addBurst(SceneObject& head, int grade) {
    SceneObject& burst = addMuzzleFlash(head, "burst", {0, 0, Models::SENTRY_MUZZLE_REACHES.at(grade)},
                                        3 + float(grade), Tuning::SENTRY_GUNS.at(grade).range * 0.6f);
    // The burst hides itself again, so whoever fires only has to show it. Its sound plays on
    // enable and is therefore heard once for each showing.
    burst.add<TimedObjectSetInactive>().delay = BURST_SECONDS;
    addSound(burst, grade == 0 ? "sentryBurstLight" : "sentryBurstHeavy", Playing::OnEnable, 0.7f);
    return burst;
}

gunTurretScript& addTurret(SceneObject& root, SceneObject& frame, int grade, float pivotHeight) {
    const Tuning::SentryGun& tuning = Tuning::SENTRY_GUNS.at(grade);
    // The root's z points up, so the pivot height is given along z here but along y for the head
    // in the upright frame. Both name the same point, and the two have to change together.
    SceneObject& rotatingGun = root.addChild("rotatingGun", {0, 0, pivotHeight}).setLayer(Layer::SENSOR);
    rotatingGun.add<SphereCollider>(tuning.range).sense(maskOf(Layer::ALIEN));
    auto& turret = rotatingGun.add<gunTurretScript>();
    turret.bulletDamage = tuning.damage;
    turret.gunFiringRate = tuning.secondsBetweenShots;
    turret.frequencyToConsiderTarget = tuning.secondsBetweenShots / 2;
    turret.ammunitionCount = turret.maxAmmunitionCount = Tuning::SENTRY_GUN_SHOTS;
    // It fires over barriers.
    turret.legitTargetlayermask = maskOf(Layer::ALIEN, Layer::TERRAIN, Layer::FIXED_OBSTACLE);
    turret.gunBarrel = rotatingGun.addChild("barrel");

    SceneObject& head = addHead(frame, grade, pivotHeight);
    head.add<GunHead>().barrel = turret.gunBarrel;
    turret.gunfireFlare = addBurst(head, grade);
    // The ammunition count and the OFF sign share this point; the sign starts hidden.
    const Vec3 labelPoint{0, pivotHeight + 4, 0};
    turret.ammoCountText = addAmmunitionLabel(frame, labelPoint).object();
    turret.disabledIndicator = addTextLabel(frame, "switchedOff", labelPoint, Paint::AMBER, 3, "OFF").object().hide();

    auto& sentry = root.add<SentryGunScript>();
    sentry.rotatingGun = rotatingGun;
    sentry.gunScript = turret;
    sentry.rangeSphere = addRangeRing(frame, "range", tuning.range, Paint::SCREEN);
    return turret;
}

} // namespace

void dressSentryGun(SceneObject& look, int grade) {
    addHead(look, grade, Models::SENTRY_PIVOT_HEIGHTS.at(grade));
}

void furnishSentryGun(SceneObject& root, const StructureDesign& design) {
    const Structure gun(root, design, {.pitch = GUN_PITCH});
    gun.makeDamageable("defensive");
    gun.makeSolid();
    gun.placement.dontModifyRotationOnStartup = true;
    gun.placement.isRotationAdjustable = gun.placement.isHeightAdjustable = false;
    gun.placement.canBePlacedOnTruck = gun.placement.canBeEnabledDisabled = true;
    addTurret(root, gun.frame, design.grade, Models::SENTRY_PIVOT_HEIGHTS.at(design.grade));
}

void furnishTruckGun(SceneObject& object, int gunNumber) {
    // Gun numbers start at 1 and grades at 0: gun 1 takes its terms and health from "sentryGun1"
    // and its turret from grade 0.
    const Tuning::Structure& tuning = Tuning::structure(fmt::format("sentryGun{}", gunNumber));
    auto& placement = object.add<ObjectPlacementScript>();
    setTermsOfTrade(placement, tuning);
    placement.objectRequiresPower = false;
    placement.canBeEnabledDisabled = true;
    // A truck's gun skips construction: it starts built, working and at full health.
    placement.state = ObjectPlacementScript::STATE_BUILT;
    placement.isOperational = true;
    auto& obstacle = object.add<ObstacleScript>();
    obstacle.health = obstacle.maxHealth = tuning.health;

    object.setLocalEulerAngles({GUN_PITCH, 0, 0});
    // The opposite pitch cancels the root's, which leaves the frame upright for the mount, head
    // and labels.
    SceneObject& frame = object.addChild("frame").setLocalEulerAngles({-GUN_PITCH, 0, 0});
    addModel(frame, "mount", cachedMesh("truck gun mount", Models::truckGunMount));
    gunTurretScript& turret = addTurret(object, frame, gunNumber - 1, Models::TRUCK_GUN_PIVOT_HEIGHT);
    turret.isMountedOnTruck = true;
    turret.objectPlacementScript = placement;
}

} // namespace lw
