#pragma once

#include "engine/core/class_wide.h"
#include "engine/scene/behaviour.h"

namespace lw {

class ButtonClickSound;
class HandleObjectSelection;
class MenuOptionsControllerScript;

// The console's menu bar. Each of its six buttons opens one page and closes whatever else is open. It must sit on an
// object that is active whenever the bar can be tapped.
class MenuButtonsControllerScript : public Behaviour {
public:
    static constexpr int BUTTON_SETTINGS = 1;
    static constexpr int BUTTON_EQUIP = 2;
    static constexpr int BUTTON_MARINES = 3;
    static constexpr int BUTTON_MAINTENANCE = 4;
    static constexpr int BUTTON_GAME = 5;
    static constexpr int BUTTON_DRONE = 6;

    // Set in the scene: the components that the bar works through.
    Ref<ButtonClickSound> buttonClickSound;
    Ref<MenuOptionsControllerScript> menuOptionsControllerScript;
    Ref<HandleObjectSelection> handleObjectSelection;

    // Set in the scene: what the bar switches itself, beside the pages that the console controller knows.
    Ref<SceneObject> sellItemConfirmationPanel;
    Ref<SceneObject> tooFarFromPowerSource;
    Ref<SceneObject> tooFarFromBuilding;
    Ref<SceneObject> marinesDropDown;
    // Shown from the tap on Maintenance until that page is left, so it belongs behind the page.
    Ref<SceneObject> allInteractablePlacedObjectsWorking;
    Ref<SceneObject> imageWeaponsLaunch;
    Ref<SceneObject> missileCrossHairCube;
    // The radio's log, which lies where the pages do: a page that opens closes it.
    Ref<SceneObject> radioLog;

    // The open menu's button, which ignores further taps; 0 for none.
    static inline int lastButtonClicked = 0;
    LW_CLASS_WIDE(lastButtonClicked);
    // The weather's lightning, when there is any.
    static inline Ref<SceneObject> lightning;
    LW_CLASS_WIDE(lightning);

    void settingsButtonClicked();
    void closeSettingsButtonClicked();
    void equipButtonClicked();
    void closeEquipButtonClicked();
    void marinesButtonClicked();
    void closeMarinesButtonClicked();
    void maintenanceButtonClicked();
    void closeMaintenanceButtonClicked();
    void buttonGameClicked();
    void closeGameButtonClicked();
    // The drone screen closes itself: its close button also calls resetLastButtonClicked and deselectAllButtons.
    void buttonDroneManagementClicked();
    // Closes every page without opening one.
    void fireControlButtonClicked();

    static void resetLastButtonClicked() { lastButtonClicked = 0; }
    static void setLightningRef();
    static void clearLightningRef() { lightning = nullptr; }

private:
    [[nodiscard]] bool acceptTap(int button);
    Routine maintenanceButtonClickedCoRoutine();
    void closePages();
    void closeMarineEditorAndMissileAim();
    void clearTheView();
    void dropSelectedMarine();
    void finishClosing();
};

} // namespace lw
