/*
 * Drives the operations manual: its page turns, its chapter buttons with their highlights, and the
 * opening and closing of its scene. Chapter buttons go through jumpToChapter, which turns the page
 * and moves the highlight. OpeningBookScript opens the book after a delay and, once it is closed,
 * waits again before changing scene. Opening also saves a flag, which one of the small scripts at
 * the end reads to hide its object.
 */
#include "game/interface/operations_manual.h"
#include "game/interface/advice_windows.h"

#include "engine/ui/book_viewer.h"
#include "game/frontend/scene_selector_script.h"
#include "game/saves/game_has_been_run_before.h"

namespace lw {

namespace {

using Book = ExampleUIController;

// Pages a second, for the turns to the first and last pages.
constexpr float END_PAGE_SPEED = 50;

// Counted from the start of the script to the opening of the book.
constexpr float OPENING_DELAY = 1.5f;
// Keeps the scene up for a while after the book is told to close; without it the scene would
// change at once.
constexpr float CLOSING_TIME = 1.2f;

} // namespace

// Every highlight that a chapter button can light must be listed here, or it would stay lit when
// another chapter is chosen. Keep the count equal to the entries: a larger one would leave null
// member pointers, which deActivateAllSelected would then follow.
const std::array<Book::Highlight, 21> Book::HIGHLIGHTS{
    &Book::introductionSelected,      &Book::controlInterfaceSelected,
    &Book::managingMarinesSelected,   &Book::managingAssetsSelected,
    &Book::iconographySelected,       &Book::statusBarSelected,
    &Book::optionsBarSelected,        &Book::headUpDisplaySelected,
    &Book::positionTouchPadSelected,  &Book::weaponsSystemSelected,
    &Book::attitudeTouchPadSelected,  &Book::optionsBar2Selected,
    &Book::maintenanceSelected,       &Book::droneSelected,
    &Book::marinesSelected,           &Book::marinesHeadCamsSelected,
    &Book::managementConsoleSelected, &Book::equipSelected,
    &Book::settingsSelected,          &Book::poweredAssetsSelected,
    &Book::schematicControlSelected};

void Book::OpenBook() {
    bookViewer->open();
}

void Book::CloseBook() {
    deActivateAllSelected();
    bookViewer->close();
}

void Book::NextPage() {
    bookViewer->turnForward();
    deActivateAllSelected();
}

void Book::PrevPage() {
    bookViewer->turnBack();
    deActivateAllSelected();
}

void Book::GoToFirstPage() {
    bookViewer->turnToFirstPage(END_PAGE_SPEED);
    deActivateAllSelected();
}

void Book::GoToLastPage() {
    bookViewer->turnToLastPage(END_PAGE_SPEED);
}

void Book::JumpToFirstPage() {
    bookViewer->jumpToFirstPage(true);
    deActivateAllSelected();
}

void Book::JumpToLastPage() {
    bookViewer->jumpToLastPage(true);
    deActivateAllSelected();
}

// Turns to the page, then moves the highlight. Without a highlight the page still turns, but the
// highlights stay as they were.
void Book::jumpToChapter(int page, Highlight highlight) {
    bookViewer->turnToPage(page, jumpToPageSpeed);
    if (!highlight)
        return;
    // All are cleared before the one is shown, since the clearing would hide the new one too.
    deActivateAllSelected();
    (this->*highlight)->show();
}

void Book::jumpToIntroduction() {
    jumpToChapter(4, &Book::introductionSelected);
}
void Book::jumpToControlInterface() {
    jumpToChapter(6, &Book::controlInterfaceSelected);
}
void Book::jumpToManagingMarines() {
    jumpToChapter(8, &Book::managingMarinesSelected);
}
void Book::jumpToManagingAssets() {
    jumpToChapter(16, &Book::managingAssetsSelected);
}
void Book::jumpToIconography() {
    jumpToChapter(20, &Book::iconographySelected);
}
void Book::jumpToStatusBar() {
    jumpToChapter(26, &Book::statusBarSelected);
}
void Book::jumpToOptions() {
    jumpToChapter(28, &Book::optionsBarSelected);
}
// Shares page 28 with jumpToOptions but lights a different highlight.
void Book::jumpToOptions2() {
    jumpToChapter(28, &Book::optionsBar2Selected);
}
void Book::jumpToHUD() {
    jumpToChapter(32, &Book::headUpDisplaySelected);
}
void Book::jumpToPostionTouchPad() {
    jumpToChapter(36, &Book::positionTouchPadSelected);
}
void Book::jumpToWeapons() {
    jumpToChapter(40, &Book::weaponsSystemSelected);
}
void Book::jumpToAttitude() {
    jumpToChapter(42, &Book::attitudeTouchPadSelected);
}
void Book::jumpToMaintenance() {
    jumpToChapter(44, &Book::maintenanceSelected);
}
void Book::jumpToMarines() {
    jumpToChapter(48, &Book::marinesSelected);
}
void Book::jumpToHeadcams() {
    jumpToChapter(52, &Book::marinesHeadCamsSelected);
}
void Book::jumpToMarineManagement() {
    jumpToChapter(56, &Book::managementConsoleSelected);
}
void Book::jumpToEquip() {
    jumpToChapter(60, &Book::equipSelected);
}
void Book::jumpToPoweredAssets() {
    jumpToChapter(66, &Book::poweredAssetsSelected);
}
void Book::JumpToSettings() {
    jumpToChapter(70, &Book::settingsSelected);
}
// Differs from JumpToSettings only in the case of its first letter: both turn to page 70, but this
// one leaves the highlights untouched.
void Book::jumpToSettings() {
    jumpToChapter(70);
}
void Book::jumpToSchematic() {
    jumpToChapter(74, &Book::schematicControlSelected);
}
void Book::jumpToDrone() {
    jumpToChapter(78, &Book::droneSelected);
}
// Has no highlight of its own, so the one lit before stays lit.
void Book::jumpToMarineEquipment() {
    jumpToChapter(80);
}

// Hides all of them without tracking which one is lit, so it can be called at any time.
void Book::deActivateAllSelected() {
    for (const Highlight highlight : HIGHLIGHTS)
        (this->*highlight)->hide();
}

void OpeningBookScript::start() {
    after(OPENING_DELAY, "openBook", &OpeningBookScript::openBook);
}

// The saved flag is the one that HideIfHasEverOpenedOperationsManual reads.
void OpeningBookScript::openBook() {
    uiController->OpenBook();
    AdviceWindows::save_hasEverOpenedOperationsManual(true);
}

// The change of scene is left to backToMenu, which runs when CLOSING_TIME is over.
void OpeningBookScript::closeBook() {
    uiController->CloseBook();
    after(CLOSING_TIME, "backToMenu", &OpeningBookScript::backToMenu);
}

void OpeningBookScript::backToMenu() {
    sceneSelectorScript->goToGameMode();
}

// The flag is read once, at start, so a change made later doesn't hide an object that has already
// started.
void HideIfEverPlayedTutorial::start() {
    if (AdviceWindows::restore_hasEverPlayedTutorial())
        object().hide();
}

void HideIfHasEverOpenedOperationsManual::start() {
    if (AdviceWindows::restore_hasEverOpenedOperationsManual())
        object().hide();
}

// Works the other way round from the two scripts above: it hides its object while the flag is
// still unset. It asks on each frame, not just at start, and never shows the object again itself.
void hideIfFirstTimePlayingGame::frame() {
    if (!GameHasBeenRunBefore::hasBeenRunBefore())
        object().hide();
}

} // namespace lw
