#pragma once

#include "engine/fwd.h"

namespace lw {

class ButtonClickSound;
class DroneScript;
class GameSettingsScript;
class HandleObjectSelection;
class MenuButtonsControllerScript;
class MenuOptionsControllerScript;
class SceneSelectorScript;
class VehicleScript;

// The bare objects and components that the parts of the game scene share. They are made first; whichever part then
// makes an object also sets the fields of these components that point to it.
struct GameScene {
    GameSettingsScript& settings;
    MenuOptionsControllerScript& menu;
    MenuButtonsControllerScript& menuButtons;
    SceneSelectorScript& selector;
    HandleObjectSelection& pointer;
    ButtonClickSound& click;
    DroneScript& drone;
    VehicleScript& truck;

    SceneObject& terrain;
    SceneObject& baseBuilding;
    // "/CanvasVDU", and "/CanvasVDU/border/Panel", on which most of the console lies.
    SceneObject& canvas;
    SceneObject& panel;
};

// Behaviours start in this order; the rest start with the game controller, in the order in which they were made.
namespace StartOrder {
inline constexpr int BEFORE_THE_CONTROLLERS = -30;
inline constexpr int MENU_CONTROLLER_AND_DRONE = -20;
inline constexpr int GAME_CONTROLLER = -10;
} // namespace StartOrder

// Makes the shared objects, then every part below, in the order in which they are declared here: a later part draws
// over an earlier one on the same canvas, and its behaviours start after the earlier part's. `buildGameScene` keeps one
// list of the parts, in this order.
void buildGameScene();

// The world.
void addBattlefield(GameScene& scene);
void addBaseDefences(GameScene& scene);
void addSquadServices(GameScene& scene);
void addAlienServices(GameScene& scene);
void addDrone(GameScene& scene);
void addTruck(GameScene& scene);
void addRescueSites(GameScene& scene);

// The console, from back to front.
void addDronePanels(GameScene& scene);
void addCountdown(GameScene& scene);
void addMessageWindow(GameScene& scene);
void addHelmetCameras(GameScene& scene);
void addTacticalPanels(GameScene& scene);
void addMarinePanels(GameScene& scene);
void addObjectPanels(GameScene& scene);
void addTruckPanels(GameScene& scene);
void addPlacementControls(GameScene& scene);
void addSquadPages(GameScene& scene);
void addSettingsPage(GameScene& scene);
void addShop(GameScene& scene);
void addMaintenancePage(GameScene& scene);
void addGamePage(GameScene& scene);
void addStatusAndMenuBars(GameScene& scene);
void addMarineEditor(GameScene& scene);
void addTruckDialogs(GameScene& scene);
void addNestDialog(GameScene& scene);
void addAdviceWindows(GameScene& scene);

// What lies on canvases of its own.
void addKitView(GameScene& scene);
void addMortarView(GameScene& scene);
void addDroneScreen(GameScene& scene);
void addTips(GameScene& scene);
void addTutorial(GameScene& scene);
void addBenchmark(GameScene& scene);
void addEndWindows(GameScene& scene);

// Last, as they need the rest: the screen window, over the whole console, with its button in the settings page; and
// the column that places the questions, notices, advice and tips, once they all exist.
void addScreenPanel(GameScene& scene);
void addWindowColumn(GameScene& scene);

} // namespace lw
