/*
 * Gives the tests of the drone and the miners a common field to play on, with helpers to add
 * objects and to look into the message queue. The constructor prepares the links, the template and
 * the truck, after which a test adds its own miners and behaviours. Miners are made from a save
 * record, so a test sets them up through the record's fields.
 */
#pragma once

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/text_mesh.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "game/control/general_dialog_window.h"
#include "game/control/scene_links.h"
#include "game/layers.h"
#include "game/marines/sit_on_landscape.h"
#include "game/saves/game_state_definition.h"
#include "game/saves/miner_definition.h"
#include "game/support/miner_script.h"
#include "game/support/spinners.h"
#include "game/support/vehicle_parts.h"
#include "game/support/vehicle_profile_script.h"
#include "game/support/vehicle_script.h"
#include "support/save_test.h"

namespace lw {

// Flat ground with a game controller that never starts, a working truck at the origin, and a miner's template.
class FieldTest : public SaveTest {
protected:
    FieldTest();

    // Each call makes a new object, but one call at the end of a chain of assignments gives the
    // same object to the whole chain.
    static SceneObject& stub() { return SceneObject::create("stub"); }

    // A behaviour that can be called, but that the engine leaves alone.
    template <class T>
    static T& addIdle(Vec3 position = ORIGIN) {
        // The object is hidden while the behaviour is added and switched off, so the behaviour is
        // already disabled when the object appears.
        SceneObject& object = SceneObject::create("idle", position).hide();
        T& behaviour = object.add<T>();
        behaviour.setEnabled(false);
        object.show();
        return behaviour;
    }

    // Number 0 is the engineer.
    static Ref<MinerScript> addMiner(Vec3 position, int number = 1) {
        // Only x and z go into the record; the height of the given position is ignored.
        MinerDefinition& record = createRecord<MinerDefinition>("MinerDefinition");
        record.positionX = position.x;
        record.positionZ = position.z;
        record.minerNumber = number;
        record.isOnRepairVehicleMission = number == 0;
        return MinerScript::fromFlyWeight(record.object()).get<MinerScript>();
    }

    // Looks for the text as a heading or as a type and leaves the queue as it is. A message that
    // stays queued matches again, so a second check for the same text does not prove a second
    // posting.
    static bool wasPosted(std::string_view headingOrType) {
        return std::ranges::any_of(GeneralDialogWindow::queueMessagesToDisplay, [&](const auto& message) {
            return message.heading == headingOrType || message.messageType == headingOrType;
        });
    }

    Ref<VehicleScript> truck;

private:
    static void furnishMiner(SceneObject& root) {
        root.add<Animator>();
        root.add<AudioSource>();
        root.addChild("body").setLayer(Layer::MINER).setTag("Miner").add<SphereCollider>();
        MinerScript& miner = root.add<MinerScript>();
        miner.salvagedPartsGO = root.addChild("parts");
        miner.alienCollider = root.addChild("alienCollider").add<SphereCollider>();
    }

    static VehicleScript& addTruck() {
        SceneObject& root = SceneObject::create("truck");
        // The loop fills the static seat links themselves. The seats all lie at the same spot on
        // the truck.
        for (Ref<SceneObject>& seat : SceneLinks::mainTruckMinerPosition)
            seat = root.addChild("seat", {0, 2, -1});

        VehicleScript& truck = root.add<VehicleScript>();
        truck.rechargingDetector = root.addChild("rechargingDetector");
        // These indicators and the labels below get an object each, so unlike the parts on shared
        // stubs they can be told apart.
        for (Ref<SceneObject>* indicator : {&truck.powerLowIndicator, &truck.powerRechargingIndicator,
                                            &truck.healthLowIndicator, &truck.healthRechargingIndicator})
            *indicator = root.addChild("indicator");
        for (Ref<SceneObject>* label :
             {&truck.healthBarLabel, &truck.powerBarLabel, &truck.repairFromWreckedProgressBarLabel})
            *label = root.addChild("label").add<TextMesh>().object();
        truck.rechargingPlate = Scene::find("/Helipad/top/rechargingPlate");
        truck.speed = 10;
        // Both tailgates are the same stub, so their state cannot tell whether the doors are open.
        truck.tailgateUp = truck.tailgateDown = truck.headLamps = truck.soundTruckMoving = truck.vehicleIsWreckedLabel =
            truck.obstacleAvoidanceTargetPosition = stub();
        truck.wheelSteeringScriptFrontLeft = truck.wheelSteeringScriptFrontRight = stub().add<wheelSteeringScript>();
        // The argument is evaluated once, so all the wheels share one script. The same holds for
        // the line below.
        truck.wheelRotationScript.fill(stub().add<rotateObjectDirectSpeed>());
        truck.wheelSitOnLandscapeScript.fill(stub().add<sitOnLandscapeEachStep>());

        // The panel's object is hidden and is not shown here; the panel only has to hold the parts
        // that the truck's script reaches through it.
        VehicleProfileScript& panel = stub().hide().add<VehicleProfileScript>();
        panel.toggleOpenDoors = stub().add<Toggle>();
        panel.textCountMinersOnboard = stub().add<Text>();
        panel.buttonEjectMiners = panel.promptForButtonEjectMiners = stub();
        truck.vehicleProfileScript = panel;
        return truck;
    }
};

} // namespace lw
