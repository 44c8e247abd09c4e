/*
 * Fits out the truck, whose VehicleScript already stands in the scene, with its body, wheels,
 * seats, guns, colliders and read-outs. What has to follow the ground hangs from a chassis that
 * Suspension places anew at each physics step, while the colliders and read-outs hang from the
 * root, whose origin is meant to ride ORIGIN_HEIGHT above the ground. The builders hand the parts
 * to VehicleScript, and the miners' seats and the guns to SceneLinks. Looks for a passing state,
 * such as wrecked or charging, are built at once and start hidden.
 */
#include "content/scenes/game/game_scene.h"

#include "content/models/palette.h"
#include "content/models/rescue_models.h"
#include "content/templates/effects.h"
#include "content/templates/markers.h"
#include "content/templates/structures.h"
#include "content/tuning/rescue.h"
#include "engine/graphics/light.h"
#include "engine/graphics/model.h"
#include "engine/graphics/text_mesh.h"
#include "engine/physics/collider.h"
#include "engine/terrain/terrain.h"
#include "game/aliens/physical_collision_script.h"
#include "game/control/game_tag_comparer.h"
#include "game/control/scene_links.h"
#include "game/layers.h"
#include "game/marines/sit_on_landscape.h"
#include "game/support/drone_script.h"
#include "game/support/spinners.h"
#include "game/support/vehicle_parts.h"
#include "game/support/vehicle_script.h"

namespace lw {
namespace {

using namespace Models;

// Of the truck's origin, from which it looks for obstacles.
constexpr float ORIGIN_HEIGHT = 2.5f;
// Measured from the ground, as the chassis is. On the root it must first be lowered by
// ORIGIN_HEIGHT.
constexpr Vec3 LABEL_POINT{0, 13, 0};

// Rests the body on the ground below its axles, whatever way its parent leans.
class Suspension : public Behaviour {
    // Works out the whole pose afresh from the parent's position and yaw, so nothing builds up
    // from step to step. The object must have a parent.
    void physicsStep() override {
        const SceneObject& truck = *object().parent();
        const Quat heading = euler(0, yawOf(truck.forward()), 0);
        const auto groundAt = [&](float x, float z) {
            return Terrain::onGround(truck.position() + heading * Vec3(x, 0, z));
        };
        // Ground points on the centre line below the first and the last axle. The body takes their
        // mean height: 2 in front and 3 behind put it at 2.5, with its nose down.
        const Vec3 front = groundAt(0, TRUCK_AXLES.front()), rear = groundAt(0, TRUCK_AXLES.back());
        // From the left track to the right one, which gives the sideways slope.
        const Vec3 across = groundAt(TRUCK_HALF_TRACK, 0) - groundAt(-TRUCK_HALF_TRACK, 0);
        // The order of the cross product matters. On level ground front - rear points along +z and
        // across along +x, and their product is +y, which is up; swapped, it would turn the body
        // upside down.
        object()
            .setPosition(withY(truck.position(), (front.y + rear.y) / 2))
            .lookAlong(front - rear, cross(front - rear, across));
    }
};

// A steering knuckle turns about its z axis, so it is stood upright between the hub and the wheel.
SceneObject& addSteering(SceneObject& hub, Ref<wheelSteeringScript>& steering) {
    steering = hub.addChild("kingpin").setLocalEulerAngles({-90, 0, 0}).addChild("knuckle").add<wheelSteeringScript>();
    // The stub's 90 degrees undo the kingpin's -90, so a wheel hung here stands as it would on the
    // hub itself, yet turns with the knuckle between them.
    return steering->object().addChild("stub").setLocalEulerAngles({90, 0, 0});
}

void addWheels(VehicleScript& truck, SceneObject& chassis) {
    // A wheel that rolls without slipping turns by speed / radius, in radians. A speed of 12 on a
    // radius of 1.5 would give 8 radians, or about 458 degrees, per second.
    truck.wheelRotationSpeed = degrees(Tuning::TRUCK_SPEED / TRUCK_WHEEL_RADIUS);
    // The left wheels come first, from front to rear, and then the right ones. With three axles, i
    // = 4 would be the right wheel of axle 1. The script's arrays must hold two wheels for each
    // entry of TRUCK_AXLES, or the split between left and right fails.
    for (std::size_t i = 0; i < truck.wheelRotationScript.size(); ++i) {
        const bool isLeft = i < TRUCK_AXLES.size();
        const std::size_t axle = i % TRUCK_AXLES.size();
        SceneObject& hub = chassis.addChild(
            "hub", {isLeft ? -TRUCK_HALF_TRACK : TRUCK_HALF_TRACK, TRUCK_WHEEL_RADIUS, TRUCK_AXLES[axle]});
        truck.wheelSitOnLandscapeScript[i] = hub.add<sitOnLandscapeEachStep>();
        // The hub is at the wheel's centre, so it has to stay one radius above the ground for the
        // tyre to touch it.
        truck.wheelSitOnLandscapeScript[i]->heightOffset = TRUCK_WHEEL_RADIUS;

        // The reference is picked for every wheel, but it is filled just for axle 0, since the
        // front wheels alone are steered. The others hang straight from their hub.
        auto& steering = isLeft ? truck.wheelSteeringScriptFrontLeft : truck.wheelSteeringScriptFrontRight;
        SceneObject& carrier = axle == 0 ? addSteering(hub, steering) : hub;
        auto& spinner = addModel(carrier, "wheel", truckWheel()).object().add<rotateObjectDirectSpeed>();
        spinner.dirForward = false;
        spinner.dirRight = true;
        truck.wheelRotationScript[i] = spinner;
    }
}

SceneObject& addHeadLamps(SceneObject& chassis) {
    // The lights are children of the lamp model, so hiding this one object puts out the head lamps
    // and the deck lamp together.
    SceneObject& lamps = addModel(chassis, "headLamps", truckLamps()).object();
    for (const float x : {-2.9f, 2.9f}) {
        Light& lamp = addLamp(lamps, "lamp", {x, 5, 10.6f}, Paint::LAMP, 11, 75);
        lamp.kind = Light::Spot;
        lamp.halo = 1.2f;
        lamp.beam = 0.25f;
        lamp.object().setLocalEulerAngles({9, 0, 0});
    }
    addLamp(lamps, "deckLamp", {0, 13, -2}, Paint::COLD_LAMP, 3.5f, 22);
    return lamps;
}

// Smoke, embers and caption all hang from the damage model, so showing the returned object brings
// on the whole wrecked look.
SceneObject& addWreckedLook(SceneObject& chassis) {
    SceneObject& damage = addModel(chassis, "vehicleIsWreckedLabel", truckDamage()).object();
    addSmoke(damage, "smoke", {0, 7, 9}, 2.6f);
    addLamp(damage, "embers", {0, 9, 10}, Paint::FLAME, 5, 22);
    addTextLabel(damage, "caption", LABEL_POINT, Paint::WARNING, 2, "TRUCK DOWN");
    return damage.hide();
}

void addBody(VehicleScript& truck, SceneObject& chassis) {
    addModel(chassis, "body", truckBody()).object().add<VehicleVisibilityScript>().vehicleScript = truck;
    // The tailgate is the same model twice on the same hinge, once raised and once lowered.
    // Opening it means showing one and hiding the other. The lowered one is also stretched to 2.6
    // times its height.
    truck.tailgateUp = addModel(chassis, "tailgateUp", truckTailgate(), TRUCK_TAILGATE_HINGE).object();
    truck.tailgateDown = addModel(chassis, "tailgateDown", truckTailgate(), TRUCK_TAILGATE_HINGE)
                             .object()
                             .setLocalEulerAngles({-128, 0, 0})
                             .setLocalScale({1, 2.6f, 1})
                             .hide();
    // The sound is tied to the lowered tailgate being enabled, so it plays when that model is
    // shown and needs no call of its own.
    addSound(*truck.tailgateDown, "servo", Playing::OnEnable);
    truck.headLamps = addHeadLamps(chassis);
    truck.vehicleIsWreckedLabel = addWreckedLook(chassis);
    // The engine loop has a hidden object to itself, so it can be switched without touching the
    // rest of the chassis.
    truck.soundTruckMoving = chassis.addChild("soundTruckMoving").hide();
    addSound(*truck.soundTruckMoving, "truckLoop", Playing::Looping);
    addWheels(truck, chassis);
}

// Three abreast: the marines crouch behind the cab, and the miners have the benches.
void addSeats(GameScene& scene, SceneObject& chassis) {
    constexpr std::array MARINE_ROWS{0.4f, -2.4f};
    constexpr float PITCH = 2.5f;
    for (std::size_t i = 0; i < scene.truck.seatingPositionMarine.size(); ++i) {
        // Column i % 3 gives -2.5, 0 or 2.5 across, and i / 3 gives the row, so seat 4 is in the
        // middle of the second row. The cast has to come before the subtraction, because the
        // unsigned 0 - 1 would wrap round to a huge number. MARINE_ROWS has two rows, which is
        // enough for six seats at most.
        const float x = PITCH * (float(i % 3) - 1);
        scene.truck.seatingPositionMarine[i] = chassis.addChild("marineSeat", {x, TRUCK_DECK, MARINE_ROWS[i / 3]});
        SceneLinks::mainTruckMinerPosition[i] = chassis.addChild("minerSeat", {x, TRUCK_DECK, TRUCK_BENCHES[i / 3]});
    }
}

// Both guns use the same mount and would stand inside each other if shown together. They are
// furnished through SceneLinks, so those references must be set first.
void addGuns(SceneObject& chassis) {
    SceneLinks::truckSentryGunOne = chassis.addChild("truckSentryGunOne", TRUCK_GUN_MOUNT).hide();
    SceneLinks::truckSentryGunTwo = chassis.addChild("truckSentryGunTwo", TRUCK_GUN_MOUNT).hide();
    furnishTruckGun(*SceneLinks::truckSentryGunOne, 1);
    furnishTruckGun(*SceneLinks::truckSentryGunTwo, 2);
}

// The contact trigger is narrower than the truck's path graph leaves room for, so that a planned route never halts it.
void addColliders(VehicleScript& truck) {
    // The colliders go on the root and not on the chassis, so they do not take on the lean that
    // Suspension gives the body.
    SceneObject& root = truck.object();
    root.addChild("hull", {0, 1.5f, 0}).setTag(GameTagComparer::VEHICLE).add<BoxCollider>(Vec3(9, 8, 22));
    // Larger than the hull, at 15 by 27 against 9 by 22, so that the truck can also be picked by
    // pointing just beside it.
    root.addChild("selection", {0, 1, 0})
        .setTag(GameTagComparer::VEHICLE)
        .setLayer(Layer::SELECTABLE)
        .add<BoxCollider>(Vec3(15, 7, 27));
    root.addChild("isVisible", {0, 5, 5}).setLayer(Layer::VICTIM_SIGHT_PROBE).add<SphereCollider>(0.5f);
    // Lowered by the height of the origin, which brings it down to the ground under the truck.
    truck.rechargingDetector = root.addChild("rechargingDetector", {0, -ORIGIN_HEIGHT, 0});

    // The hull ends at z = 11, and this box is 3 deep around that point. It reaches from 9.5 to
    // 12.5 and so meets aliens 1.5 ahead of the hull.
    SceneObject& ram = root.addChild("ram", {0, 0, 11}).setLayer(Layer::SENSOR);
    ram.add<BoxCollider>(Vec3(9.5f, 6, 3)).sense(maskOf(Layer::ALIEN));
    ram.add<VehicleRamColliderScript>().vehicleScript = truck;

    SceneObject& contact = root.addChild("physicalCollider").setLayer(Layer::SENSOR);
    contact.add<SphereCollider>(3.0f).sense(maskOf(Layer::STRUCTURE, Layer::ALIEN, Layer::MINER));
    contact.add<PhysicalCollisionScript>().isVehicle = true;
    // Structures alone count as obstacles here, while the contact trigger above senses aliens and
    // miners as well.
    truck.obstacleLayermask = maskOf(Layer::STRUCTURE);
}

void addReadOuts(VehicleScript& truck) {
    SceneObject& root = truck.object();
    // The root's origin is 2.5 above the ground, so the height becomes 13 - 2.5 = 10.5. On level
    // ground this matches the "TRUCK DOWN" caption, which hangs from the chassis.
    const Vec3 point = LABEL_POINT - WORLD_UP * ORIGIN_HEIGHT;
    truck.powerBarLabel = addBarLabel(root, "powerBarLabel", point, Paint::AMBER, 0).object();
    truck.healthBarLabel = addBarLabel(root, "healthBarLabel", point, Paint::SCREEN, 1).object();
    truck.repairFromWreckedProgressBarLabel =
        addBarLabel(root, "repairFromWreckedProgressBarLabel", point, Paint::AMBER, 0).object().hide();
    truck.powerLowIndicator =
        addTextLabel(root, "powerLowIndicator", point, Paint::WARNING, 2, "POWER LOW").object().hide();
    truck.powerRechargingIndicator =
        addTextLabel(root, "powerRechargingIndicator", point, Paint::AMBER, 2, "CHARGING").object().hide();
    truck.healthLowIndicator =
        addTextLabel(root, "healthLowIndicator", point, Paint::WARNING, 3, "HULL DAMAGED").object().hide();
    truck.healthRechargingIndicator =
        addTextLabel(root, "healthRechargingIndicator", point, Paint::SCREEN, 3, "REPAIRING").object().hide();
    addMapMark(root, Paint::SCREEN, 7, "TRUCK");
}

} // namespace

void addTruck(GameScene& scene) {
    VehicleScript& truck = scene.truck;
    // The truck shares the drone's recharging plate, so the drone must have been given its plate
    // before this runs.
    truck.rechargingPlate = scene.drone.rechargingPlate;
    truck.speed = Tuning::TRUCK_SPEED;
    truck.rotationSpeed = Tuning::TRUCK_TURNING_SPEED;
    truck.heightAdjustment = ORIGIN_HEIGHT;
    // A root object of its own, so that the end of the route stays where it is put while the truck
    // moves.
    truck.obstacleAvoidanceTargetPosition = SceneObject::create("TruckRouteEnd");

    // The tag and the layer are set on the truck's root, but addChild returns the new child, so
    // chassis is that child. Suspension needs it so, since it reads the place and heading of its
    // parent.
    SceneObject& chassis = truck.object().setTag(GameTagComparer::VEHICLE).setLayer(Layer::VEHICLE).addChild("chassis");
    chassis.add<Suspension>();
    addBody(truck, chassis);
    addSeats(scene, chassis);
    addGuns(chassis);
    addColliders(truck);
    addReadOuts(truck);
    // The ring hangs from the chassis, so it lies along the slope with the body.
    truck.vehicleSelectedIndicator = addSelectionRing(chassis, "vehicleSelectedIndicator", 14);
}

} // namespace lw
