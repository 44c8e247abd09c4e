/*
 * Assembles the battle scene in a fixed sequence. buildGameScene first makes the bare objects that
 * the parts share and gathers them as references in a GameScene, then links them to one another
 * and to the static fields of GameSettingsScript, then adds the saving and frame rate components.
 * After that it runs the PARTS table from first to last, passing the same GameScene to each
 * function. A new part needs a declaration in the header and an entry in the table, at the same
 * position in both.
 */
#include "content/scenes/game/game_scene.h"

#include "content/map.h"
#include "content/models/ground.h"
#include "content/screens/battle_layout.h"
#include "content/screens/button_click.h"
#include "content/templates/effects.h"
#include "engine/audio/audio_source.h"
#include "engine/graphics/camera.h"
#include "engine/store/record_registry.h"
#include "engine/ui/canvas.h"
#include "game/base/handle_object_selection.h"
#include "game/control/button_click_sound.h"
#include "game/control/game_settings_script.h"
#include "game/frontend/performance.h"
#include "game/frontend/scene_selector_script.h"
#include "game/frontend/screen_resolution.h"
#include "game/interface/marine_label_stacking.h"
#include "game/interface/menu_buttons_controller_script.h"
#include "game/interface/menu_options_controller_script.h"
#include "game/marines/squad_setup.h"
#include "game/saves/record_templates.h"
#include "game/saves/unique_save_manager.h"
#include "game/support/drone_script.h"
#include "game/support/vehicle_script.h"

namespace lw {
namespace {

// The parts, in the order of their declarations in game_scene.h, which is the order in which they are built.
constexpr void (*PARTS[])(GameScene&) = {
    addBattlefield,  addBaseDefences,    addSquadServices, addAlienServices,     addDrone,         addTruck,
    addRescueSites,  addDronePanels,     addCountdown,     addMessageWindow,     addHelmetCameras, addTacticalPanels,
    addMarinePanels, addObjectPanels,    addTruckPanels,   addPlacementControls, addSquadPages,    addSettingsPage,
    addShop,         addMaintenancePage, addGamePage,      addStatusAndMenuBars, addMarineEditor,  addTruckDialogs,
    addNestDialog,   addAdviceWindows,   addKitView,       addMortarView,        addDroneScreen,   addTips,
    addTutorial,     addBenchmark,       addEndWindows,    addScreenPanel,       addWindowColumn};

// Makes a named object with one component of type T and returns the component; object() leads back
// from it to the object, as wireSharedObjects does.
template <class T>
T& addOwnObject(const char* name, int startOrder = 0) {
    T& behaviour = SceneObject::create(name).add<T>();
    behaviour.startOrder = startOrder;
    return behaviour;
}

// The script and the camera sit on the child MainCameraStarsSkyBox, not on Drone itself, so
// scene.drone.object() is the camera object and its parent() is the drone. wireSharedObjects
// relies on this nesting.
DroneScript& addBareDrone() {
    SceneObject& eye = SceneObject::create("Drone").addChild("MainCameraStarsSkyBox").setTag("MainCamera");
    auto& drone = eye.add<DroneScript>();
    drone.startOrder = StartOrder::MENU_CONTROLLER_AND_DRONE;
    drone.droneCamera = eye.add<Camera>();
    drone.theMainCameraObject = eye;
    return drone;
}

// Terrain and canvas come first because later initialisers use them: the pointer is a component of
// the terrain, and the panel hangs under the canvas. The braces evaluate their initialisers from
// top to bottom, so the order of GameScene's members is also the order in which the remaining
// objects are made.
GameScene addSharedObjects() {
    SceneObject& terrain = addGround();
    SceneObject& canvas = SceneObject::create("CanvasVDU");
    canvas.add<Canvas>(BattleLayout::CONSOLE_ORDER);
    return {.settings = addOwnObject<GameSettingsScript>("GameSettings", StartOrder::GAME_CONTROLLER),
            .menu = addOwnObject<MenuOptionsControllerScript>("MenuOptionsController",
                                                              StartOrder::MENU_CONTROLLER_AND_DRONE),
            .menuButtons = addOwnObject<MenuButtonsControllerScript>("MenuButtonsController"),
            .selector = addOwnObject<SceneSelectorScript>("SceneSelector"),
            .pointer = terrain.add<HandleObjectSelection>(),
            .click = buttonClickOfScene(),
            .drone = addBareDrone(),
            .truck = addOwnObject<VehicleScript>("Truck"),
            .terrain = terrain,
            .baseBuilding = SceneObject::create("baseBuilding1", onGround(Map::BUNKER)),
            .canvas = canvas,
            .panel = canvas.addChild("border").addChild("Panel")};
}

void wireSharedObjects(GameScene& scene) {
    // Static fields need no instance, so code elsewhere can reach these objects through the class.
    // Each build overwrites them with the objects of the new scene.
    GameSettingsScript::sceneSelector = scene.selector.object();
    GameSettingsScript::menuOptionsControllerScript = scene.menu;
    GameSettingsScript::mainCanvas = scene.canvas;
    GameSettingsScript::mainTerrain = scene.terrain;
    GameSettingsScript::mainBaseBuilding = scene.baseBuilding;
    GameSettingsScript::drone = scene.drone.object().parent();
    GameSettingsScript::mainCameraStarsSkyBox = scene.drone.object();
    GameSettingsScript::droneScript = scene.drone;
    GameSettingsScript::mainCamera = scene.drone.droneCamera;
    scene.drone.baseBuilding = scene.baseBuilding;
    GameSettingsScript::mainTruckVehicleScript = scene.truck;
    GameSettingsScript::handleObjectSelectionSt = scene.pointer;
    // The border has no member in GameScene. It is reached as the panel's parent, which holds only
    // while the panel is its direct child.
    GameSettingsScript::border = scene.panel.parent();
    addConsoleSound(scene.settings.object());

    scene.menu.gameSettingsScript = scene.settings;
    scene.menu.sceneSelector = scene.selector;
    // The two fields named clickableLayerMask differ: the menu controller's holds TERRAIN, while
    // the pointer's holds SELECTABLE and WORLD_LABEL and keeps TERRAIN in a mask of its own.
    scene.menu.clickableLayerMask = maskOf(Layer::TERRAIN);
    scene.menuButtons.buttonClickSound = scene.click;
    scene.menuButtons.menuOptionsControllerScript = scene.menu;
    scene.menuButtons.handleObjectSelection = scene.pointer;
    scene.pointer.buttonClickSound = scene.click;
    scene.pointer.terrainLayerMask = maskOf(Layer::TERRAIN);
    scene.pointer.clickableLayerMask = maskOf(Layer::SELECTABLE, Layer::WORLD_LABEL);
}

// The two save components get an object of their own, while the others join the settings object.
void addHousekeeping(GameScene& scene) {
    SceneObject& saves = SceneObject::create("SaveGameHandler");
    saves.add<RecordRegistry>().templateNames = recordTemplateNames();
    saves.add<UniqueSaveManager>();

    SceneObject& controller = scene.settings.object();
    controller.add<TargetFrameRateScript>().targetFrRate = 60;
    controller.add<setTheScreenResAsUserSelected>();
    controller.add<ResetCountMarines>();
}

} // namespace

void buildGameScene() {
    // This struct is a local that dies when the function returns, while the components it refers
    // to live on. A callback in a part must therefore capture the component, as in [&menu =
    // scene.menu], and not scene itself.
    GameScene scene = addSharedObjects();
    wireSharedObjects(scene);
    addHousekeeping(scene);
    for (const auto addPart : PARTS)
        addPart(scene);
    // After the parts, so that it stacks the labels where the map's marks stand in this frame, once their own late
    // call-backs have shown, hidden or moved them.
    SceneObject::create("MarineLabels").add<MarineLabelStacking>();
}

} // namespace lw
