#pragma once

#include "engine/core/class_wide.h"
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
    LW_CLASS_WIDE(sceneSelector);
    static inline Ref<SceneObject> mainCanvas;
    LW_CLASS_WIDE(mainCanvas);
    static inline Ref<SceneObject> mainTerrain;
    LW_CLASS_WIDE(mainTerrain);
    static inline Ref<SceneObject> mainBaseBuilding;
    LW_CLASS_WIDE(mainBaseBuilding);
    static inline Ref<SceneObject> baseEntrance;
    LW_CLASS_WIDE(baseEntrance);
    static inline Ref<SceneObject> drone;
    static inline Ref<SceneObject> mainCameraStarsSkyBox;
    LW_CLASS_WIDE(mainCameraStarsSkyBox);
    static inline Ref<DroneScript> droneScript;
    LW_CLASS_WIDE(droneScript);
    static inline Ref<Camera> mainCamera;
    LW_CLASS_WIDE(mainCamera);
    static inline Ref<MainCameraScript> mainCameraScript;
    LW_CLASS_WIDE(mainCameraScript);
    static inline Ref<SceneObject> lightDawn;
    LW_CLASS_WIDE(lightDawn);
    static inline Ref<SceneObject> lightDay;
    LW_CLASS_WIDE(lightDay);
    static inline Ref<SceneObject> lightDusk;
    LW_CLASS_WIDE(lightDusk);
    static inline Ref<SceneObject> lightNight;
    LW_CLASS_WIDE(lightNight);
    static inline Ref<MenuOptionsControllerScript> menuOptionsControllerScript;
    LW_CLASS_WIDE(menuOptionsControllerScript);
    static inline Ref<QuakeScript> quakeScript;
    LW_CLASS_WIDE(quakeScript);
    static inline Ref<ObjectPool> pingPool;
    LW_CLASS_WIDE(pingPool);
    static inline Ref<ObjectPool> supplyPodPingPool;
    LW_CLASS_WIDE(supplyPodPingPool);
    static inline Ref<ObjectPool> supplyPodDirectionIndicatorPool;
    LW_CLASS_WIDE(supplyPodDirectionIndicatorPool);
    // The audio source on the controller's own object.
    static inline Ref<AudioSource> audioSourceStatic;
    LW_CLASS_WIDE(audioSourceStatic);

    // The map camera, made at each wave's set-up.
    static inline Ref<SceneObject> gameControlMapCameraObjectSt;
    LW_CLASS_WIDE(gameControlMapCameraObjectSt);
    static inline Ref<Camera> gameControlMapCameraSt;
    LW_CLASS_WIDE(gameControlMapCameraSt);
    static inline Ref<SchematicCameraScript> schematicCameraScript;
    LW_CLASS_WIDE(schematicCameraScript);

    // Set by the scene: the truck, the pointer's handler, the console's frame, and the object that holds the countdown
    // with its Start wave button.
    static inline Ref<VehicleScript> mainTruckVehicleScript;
    LW_CLASS_WIDE(mainTruckVehicleScript);
    static inline Ref<HandleObjectSelection> handleObjectSelectionSt;
    LW_CLASS_WIDE(handleObjectSelectionSt);
    static inline Ref<SceneObject> border;
    LW_CLASS_WIDE(border);
    static inline Ref<SceneObject> buildPhasePromptSt;
    LW_CLASS_WIDE(buildPhasePromptSt);

    // Set by the scene: the objects with a MineEntranceScript, where the engineer comes out, and the two crashed
    // vehicles.
    static inline std::array<Ref<SceneObject>, 6> mineEntrance;
    LW_CLASS_WIDE(mineEntrance);
    static inline Ref<MinerOnMissionGenerator> minerOnMissionGeneratorScript;
    LW_CLASS_WIDE(minerOnMissionGeneratorScript);
    // wave_clock.cpp. Sends the engineer out of his mine, as the truck's wreck note offers.
    static void launchMinerOnMission();
    static inline std::array<Ref<SceneObject>, 2> SalvagableVehicle;
    LW_CLASS_WIDE(SalvagableVehicle);
    // Set by the scene: the miners' seats on the truck, and the two guns that it can carry. The one that is switched on
    // is fitted.
    static inline std::array<Ref<SceneObject>, 6> mainTruckMinerPosition;
    LW_CLASS_WIDE(mainTruckMinerPosition);
    static inline Ref<SceneObject> truckSentryGunOne, truckSentryGunTwo;
    LW_CLASS_WIDE(truckSentryGunOne);
    LW_CLASS_WIDE(truckSentryGunTwo);
    // Set by the scene: the rain on the lens, the drone camera's effects and the drone's rotors.
    static inline Ref<SceneObject> cameraRainFX;
    LW_CLASS_WIDE(cameraRainFX);
    static inline Ref<ImageEffect> droneCamEffectGlitch;
    LW_CLASS_WIDE(droneCamEffectGlitch);
    static inline Ref<ImageEffect> droneCamEffectTvArcade;
    LW_CLASS_WIDE(droneCamEffectTvArcade);
    static inline Ref<ImageEffect> droneCamEffectVignetting;
    LW_CLASS_WIDE(droneCamEffectVignetting);
    static inline Ref<SceneObject> droneRotors;
    LW_CLASS_WIDE(droneRotors);

    // The map camera in map mode, and otherwise the drone's.
    [[nodiscard]] static Ref<Camera> getMainCamera();
};

} // namespace lw
