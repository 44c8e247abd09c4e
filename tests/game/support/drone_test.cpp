/*
 * Flies, drains, damages and recharges a drone in simulated time. The fixture builds the console
 * and its static links first, then the drone, and sets it down on its landing site. Tests give
 * orders through the console or write the drone's state directly, let some seconds run and check
 * the outcome, so the durations must leave enough time for the whole manoeuvre.
 */
#include "engine/graphics/camera.h"
#include "engine/graphics/image_effect.h"
#include "engine/particles/particle_system.h"
#include "engine/ui/slider.h"
#include "game/control/scene_links.h"
#include "game/interface/console_links.h"
#include "game/interface/menu_options_controller_script.h"
#include "game/saves/drone_definition.h"
#include "game/support/drone_console.h"
#include "game/support/drone_script.h"
#include "game/support/drone_state.h"
#include "game/support/field_test.h"
#include "game/support/main_camera_script.h"

namespace lw {
namespace {

// The drone stands on its plate.
class DroneTest : public FieldTest {
protected:
    DroneTest() {
        SceneObject& panel = SceneObject::create("CanvasVDU").addChild("border").addChild("Panel");
        SceneObject& weapons = panel.addChild("PanelWeaponsSystem");
        DroneScript::droneAutopilotEngagedPanel = weapons.addChild("autopilotEngaged");
        MenuOptionsControllerScript& menu = addIdle<MenuOptionsControllerScript>();
        SceneLinks::menuOptionsControllerScript = menu;
        menu.droneAltitudeSlider = weapons.addChild("droneAltitudeSlider").add<Slider>();
        DroneScript::droneAltitudeSlider = menu.droneAltitudeSlider->object();
        menu.droneHUDAltitudeMarker = stub();
        ConsoleLinks::droneFollowMarineButton.fill(stub());
        // The layer has to match the mask that furnishDrone gives the drone for finding its base,
        // and the collider gives that search something to hit.
        baseBuilding = SceneObject::create("baseBuilding1", {486, 36, 831}).setLayer(Layer::BASE);
        baseBuilding->add<BoxCollider>(Vec3(20));

        // furnishDrone also sets the drone member, which the lines after this one use.
        Scene::build([this] { furnishDrone(SceneObject::create("drone")); });
        SceneLinks::droneScript = drone;
        drone->positionAtLandingSiteImmediate();
        runFrames(1);
    }

    // Many parts share a single stub, so switching one of them switches the others as well. A test
    // that looks at one such part must first give it an object of its own.
    void furnishDrone(SceneObject& root) {
        DroneScript& d = root.add<DroneScript>();
        root.add<MainCameraScript>();
        d.droneCamera = root.add<Camera>();
        d.droneIsDeadStatic = root.add<ImageEffect>(ImageEffect::Noise);
        d.lookingForBaseLayerMask = maskOf(Layer::BASE);
        d.baseBuilding = baseBuilding;
        // The drone's root is its own recharging detector, so it meets the plate when it stands at
        // the landing position.
        d.theMainCameraObject = d.rechargingDetector = root;
        d.rechargingPlate = SceneObject::create("plate", DroneScript::landingPosition);
        d.leftRotorScript = d.rightRotorScript = stub().add<rotateObject>();
        d.rainDropsParticleSystem = stub().add<ParticleSystem>();
        d.heading1 = d.heading2 = stub().add<TextMesh>();
        d.rotorBlades = d.leftRotor = d.rightRotor = d.armourMedium = d.armourHeavy = d.alienCollider =
            d.closeQuartersCollider = d.dustFromGround = d.dustFromGroundProximity = d.cameraRain = d.dockedLights =
                stub();
        d.HUD = d.hudPowerIndicator = d.hudArmourIndicator = d.hudRepairingMessage = d.hudRechargingMessage =
            d.hudArmourCriticalMessage = d.hudBatteryCriticalMessage = d.damageWarningIndicator =
                d.returnToBaseSelected = d.returnToDockSelected = d.DroneMaintenanceScreenDroneIsLostMessage = stub();
        drone = d;
    }

    Ref<DroneScript> drone;
    Ref<SceneObject> baseBuilding;
};

TEST_F(DroneTest, TakesOffToItsPlaceOverTheBaseAndDocksAgain) {
    DroneConsole::droneTakeOffSequence();
    runSeconds(35);
    EXPECT_TRUE(isNear(drone->position(), DroneScript::homeHoveringPosition, 1.5f));
    EXPECT_FALSE(DroneScript::isReturningToHomeHoveringPosition);
    EXPECT_FALSE(DroneState::isDroneTrackingMarine);
    // The loss of power in flight gives the later check for exactly 100 its meaning: the drone
    // must have recharged after docking.
    EXPECT_LT(drone->batteryPercentage, 100);

    DroneConsole::returnDroneToDock();
    // This covers the flight back, the landing and the recharging.
    runSeconds(60);
    EXPECT_TRUE(DroneScript::isDocked);
    EXPECT_FALSE(DroneScript::isReturningToDock);
    EXPECT_EQ(drone->batteryPercentage, 100);
}

TEST_F(DroneTest, FallsWhenItsBatteryIsEmpty) {
    drone->batteryPercentage = 3;
    drone->object().setPosition({400, 30, 700});
    // Set by hand because the drone is placed in the air without a take-off sequence.
    DroneScript::isAirborn = true;
    runSeconds(35);
    EXPECT_TRUE(wasPosted("*** DRONE IS DOWN ***"));
    EXPECT_EQ(drone->batteryPercentage, 0);
    // The drone comes straight down: only its height changes, from 30 to 0.
    EXPECT_TRUE(isNear(drone->position(), {400, 0, 700}));
    // A camera with an empty mask draws no layer.
    EXPECT_EQ(drone->droneCamera->cullingMask, 0u);
}

TEST_F(DroneTest, ArmourTakesTheWholeBlowThatBreaksIt) {
    drone->hasBoughtArmourHeavy = true;
    drone->armourHealthHeavy = 30;
    drone->equipArmourHeavy();
    // The blow is 20 more than the armour can take, yet health stays at 40 instead of dropping to
    // 20. The next blow equals the health exactly, and reaching zero is enough to kill.
    drone->inflictDamage(50, nullptr);
    EXPECT_EQ(drone->health, 40);
    EXPECT_FALSE(drone->hasBoughtArmourHeavy);
    drone->inflictDamage(40, nullptr);
    EXPECT_TRUE(drone->isDead);
}

TEST_F(DroneTest, ALoadedChargerWorks) {
    // Filling the record from the drone first means that reading it back changes only the charger.
    drone->syncValuesToFlyWeight();
    drone->droneDefinition->chargerLevel = DroneScript::CHARGER_GRADE_HVY;
    drone->fromFlyWeight(drone->droneDefinition);
    // Set after the record is read, so that reading cannot replace it. The check below then
    // expects a gain of 11 points in 6.3 seconds.
    drone->batteryPercentage = 50;
    runSeconds(6.3f);
    EXPECT_EQ(drone->batteryPercentage, 61);
}

} // namespace
} // namespace lw
