/*
 * Builds the campaign screen: a card that starts a new game beside a card with the saved ones. The
 * page carries the script, and both cards take a reference to it, so the script has to be added
 * before them. Clicks go to the script, and the cards give it the objects that it works on.
 */
#include "content/scenes/front_end.h"
#include "content/scenes/menus/menus.h"
#include "content/screens/slot_button.h"
#include "game/frontend/survival_new_or_saved_game_script.h"

namespace lw {
namespace {

constexpr float CARD_WIDTH = 440;

void addNewGameCard(SceneObject& row, SurvivalNewOrSavedGameScript& script) {
    const Kit::Window card = Kit::window(row, "NewCampaign", Place::cell(CARD_WIDTH), "A new watch");
    // The text stops 72 above the bottom and the button below is 64 high, which leaves a gap of 8.
    Kit::label(card.body, "Briefing", Place::fill(0, 0, 0, 72),
               "The drop-ship is wrecked and rescue is three weeks out. Keep the blast door standing and bring the "
               "trapped miners home, for thirty waves.\n\nYou can save after each one.",
               Theme::BODY);
    Kit::button(
        card.body, "NewGame", Place::bottom(0, 0, 0, 64), Icon::Play, "New game",
        [&script] { script.newGameClicked(); }, Kit::Style::Main);
}

void addSavedGamesCard(SceneObject& row, SurvivalNewOrSavedGameScript& script) {
    const Kit::Window card = Kit::window(row, "SavedGames", Place::cell(CARD_WIDTH), "Continue a saved game");
    script.saveGamePrompt = card.root;
    SceneObject& slots = Kit::column(card.body, "Slots", Place::fill(), 12);
    // Slots are numbered from 1, but the script's array counts from 0, so slot 1 fills entry 0.
    // The array's size sets how many slots appear.
    for (int number = 1; number <= std::ssize(script.saveGameSlot); ++number) {
        const SlotButton slot = addSlotButton(slots, number, [&script, number] { script.slotClicked(number); });
        slot.emptyLabel.hide();
        script.saveGameSlot[number - 1] = {slot.button, slot.firstLine, slot.secondLine};
    }
}

} // namespace

void buildCampaignScreen() {
    const FrontEnd screen = addFrontEnd();
    SceneObject& page = addFrontEndPage(screen, "Campaign");
    auto& script = page.add<SurvivalNewOrSavedGameScript>();
    script.sceneSelector = screen.selector;

    SceneObject& cards = Kit::row(page, "Cards", Place::centre(0, -24, 0, 304), 24, Align::Centre);
    addNewGameCard(cards, script);
    addSavedGamesCard(cards, script);

    // Blocker and text share one group, so that the script has a single object to show or hide.
    SceneObject& working = Kit::group(page, "Working");
    Kit::blocker(working, "Blocker", Theme::SCRIM);
    Kit::label(working, "Text", Place::centre(0, 164, 300, 30), "Working...", Theme::READOUT.centred());
    script.workingPrompt = working;
}

} // namespace lw
