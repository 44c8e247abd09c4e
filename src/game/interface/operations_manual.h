#pragma once

#include "engine/scene/behaviour.h"

#include <array>

namespace lw {

class BookViewer;
class SceneSelectorScript;

// The operations manual's book and its contents. Each chapter control turns the book to the chapter and lights the
// chapter's entry in the contents; turning a page by hand puts the light out. The scene sets every field but the
// speed.
class ExampleUIController : public Behaviour {
public:
    Ref<BookViewer> bookViewer;
    // Pages a second, for the jumps to chapters.
    float jumpToPageSpeed = 1000;

    // The contents' highlights, one for each chapter that has one.
    Ref<SceneObject> introductionSelected;
    Ref<SceneObject> controlInterfaceSelected;
    Ref<SceneObject> managingMarinesSelected;
    Ref<SceneObject> managingAssetsSelected;
    Ref<SceneObject> iconographySelected;
    Ref<SceneObject> statusBarSelected;
    Ref<SceneObject> optionsBarSelected;
    Ref<SceneObject> headUpDisplaySelected;
    Ref<SceneObject> positionTouchPadSelected;
    Ref<SceneObject> weaponsSystemSelected;
    Ref<SceneObject> attitudeTouchPadSelected;
    Ref<SceneObject> optionsBar2Selected;
    Ref<SceneObject> maintenanceSelected;
    Ref<SceneObject> droneSelected;
    Ref<SceneObject> marinesSelected;
    Ref<SceneObject> marinesHeadCamsSelected;
    Ref<SceneObject> managementConsoleSelected;
    Ref<SceneObject> equipSelected;
    Ref<SceneObject> settingsSelected;
    Ref<SceneObject> poweredAssetsSelected;
    Ref<SceneObject> schematicControlSelected;

    using Highlight = Ref<SceneObject> ExampleUIController::*;
    static const std::array<Highlight, 21> HIGHLIGHTS;

    void OpenBook();
    void CloseBook();
    void NextPage();
    void PrevPage();
    void GoToFirstPage();
    void GoToLastPage();
    void JumpToFirstPage();
    void JumpToLastPage();

    void jumpToIntroduction();
    void jumpToControlInterface();
    void jumpToManagingMarines();
    void jumpToManagingAssets();
    void jumpToIconography();
    void jumpToStatusBar();
    void jumpToOptions();
    void jumpToOptions2();
    void jumpToHUD();
    void jumpToPostionTouchPad();
    void jumpToWeapons();
    void jumpToAttitude();
    void jumpToMaintenance();
    void jumpToMarines();
    void jumpToHeadcams();
    void jumpToMarineManagement();
    void jumpToEquip();
    void jumpToPoweredAssets();
    void JumpToSettings();
    void jumpToSettings();
    void jumpToSchematic();
    void jumpToDrone();
    void jumpToMarineEquipment();

    void deActivateAllSelected();

private:
    // Without a highlight, the contents stay lit as they are.
    void jumpToChapter(int page, Highlight highlight = nullptr);
};

// Opens the manual's book a moment after its screen starts, which records that the player has opened the manual, and
// closes it before going back to the menu.
class OpeningBookScript : public Behaviour {
public:
    Ref<ExampleUIController> uiController;
    Ref<SceneSelectorScript> sceneSelectorScript;

    // Bound to the book's close control.
    void closeBook();

private:
    void start() override;
    void openBook();
    void backToMenu();
};

// Hides its object, at the start of its scene, from a player who has played the tutorial.
class HideIfEverPlayedTutorial : public Behaviour {
    void start() override;
};

// Hides its object, at the start of its scene, from a player who has opened the operations manual.
class HideIfHasEverOpenedOperationsManual : public Behaviour {
    void start() override;
};

// Hides its object for as long as the game has never been run before.
class hideIfFirstTimePlayingGame : public Behaviour {
    void frame() override;
};

} // namespace lw
