/*
 * Exercises the operations manual: turning to chapters, lighting the matching contents entry, and
 * opening and closing the book on a timer. The controller turns the pages of a shared viewer,
 * while the opening script opens that viewer, records that it was opened and later loads the
 * game's menu scene. Both need their references set before the first frame, which the fixture
 * takes care of. The last test covers small components that hide their object according to saved
 * flags.
 */
#include "engine/scene/scene.h"
#include "engine/store/store.h"
#include "engine/ui/book_viewer.h"
#include "engine/ui/ui_rect.h"
#include "game/frontend/scene_selector_script.h"
#include "game/interface/advice_windows.h"
#include "game/interface/operations_manual.h"
#include "game/saves/game_has_been_run_before.h"
#include "support/engine_test.h"
#include "support/temporary_folder.h"

#include <functional>

namespace lw {
namespace {

using Book = ExampleUIController;
// A book of 82 blank pages, the contents' highlights, all hidden, and the manual's screen script.
class OperationsManualTest : public EngineTest {
protected:
    // Sets all references before running the first frame, so that the scripts start with their
    // viewer, highlights and scene selector in place.
    OperationsManualTest() {
        Store::setDataFolder(folder.path());
        // An empty scene is enough here: the tests only ask whether it has become the current one.
        Scene::define(SCENE_GAME_MODE, [] {});
        SceneObject& bookObject = SceneObject::create("Book");
        bookObject.add<UiRect>();
        viewer = bookObject.add<BookViewer>();
        for (int page = 0; page < 82; ++page)
            viewer->pages.emplace_back(bookObject.addChild("page").add<UiRect>().object());
        viewer->cover = bookObject.addChild("cover").add<UiRect>().object();
        // HIGHLIGHTS holds pointers to members, so this loop fills each highlight field of the
        // controller without naming it.
        for (const Book::Highlight highlight : Book::HIGHLIGHTS)
            controller.*highlight = SceneObject::create("highlight").hide();
        controller.bookViewer = viewer;
        opening.uiController = controller;
        opening.sceneSelectorScript = SceneObject::create("SceneSelector").add<SceneSelectorScript>();
        runFrames(1);
    }

    // The one highlight that shows, or none.
    [[nodiscard]] Book::Highlight lit() const {
        // A null member pointer stands for no light. If two highlights show, the expectation fails
        // and the later one is returned.
        Book::Highlight shown = nullptr;
        for (const Book::Highlight highlight : Book::HIGHLIGHTS)
            if ((controller.*highlight)->isActiveSelf()) {
                EXPECT_FALSE(shown) << "two highlights show";
                shown = highlight;
            }
        return shown;
    }

    TemporaryFolder folder;
    Ref<BookViewer> viewer;
    // These three depend on their order, since the components are added to the object declared
    // first.
    SceneObject& manual = SceneObject::create("BookController");
    Book& controller = manual.add<Book>();
    OpeningBookScript& opening = manual.add<OpeningBookScript>();
};

TEST_F(OperationsManualTest, EachChapterTurnsToItsPageAndLightsItsEntry) {
    // The rows run in sequence on one book, so each starts from the page and light the previous
    // row left. Options and Options2 share page 28 but light different entries, so the light does
    // not follow from the page. JumpToSettings and jumpToSettings differ in the first letter's
    // case, and only the capitalised one changes the light.
    const struct {
        void (Book::*jump)();
        int page;
        Book::Highlight highlight;
    } chapters[]{
        {&Book::jumpToIntroduction, 4, &Book::introductionSelected},
        {&Book::jumpToControlInterface, 6, &Book::controlInterfaceSelected},
        {&Book::jumpToManagingMarines, 8, &Book::managingMarinesSelected},
        {&Book::jumpToManagingAssets, 16, &Book::managingAssetsSelected},
        {&Book::jumpToIconography, 20, &Book::iconographySelected},
        {&Book::jumpToStatusBar, 26, &Book::statusBarSelected},
        {&Book::jumpToOptions, 28, &Book::optionsBarSelected},
        {&Book::jumpToOptions2, 28, &Book::optionsBar2Selected},
        {&Book::jumpToHUD, 32, &Book::headUpDisplaySelected},
        {&Book::jumpToPostionTouchPad, 36, &Book::positionTouchPadSelected},
        {&Book::jumpToWeapons, 40, &Book::weaponsSystemSelected},
        {&Book::jumpToAttitude, 42, &Book::attitudeTouchPadSelected},
        {&Book::jumpToMaintenance, 44, &Book::maintenanceSelected},
        {&Book::jumpToMarines, 48, &Book::marinesSelected},
        {&Book::jumpToHeadcams, 52, &Book::marinesHeadCamsSelected},
        {&Book::jumpToMarineManagement, 56, &Book::managementConsoleSelected},
        {&Book::jumpToEquip, 60, &Book::equipSelected},
        {&Book::jumpToPoweredAssets, 66, &Book::poweredAssetsSelected},
        {&Book::JumpToSettings, 70, &Book::settingsSelected},
        {&Book::jumpToSchematic, 74, &Book::schematicControlSelected},
        {&Book::jumpToDrone, 78, &Book::droneSelected},
        // These two leave the contents lit as they were: by the drone's entry.
        {&Book::jumpToSettings, 70, &Book::droneSelected},
        {&Book::jumpToMarineEquipment, 80, &Book::droneSelected},
    };
    for (const auto& chapter : chapters) {
        // Through std::invoke: GCC 12's undefined-behaviour check misreads a plain `.*` call on this table.
        std::invoke(chapter.jump, controller);
        // Turning takes time, so the page is read after a second.
        runSeconds(1);
        EXPECT_EQ(viewer->currentPage(), chapter.page);
        EXPECT_EQ(lit(), chapter.highlight) << chapter.page;
    }
}

// Each round lights the equipment entry again by a jump, as the turn before may have put it out.
// The light is checked straight after the turn, with no time run in between.
TEST_F(OperationsManualTest, TurningByHandPutsTheLightOutExceptToTheLastPage) {
    const struct {
        void (Book::*turn)();
        bool keepsLight;
    } turns[]{{&Book::NextPage, false},    {&Book::PrevPage, false},        {&Book::GoToFirstPage, false},
              {&Book::GoToLastPage, true}, {&Book::JumpToFirstPage, false}, {&Book::JumpToLastPage, false}};
    for (const auto& turn : turns) {
        controller.jumpToEquip();
        runSeconds(1);
        std::invoke(turn.turn, controller);
        EXPECT_EQ(lit() != nullptr, turn.keepsLight);
    }
    controller.GoToLastPage();
    runSeconds(3);
    // Pages count from 0 to 81, and the viewer reports the last pair by its first page, 80.
    EXPECT_EQ(viewer->currentPage(), 80);
}

// Closing is requested before the book has opened. It still opens between 1.4 and 1.6 seconds, and
// the saved flag changes with it and not before. The menu scene follows by 2.1 seconds, so the
// early request is kept rather than lost.
TEST_F(OperationsManualTest, TheBookOpensAndIsRememberedEvenIfClosedAtOnce) {
    EXPECT_FALSE(AdviceWindows::restore_hasEverOpenedOperationsManual());
    opening.closeBook();
    runSeconds(1.4f);
    EXPECT_FALSE(viewer->isOpen());
    EXPECT_FALSE(AdviceWindows::restore_hasEverOpenedOperationsManual());
    runSeconds(0.2f);
    EXPECT_TRUE(viewer->isOpen());
    EXPECT_TRUE(AdviceWindows::restore_hasEverOpenedOperationsManual());
    runSeconds(0.5f);
    EXPECT_EQ(Scene::currentIndex(), SCENE_GAME_MODE);
}

TEST_F(OperationsManualTest, ClosingTheOpenBookHidesTheLightAndLeadsToTheMenu) {
    // Two seconds are enough for the book to open by itself, so this is an ordinary closing.
    runSeconds(2);
    controller.jumpToDrone();
    opening.closeBook();
    // No time has run since closeBook(), so the light must go out at once, ahead of the book
    // itself.
    EXPECT_FALSE(lit());
    runSeconds(1);
    EXPECT_FALSE(viewer->isOpen());
    // The book is closed first and the scene changes afterwards, within the next second.
    EXPECT_NE(Scene::currentIndex(), SCENE_GAME_MODE);
    runSeconds(1);
    EXPECT_EQ(Scene::currentIndex(), SCENE_GAME_MODE);
}

// A flag of each kind, absent and then set, and what the object that carries each component does at its start.
TEST_F(OperationsManualTest, FirstRunComponentsHideTheirObjectsByWhatThePlayerHasDone) {
    // The argument serves just to pass a type. A fresh component of that type is added to a new
    // object, which gets two frames to start and hide itself.
    const auto shownAfterStart = [](auto component) {
        SceneObject& object = SceneObject::create("marked");
        object.add<decltype(component)>();
        runFrames(2);
        return object.isActiveSelf();
    };
    // The fixture's book sets the manual's flag when it opens, so the absent state has to be
    // checked while little time has passed.
    EXPECT_TRUE(shownAfterStart(HideIfEverPlayedTutorial{}));
    EXPECT_TRUE(shownAfterStart(HideIfHasEverOpenedOperationsManual{}));
    EXPECT_FALSE(shownAfterStart(hideIfFirstTimePlayingGame{}));

    // With the flags saved, each of the three answers reverses for newly made objects.
    AdviceWindows::save_hasEverPlayedTutorial(true);
    AdviceWindows::save_hasEverOpenedOperationsManual(true);
    GameHasBeenRunBefore::saveGameHasBeenRun();
    EXPECT_FALSE(shownAfterStart(HideIfEverPlayedTutorial{}));
    EXPECT_FALSE(shownAfterStart(HideIfHasEverOpenedOperationsManual{}));
    EXPECT_TRUE(shownAfterStart(hideIfFirstTimePlayingGame{}));
}

} // namespace
} // namespace lw
