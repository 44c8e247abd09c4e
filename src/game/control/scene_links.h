#pragma once

#include "engine/fwd.h"
#include "engine/scene/ref.h"

#include <array>

namespace lw {

class DroneScript;
class HandleObjectSelection;
class MainCameraScript;
class MenuOptionsControllerScript;
class MinerOnMissionGenerator;
class QuakeScript;
class SchematicCameraScript;
class VehicleScript;

// The objects of the game scene that the controller keeps for everyone. They point at the old scene's objects until
// the next scene's start-up replaces them, so nothing resets them. The controller inherits them.
struct SceneLinks {
    // Set by the scene, but for the three that the start-up takes from the objects' own components, and the pools.
    static inline Ref<SceneObject> sceneSelector;
    static inline Ref<SceneObject> mainCanvas;
    static inline Ref<SceneObject> mainTerrain;
    static inline Ref<SceneObject> mainBaseBuilding;
    static inline Ref<SceneObject> baseEntrance;
    static inline Ref<SceneObject> drone;
    static inline Ref<SceneObject> mainCameraStarsSkyBox;
    static inline Ref<DroneScript> droneScript;
    static inline Ref<Camera> mainCamera;
    static inline Ref<MainCameraScript> mainCameraScript;
    static inline Ref<SceneObject> lightDawn;
    static inline Ref<SceneObject> lightDay;
    static inline Ref<SceneObject> lightDusk;
    static inline Ref<SceneObject> lightNight;
    static inline Ref<MenuOptionsControllerScript> menuOptionsControllerScript;
    static inline Ref<QuakeScript> quakeScript;
    static inline Ref<ObjectPool> pingPool;
    static inline Ref<ObjectPool> supplyPodPingPool;
    static inline Ref<ObjectPool> supplyPodDirectionIndicatorPool;
    // The audio source on the controller's own object.
    static inline Ref<AudioSource> audioSourceStatic;

    // The map camera, made at each wave's set-up.
    static inline Ref<SceneObject> gameControlMapCameraObjectSt;
    static inline Ref<Camera> gameControlMapCameraSt;
    static inline Ref<SchematicCameraScript> schematicCameraScript;

    // Set by the scene: the truck, the pointer's handler, the console's frame, and the object that holds the countdown
    // with its Start wave button.
    static inline Ref<VehicleScript> mainTruckVehicleScript;
    static inline Ref<HandleObjectSelection> handleObjectSelectionSt;
    static inline Ref<SceneObject> border;
    static inline Ref<SceneObject> buildPhasePromptSt;

    // Set by the scene: the objects with a MineEntranceScript, where the engineer comes out, and the two crashed
    // vehicles.
    static inline std::array<Ref<SceneObject>, 6> mineEntrance;
    static inline Ref<MinerOnMissionGenerator> minerOnMissionGeneratorScript;
    // wave_clock.cpp. Sends the engineer out of his mine, as the truck's wreck note offers.
    static void launchMinerOnMission();
    static inline std::array<Ref<SceneObject>, 2> SalvagableVehicle;
    // Set by the scene: the miners' seats on the truck, and the two guns that it can carry. The one that is switched on
    // is fitted.
    static inline std::array<Ref<SceneObject>, 6> mainTruckMinerPosition;
    static inline Ref<SceneObject> truckSentryGunOne, truckSentryGunTwo;
    // Set by the scene: the rain on the lens, the drone camera's effects and the drone's rotors.
    static inline Ref<SceneObject> cameraRainFX;
    static inline Ref<ImageEffect> droneCamEffectGlitch;
    static inline Ref<ImageEffect> droneCamEffectTvArcade;
    static inline Ref<ImageEffect> droneCamEffectVignetting;
    static inline Ref<SceneObject> droneRotors;

    // The map camera in map mode, and otherwise the drone's.
    [[nodiscard]] static Ref<Camera> getMainCamera();
};

} // namespace lw
