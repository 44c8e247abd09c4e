/*
 * Lays out a small panel with health and armour, and a large one with identity, condition,
 * equipment and supplies. The widgets that change are published through ConsoleLinks,
 * ConsolePanels or the script on the panel, and the buttons call functions of the console, the
 * profile script and the menu controller. Closing goes down one step at a time: the large form
 * gives way to the small one, and closing that drops the selection.
 */
#include "content/scenes/game/game_scene.h"
#include "content/screens/battle_layout.h"
#include "content/screens/marine_widgets.h"
#include "game/base/handle_object_selection.h"
#include "game/base/inventory_item_prices.h"
#include "game/control/scene_links.h"
#include "game/interface/console_links.h"
#include "game/interface/console_panels.h"
#include "game/interface/console_services.h"
#include "game/interface/display_state.h"
#include "game/interface/marine_profile_panel_script.h"
#include "game/interface/menu_options_controller_script.h"
#include "game/interface/selection_state.h"
#include "game/interface/service_prices.h"
#include "game/marines/flame_thrower_script.h"
#include "game/marines/squad_state.h"

#include <fmt/format.h>

// The selected marine's profile, in its two forms.
namespace lw {
namespace {

using Theme::CONTROL_HEIGHT, Theme::MARGIN;

// As the drone's movement commands do: the next tap on the ground orders nobody.
void deselectMarine() {
    // The choice of marine is held both in SelectionState and in the pointer script, so both are
    // cleared; clearing only one would leave them in disagreement. The panels are hidden
    // explicitly in between.
    SelectionState::unsetCurrentlySelectedMarine();
    ConsolePanels::hideProfilePanel();
    ConsolePanels::hideTacticalPanel();
    SceneLinks::handleObjectSelectionSt->clearClickedGameObject();
}

void watchSelectedMarine() {
    // The camera call counts marines from 1, so one found at index 2 is passed as 3. When nobody
    // in the squad matches, find returns end() and the button does nothing.
    const auto selected = std::ranges::find(SquadState::marine, SelectionState::currentlySelectedMarine);
    if (selected != SquadState::marine.end())
        DisplayState::enableHelmetCameraMarine(int(selected - SquadState::marine.begin()) + 1);
}

void addMinimizedProfile(GameScene& scene) {
    SceneObject& panel = Kit::opened(
        Kit::panel(scene.panel, "marineProfileMinimized", BattleLayout::UNIT_PANEL, Theme::TEAL), deselectMarine);
    ConsoleLinks::profilePanelMinimized = panel;
    ConsoleLinks::profilePanelMinimizedHeadingText =
        Kit::label(panel, "heading", Place::top(12, 6, 0, 28), "", Theme::HEADING);

    // These bars belong to a script on this panel and are separate from those of the large form,
    // so each form has its own pair to keep up to date.
    auto& vitals = panel.add<MarineVitalsScript>();
    Kit::label(panel, "healthCaption", Place::topLeft(12, 38, 80, 20), "HEALTH", Theme::CAPTION);
    vitals.healthBar = Kit::bar(panel, "healthBar", Place::topRight(12, 38, 162, 20));
    Kit::label(panel, "armourCaption", Place::topLeft(12, 61, 80, 20), "ARMOUR", Theme::CAPTION);
    vitals.armourBar = Kit::bar(panel, "armourBar", Place::topRight(12, 61, 162, 20), Theme::AMBER);

    SceneObject& buttons = Kit::row(panel, "buttons", Place::bottom(12, 8, 0, CONTROL_HEIGHT));
    Kit::button(buttons, "expand", Place::cell(), "Profile", ConsolePanels::maximizeProfilePanel);
    Kit::iconButton(buttons, "camera", Place::cell(CONTROL_HEIGHT), Icon::Camera, "Helmet camera", watchSelectedMarine);
    Kit::iconButton(buttons, "deselect", Place::cell(CONTROL_HEIGHT), Icon::Close, "Deselect", deselectMarine);
}

// Called with y at 59, 224, 338 and 527, which closes the header, identity, condition and supplies
// sections. The sections use fixed offsets and do not flow, so making one taller means moving its
// rule and everything beneath it.
void addSectionRule(SceneObject& panel, float y) {
    Kit::box(panel, "rule", Place::top(MARGIN, y, 0, 1), Theme::EDGE);
}

void addHeader(SceneObject& panel) {
    ConsoleLinks::profilePanelHeadingText =
        Kit::label(panel, "heading", Place::topLeft(MARGIN, 8, 280, CONTROL_HEIGHT), "", Theme::TITLE.sized(25));
    Kit::label(panel, "paused", Place::topRight(72, 8, 64, CONTROL_HEIGHT), "PAUSED",
               Theme::CAPTION.coloured(Theme::AMBER).rightAligned());
    Kit::iconButton(panel, "minimize", Place::topRight(MARGIN, 8, CONTROL_HEIGHT, CONTROL_HEIGHT), Icon::Minimise,
                    "Minimize", ConsolePanels::minimizeProfilePanel);
    addSectionRule(panel, 59);
}

void addIdentity(SceneObject& panel) {
    const Image& frame = Kit::box(panel, "photo", Place::topLeft(MARGIN, 72, 140, 140), Theme::BACKDROP, Theme::EDGE);
    // The stock portraits and the custom picture fill the same frame, 2 inside its edge. The
    // custom one is made second and so lies on top, and each has its own link so that either can
    // be shown.
    ConsoleLinks::marineProfilePhoto = MarineWidgets::stockPortraits(frame, Place::fill(2));
    ConsoleLinks::marineCustomProfilePhoto = Kit::picture(frame, "customProfileImage", Place::fill(2));

    // The fields start at 72, 120 and 168, each 44 high with a gap of 4, so the last ends at 212,
    // level with the bottom of the photo at 72 + 140.
    float y = 72;
    // The tuples hold the addresses of the ConsoleLinks fields, so that one loop body can make
    // each label and store it where it belongs.
    for (const auto& [name, caption, value] :
         {std::tuple{"NameField", "NAME", &ConsoleLinks::marineNameTextField},
          {"RankField", "RANK", &ConsoleLinks::marineRankTextField},
          {"serialNumberField", "SERIAL NUMBER", &ConsoleLinks::marineSerialNumberTextField}}) {
        SceneObject& field = Kit::group(panel, name, Place::topRight(MARGIN, y, 252, 44));
        Kit::label(field, "caption", Place::top(0, 0, 0, 16), caption, Theme::CAPTION);
        *value = Kit::label(field, "NameFieldValue", Place::fill(0, 16, 0, 0), "");
        y += 48;
    }
    addSectionRule(panel, 224);
}

void addCondition(SceneObject& panel, MarineProfilePanelScript& script) {
    const auto caption = [](float y) { return Place::topLeft(MARGIN, y, 64, 24); };
    // The bars run from 84 to 246, which leaves 6 before the health figure at 252.
    const auto reading = [](float y) { return Place::topLeft(84, y, 162, 24); };
    Kit::label(panel, "healthCaption", caption(238), "HEALTH", Theme::CAPTION);
    ConsoleLinks::marineProfileHealthBar = Kit::bar(panel, "healthBar", reading(238));
    ConsolePanels::healthTextField = Kit::label(panel, "health", Place::topLeft(252, 238, 48, 24), "", Theme::READOUT);
    Kit::label(panel, "pulseCaption", caption(270), "PULSE", Theme::CAPTION);
    script.pulseRate = MarineWidgets::heartMonitor(panel, Place::topLeft(84, 266, 160, 32));
    // The caption and the bar share a group. armourBar takes the group, so hiding it takes the
    // caption along, while armourBarText takes the bar itself.
    SceneObject& armour = Kit::group(panel, "armour");
    Kit::label(armour, "caption", caption(302), "ARMOUR", Theme::CAPTION);
    script.armourBar = armour;
    script.armourBarText = Kit::bar(armour, "bar", reading(302), Theme::AMBER);

    // Two buttons share this place and the same priced caption, and the script keeps both so that
    // either can stand in for the other. Only the first has an action; the unavailable one is
    // given an empty one.
    const Place offer = Place::topRight(MARGIN, 238, 116, 60);
    const std::string medikit = MarineWidgets::priced("Medikit", MEDIKIT_PRICE);
    script.buttonApplyMediKit = Kit::button(panel, "applyMediKit", offer, medikit,
                                            ConsoleServices::repairCurrentlySelectedMarine, Kit::Style::Main)
                                    .object();
    script.buttonApplyMediKitInsufficientFunds =
        Kit::button(panel, "applyMediKitInsufficientFunds", offer, medikit, {}, Kit::Style::Unavailable).object();
    addSectionRule(panel, 338);
}

void addEquipment(SceneObject& panel) {
    Kit::label(panel, "inHand", Place::top(MARGIN, 348, 0, 20), "IN HAND", Theme::CAPTION);
    // Slots are 131 wide and 138.5 apart, which leaves 7.5 between them: measured from MARGIN,
    // they begin at 0, 138.5 and 277.
    const auto slot = [](float index) { return Place::topLeft(MARGIN + index * 138.5f, 372, 131, 72); };
    // Three places are passed with four actions, so the two lists cannot be paired one to one.
    ConsoleLinks::profileEquipment =
        MarineWidgets::equipmentMarkers(panel, {slot(0), slot(1), slot(2)},
                                        {ConsoleServices::equipShells, ConsoleServices::equipFlameGun,
                                         ConsoleServices::equipGrenades, ConsoleServices::equipTracker});
}

// A rifleman's grenades and a flame gun's fuel take turns in one line.
void addSupplies(SceneObject& panel, MarineProfilePanelScript& script) {
    SceneObject& line = Kit::group(panel, "supplies", Place::top(MARGIN, 464, 0, CONTROL_HEIGHT));
    const Place amount = Place::left(0, 0, 52, 0);
    const Place caption = Place::left(60, 0, 130, 0);
    // An inset of 141 puts the price 10 to the left of the button, which is 131 wide.
    const Place price = Place::right(141, 0, 76, 0);
    const Place button = Place::right(0, 0, 131, 0);
    const TextStyle figure = Theme::READOUT.sized(24).rightAligned();
    const TextStyle credits = Theme::CREDITS.rightAligned();

    // The grenade widgets here and the fuel widgets below use the same four places, so they would
    // overlap if shown together. Each is stored separately, so that one set can be hidden while
    // the other shows.
    script.grenadeShellCountDisplay = Kit::label(line, "grenadeCount", amount, "", figure);
    script.ammoCountGrenadesTotal = Kit::label(line, "grenadeTotal", caption, "/ 20 GRENADES", Theme::CAPTION);
    // This field is static, unlike the others of its set. Its text starts empty, to be filled at
    // run time.
    MarineProfilePanelScript::textGrenadeCost = Kit::label(line, "grenadeCost", price, "", credits);
    script.grenadeCountIncrementButton =
        Kit::button(line, "buyGrenade", button, "Buy one", MenuOptionsControllerScript::grenadeShellPurchased).object();

    script.flameGunFuelLevelDisplay = Kit::label(line, "fuelLevel", amount, "", figure);
    script.fireGunFuelTotal = Kit::label(line, "fuelTotal", caption, "% FUEL", Theme::CAPTION);
    // The price is written once, from the constant: a cost of 30, say, would read [30cr].
    script.fireGunRefuelCostObject =
        Kit::label(line, "refuelCost", price, fmt::format("[{}cr]", FlameThrowerScript::COST_REFUEL_FIVE_PCT), credits);
    script.flameGunRefuelButton =
        Kit::button(line, "refuel", button, "Refuel 5%", MenuOptionsControllerScript::flameGunFuelPurchased).object();
    addSectionRule(panel, 527);
}

void addProfile(GameScene& scene) {
    SceneObject& panel = Kit::opened(
        Kit::panel(scene.panel, "marineProfile", BattleLayout::UNIT_PANEL_MAXIMIZED, Theme::TEAL, Theme::INK),
        ConsolePanels::minimizeProfilePanel);
    ConsoleLinks::profilePanel = panel;
    // addCondition and addSupplies are given the script because they fill its member fields; the
    // other three helpers publish their widgets through ConsoleLinks alone.
    auto& script = panel.add<MarineProfilePanelScript>();
    addHeader(panel);
    addIdentity(panel);
    addCondition(panel, script);
    addEquipment(panel);
    addSupplies(panel, script);

    SceneObject& buttons = Kit::row(panel, "buttons", Place::bottom(MARGIN, MARGIN, 0, CONTROL_HEIGHT));
    // Editing details needs the menu controller's instance, hence the capture, while Change kit
    // calls a static function of the profile script.
    Kit::button(buttons, "editDetails", Place::cell(), Icon::Pencil, "Edit details",
                [&menu = scene.menu] { menu.editCurrentlySelectedMarineDetails(); });
    Kit::button(buttons, "editEquipment", Place::cell(), Icon::Crate, "Change kit",
                MarineProfilePanelScript::editEquipmentButtonClicked);
}

} // namespace

void addMarinePanels(GameScene& scene) {
    addMinimizedProfile(scene);
    addProfile(scene);
}

} // namespace lw
