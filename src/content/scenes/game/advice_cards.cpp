/*
 * Builds the advice cards and lists them, with the other windows that open unasked, in one column.
 * addAdviceWindows makes each card hidden and stores it in a static field of AdviceWindows.
 * addWindowColumn has to run afterwards: it reads the same fields again through allAdvice and
 * gives WindowColumn each window with its rank, and for advice also its text and the space around
 * that. Last, it tells the column, and the drone's map marker, what else they have to keep clear
 * of.
 */
#include "content/scenes/game/game_scene.h"

#include "content/screens/battle_layout.h"
#include "content/screens/kit.h"
#include "content/templates/effects.h"
#include "engine/scene/scene.h"
#include "engine/ui/text.h"
#include "game/aliens/requesting_permission_to_engage_nest_script.h"
#include "game/base/inventory_item_prices.h"
#include "game/control/scene_links.h"
#include "game/control/tip_windows_script.h"
#include "game/interface/advice_windows.h"
#include "game/interface/map_marker_clamp.h"
#include "game/interface/service_prices.h"
#include "game/interface/window_column.h"
#include "game/interface/window_rules.h"
#include "game/support/drone_script.h"

#include <fmt/format.h>

// The cards that content makes for the game's advice windows, and the column that places every window that opens
// unasked at the top of the view.
namespace lw {
namespace {

using Prices = InventoryItemPrices;

// Of an advice card, in units: its margin, its Close and the height of its title row.
constexpr float CARD_INSET = 14;
// Measured from the card's right edge, so it takes in the gap beside the button: the button itself
// is CLOSE_WIDTH - Theme::GAP wide.
constexpr float CLOSE_WIDTH = 104;
// Serves as the title's lower edge, the body's upper edge and a part of aroundAdvice, so the three
// move together.
constexpr float CARD_HEADER = 54;

struct Advice {
    // Points to the static field that holds the card. addAdviceCard writes the field and
    // addWindowColumn reads it back, though each works from a list of its own.
    Ref<SceneObject>* window;
    const char* name;
    const char* title;
    std::string text;
};

// Each call builds a new list, with the prices worked into the texts, but the window pointers are
// the same every time, so the callers agree on where the cards are.
std::vector<Advice> allAdvice() {
    return {
        {&AdviceWindows::adviceWindowDockDrone, "DockDrone", "Dock the drone",
         "The drone is low on power or damaged. Open Autopilot, on the MOVE pad, and tap Dock: it recharges and is "
         "repaired at "
         "the base. Lose the drone and you lose your eyes."},
        {&AdviceWindows::adviceWindowOutOfCredits, "OutOfCredits", "Out of credits",
         "Kills, nests, supply pods and completed waves earn credits. To raise some now, hold a defence to select it "
         "and sell it."},
        {&AdviceWindows::adviceWindowBlastDoors, "BlastDoors", "Blast doors hit",
         "They have reached the blast doors. If the doors fall, the base is lost. Pull marines back now, and repair "
         "the doors under Maintenance."},
        {&AdviceWindows::adviceWindowSupplyPod, "SupplyPod", "Supply pod",
         "A supply pod is coming down. Find it in map view, then send a marine to collect it: hold to select, tap the "
         "ground to move."},
        {&AdviceWindows::adviceWindowMinersLocated, "MinersLocated", "Miners located",
         "Miners are trapped out there. Find the mine in map view and send a marine to its entrance. They will follow; "
         "lead them home to the base."},
        {&AdviceWindows::adviceWindowMarineLowHealth, "MarineLowHealth", "Marine wounded",
         fmt::format("A marine is badly hurt. Hold to select, open Profile and apply a medikit: {} credits restore a "
                     "fifth of full health. The fight pauses while the profile is open.",
                     MEDIKIT_PRICE)},
        {&AdviceWindows::adviceWindowObjectNeedsRepair, "ObjectNeedsRepair", "Repairs needed",
         "A structure is below half strength. Hold it to select it and open its panel to repair it, or find it under "
         "Maintenance. What is destroyed has to be bought again."},
        {&AdviceWindows::adviceWindowMarineKilled, "MarineKilled", "Marine down",
         fmt::format("The fallen can be revived until the next wave ends. Buy the lazarus chamber under Equip ({} "
                     "credits), then open Marines, Overview. Each treatment costs {} and takes two minutes.",
                     Prices::LAZARUS_CHAMBER, Prices::LAZARUS_CHAMBER_TREATMENT)},
        {&AdviceWindows::adviceWindowTruckRepaired, "TruckRepaired", "Truck repaired",
         "The truck is running. Hold it to select it, tap the ground to drive. Marines board from their Tactical "
         "panel, and a sentry gun from Equip can be mounted on it."},
        {&AdviceWindows::adviceWindowTruckRepairable, "TruckRepairable", "Truck repairable",
         "From now on a wrecked truck can be repaired in the field. Hold it, open Truck controls and send the "
         "engineer. A marine must lead the engineer to a crashed vehicle for parts, then to the wreck."},
    };
}

// A compact card: a title beside its Close, and the advice below, as long as it needs. The column of windows at the
// top of the view places it and gives it its size.
Ref<Text> addAdviceCard(GameScene& scene, const Advice& advice) {
    // Refers to the static field and not to the advice, which goes when the list does. The Close
    // button's lambda keeps this reference and reads the field only when pressed, by which time
    // the card has been stored there.
    Ref<SceneObject>& field = *advice.window;
    SceneObject& card = Kit::group(scene.panel, fmt::format("adviceWindow{}", advice.name), BattleLayout::ADVICE);
    Kit::panel(card, "Frame", Place::fill(), Theme::AMBER, Theme::INK);
    // Anchored to both upper corners, so it widens with the card: on one 400 wide the title runs
    // from 14 to 400 - 14 - 104 = 282, and Close begins at 296.
    const Place titlePlace{{0, 0}, {1, 0}, {CARD_INSET, Theme::GAP}, {-CARD_INSET - CLOSE_WIDTH, CARD_HEADER}};
    Kit::label(card, "Title", titlePlace, advice.title, Theme::TITLE.sized(22).coloured(Theme::AMBER));
    Kit::button(card, "Close", Place::topRight(Theme::GAP, Theme::GAP, CLOSE_WIDTH - Theme::GAP, Theme::CONTROL_HEIGHT),
                "Close", [&field] { field->hide(); });
    // addWindowColumn looks up the names Body and advice, and aroundAdvice adds up these insets,
    // so a change here has to be made there too.
    SceneObject& body = Kit::group(card, "Body", Place::fill(CARD_INSET, CARD_HEADER, CARD_INSET, CARD_INSET));
    Text& text = Kit::label(body, "advice", {}, advice.text, Theme::BODY.sized(16).fitted(TextFit::Grow));
    // Advice opens unasked, often in a fight, so it chimes as the console's messages do.
    addConsoleSound(card, "message", Playing::OnEnable);
    field = card.hide();
    return text;
}

} // namespace

void addAdviceWindows(GameScene& scene) {
    for (const Advice& advice : allAdvice())
        addAdviceCard(scene, advice);
}

// Questions first, as they wait for an answer; then short notices, the advice and the tips. Made last, when all of
// them exist.
void addWindowColumn(GameScene& scene) {
    enum Rank { QUESTION, NOTICE, ADVICE, TIP };
    scene.panel.add<WindowRules>();
    auto& column = scene.panel.add<WindowColumn>();
    // A window that was not found is still listed, as an empty reference; only the marking, which
    // needs the object, is passed over. The last two arguments are given for the advice cards
    // alone.
    const auto add = [&](Ref<SceneObject> window, int rank, Ref<Text> text = {}, Vec2 around = {}) {
        if (window)
            Kit::unasked(*window);
        column.windows.push_back({window, rank, text, around});
    };
    add(RequestingPermissionToEngageNestScript::requestPermissionToEngageNestPanel, QUESTION);
    add(scene.panel.find("requestingPermissionToOpenTruckDoors"), QUESTION);
    add(scene.panel.find("requestingPermissionToLeaveVehicle"), QUESTION);
    add(scene.panel.find("orderTooFarFromBuilding"), NOTICE);
    add(scene.panel.find("batteryCriticalOnMap"), NOTICE);
    add(Scene::find("/CanvasTips/tipWindowsDisabled"), NOTICE);
    add(Scene::find("/StoreNotice/storeFailed"), NOTICE);
    // What a card has besides its text: 28 across and 68 down. On a card 400 wide the text gets
    // 372, and a text 80 high makes a card of 148.
    const Vec2 aroundAdvice{2 * CARD_INSET, CARD_HEADER + CARD_INSET};
    for (const Advice& advice : allAdvice()) {
        const Ref<SceneObject> card = *advice.window;
        // The references are followed unchecked, so addAdviceWindows must have filled the fields
        // by now.
        add(card, ADVICE, card->find("Body")->find("advice")->get<Text>(), aroundAdvice);
    }
    for (int number = 1; number <= TipWindowsScript::numberTipWindows; ++number)
        add(Scene::find(fmt::format("/CanvasTips/tips/tipWindow{}", number)), TIP);

    SceneObject& note = Kit::panel(scene.panel, "windowsWaiting", Place::top(0, 0, 200, 26), Theme::AMBER);
    column.waitingCount =
        Kit::label(note, "Text", Place::fill(8, 2, 8, 2), "", Theme::CAPTION.centred().coloured(Theme::AMBER));
    column.waitingNote = note.hide();
    // The drone's marker on the map keeps out from under the column too.
    if (const Ref<SceneObject> marker = scene.drone.object().find("underside/mapIcon")) {
        // Copies the members listed so far, so this has to come after the last add; the marker
        // would take no notice of a window listed later.
        std::vector<Ref<SceneObject>>& above = marker->get<MapMarkerClamp>()->above;
        for (const WindowColumn::Member& member : column.windows)
            above.push_back(member.window);
        above.push_back(note);
    }
    // The reference is taken as it stands now, so the prompt has to have been made already.
    column.above.push_back(SceneLinks::buildPhasePromptSt);
    column.below.push_back(scene.panel.find("messageSlot")->find("messageWindow"));
    column.below.push_back(scene.panel.find("droneSignalLost"));
    // The top is counted down from the upper edge of the view and the bottom up from the lower
    // one, so that the column stays between the two bars.
    column.top = Theme::TOP_BAR_HEIGHT + 12;
    column.gap = Theme::GAP;
    column.bottom = Theme::MENU_BAR_HEIGHT + Theme::GAP;
}

} // namespace lw
