#pragma once

#include "engine/scene/behaviour.h"
#include "game/saves/game_state_definition.h"
#include "game/saves/mirrored_fields.h"
#include "game/saves/placeable_object_definition.h"

namespace lw {

class AlienScriptNew;
class ObjectPlacementScript;

// The turning part of a sentry gun. The SphereCollider trigger on its own object is its range. It takes the first
// alien that it can see and shoots it until it is dead or the ammunition is spent.
// The turret turns about its local z, which its parent must point straight up; the muzzle then lies along its local y.
class gunTurretScript : public Behaviour {
public:
    // Set by the template. `rotationSpeed` is in radians a second, the rate and the frequency are seconds, and sight
    // rays start `height` above the turret.
    int bulletDamage = 30;
    float gunFiringRate = 1;
    float maxAmmunitionCount = 100;
    float frequencyToConsiderTarget = 1;
    float rotationSpeed = 0.1f;
    float height = 1;
    // The colliders that the trigger senses, and whatever hides them.
    LayerMask legitTargetlayermask = 0;

    // Set by the template: the barrel, which tips about its local x, the flash, the read-out (a TextMesh) and the sign
    // of a gun that is switched off.
    Ref<SceneObject> gunBarrel;
    Ref<SceneObject> gunfireFlare;
    Ref<SceneObject> ammoCountText;
    Ref<SceneObject> disabledIndicator;

    // The scene sets both for a gun on the truck; a placed gun gets its placement when its record is bound.
    bool isMountedOnTruck = false;
    Ref<ObjectPlacementScript> objectPlacementScript;

    float ammunitionCount = 100;
    float ammunutionPercentage = 100;
    Ref<SceneObject> gunTarget;

    // Switched on, built, powered, and not on a wrecked truck.
    [[nodiscard]] bool isOperational() const;
    // The caller charges for it.
    void reloadToPercentage(int percentage);
    void recalculateAmmunitionPercentage() { ammunutionPercentage = ammunitionCount / maxAmmunitionCount * 100; }

private:
    void start() override;
    void onTriggerStay(Collider& other) override;
    void lateFrame() override;

    [[nodiscard]] bool isOnDeadTruck() const;
    [[nodiscard]] Ref<Collider> firstThingSeenTowards(const SceneObject& candidate) const;
    void reEnableColliderPeriodically();
    void aim();
    void rotateTowards(Vec3 point);
    void rotateAwayFrom(Vec3 point);
    void turnForwardAxisTowards(Vec3 direction);
    void keepOnlyTurnAboutLocalZ();
    void nextFiringTime();
    void shoot();
    void storeAmmunitionCount();
    void drawReadout();

    Ref<AlienScriptNew> alienScript;
    Ref<SphereCollider> collider;
    Ref<TextMesh> ammoReadout;
    float timeLastTargettedAlien = 0;
    bool needToPerformLateStep = false;
    bool hasShownWarning = false;
    bool hasShownCritical = false;
};

// The fields that a placed sentry's gun and the sentry's record hold alike.
template <class Visit>
void forEachMirroredField(gunTurretScript& live, PlaceableObjectDefinition& record, Visit visit) {
    visit(live.ammunitionCount, record.ammunitionCount);
}

// The truck's gun keeps its ammunition in the game-state record, which nothing reads back.
template <class Visit>
void forEachMirroredField(gunTurretScript& live, GameStateDefinition& record, Visit visit) {
    visit(live.ammunitionCount, record.truckGunTurretAmmunitionCount, Mirror::ToRecord);
}

} // namespace lw
