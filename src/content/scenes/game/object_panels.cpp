/*
 * Builds the service panels for two subjects, the selected placed object and the gun mounted on
 * the truck, each in a minimized and a maximized form. Shared helpers make the gauges, the repair
 * and reload sections, the weapon switch and the sale, and the callers store the resulting parts
 * in the scripts and static links that drive them. Gauges and heights are worked out again while a
 * panel is shown, from a function that looks up the subject each time. The object's maximized
 * panel has to be built before its minimized one, which borrows its script.
 */
#include "content/scenes/game/game_scene.h"

#include "content/screens/battle_layout.h"
#include "content/screens/upgrade_screen.h"
#include "content/screens/while_shown.h"
#include "game/base/object_placement_script.h"
#include "game/base/object_profile_panels.h"
#include "game/interface/bar_text.h"
#include "game/interface/console_links.h"
#include "game/interface/console_panels.h"
#include "game/interface/console_services.h"
#include "game/interface/menu_buttons_controller_script.h"
#include "game/interface/menu_options_controller_script.h"
#include "game/interface/selection_state.h"
#include "game/interface/service_prices.h"

#include <fmt/format.h>

// The panels of the selected placed object and of the gun on the truck.
namespace lw {
namespace {

using Kit::Style;
using Theme::CONTROL_HEIGHT, Theme::GAP, Theme::MARGIN;

// What a panel is about; empty when that has gone.
using Subject = Ref<SceneObject> (*)();

constexpr float GAUGE_HEIGHT = 22;
// The test is strict: a bar at exactly 0.25 keeps its own colour and one at 0.24 turns red.
constexpr float LOW_FRACTION = 0.25f;

// Passed as a function and not as a stored reference, so that the gauges follow the selection when
// it changes or goes.
Ref<SceneObject> selectedObject() {
    return SelectionState::currentlySelectedObject;
}

Ref<SceneObject> truckGun() {
    return ConsoleServices::fittedTruckSentryGun();
}

// The height set here is read back from the cell's offsets when a maximized panel adds up its own
// height.
Place section(float height = CONTROL_HEIGHT) {
    return Place::cell(0, height);
}

// Hidden while `read` has nothing to say.
void addGauge(SceneObject& parent, const std::string& name, Place place, Color color,
              std::function<std::optional<float>()> read) {
    SceneObject& gauge = Kit::group(parent, name, place);
    Kit::label(gauge, "caption", Place::left(0, 0, 56, 0), name, Theme::CAPTION);
    Text& bar = Kit::bar(gauge, "bar", Place::fill(58, 0, 44, 0), color);
    Text& value = Kit::label(gauge, "value", Place::right(0, 0, 42, 0), "", Theme::READOUT.sized(14).rightAligned());
    // The updater hangs on the parent because it hides the gauge itself; hung on the gauge, it
    // would stop with it and could not bring it back. `color` and `read` are parameters, so they
    // are kept by value, while the captured references lead to objects in the scene.
    Kit::whileShown(parent, [&, color, read = std::move(read)] {
        const std::optional<float> fraction = read();
        gauge.setActive(fraction.has_value());
        if (!fraction)
            return;
        // Colour goes by the exact fraction and text by the rounded one, so 0.246 shows a red bar
        // beside 25%.
        bar.setText(barText(*fraction));
        bar.setColor(*fraction < LOW_FRACTION ? Theme::RED : color);
        value.setText(fmt::format("{}%", roundToInt(*fraction * 100)));
    });
}

// Health is hidden only when the subject has gone, but ammunition also when the subject cannot be
// reloaded. Any subject given here must carry an `ObjectPlacementScript`, since its flag is read
// without a test for null.
void addGauges(SceneObject& parent, Subject subject, Place healthPlace, Place ammunitionPlace) {
    addGauge(parent, "HEALTH", healthPlace, Theme::TEAL,
             [subject] { return subject() ? std::optional(shownHealthFraction(*subject())) : std::nullopt; });
    addGauge(parent, "AMMO", ammunitionPlace, Theme::AMBER, [subject] {
        const bool isGun = subject() && subject()->get<ObjectPlacementScript>()->isReloadable;
        return isGun ? std::optional(shownAmmunitionFraction(*subject())) : std::nullopt;
    });
}

// A column that is as high as the sections that it shows, but never so short that the drone's altitude slider shows
// a stub below it.
SceneObject& addMaximizedPanel(GameScene& scene, std::string name, Subject subject, Kit::Action minimize) {
    SceneObject& panel =
        Kit::panel(scene.panel, std::move(name), BattleLayout::UNIT_PANEL_MAXIMIZED, Theme::TEAL, Theme::INK).hide();
    // `minimize` is copied here and moved into the Close button further down. Keep that order, or
    // this call would be given an emptied action.
    Kit::opened(panel, minimize);
    panel.add<Layout>(Layout::Column, GAP).padding = MARGIN;

    Text& heading = Kit::label(panel, "heading", section(), "", Theme::HEADING);
    Kit::button(heading, "Close", Place::right(0, 0, 104, 0), "Close", std::move(minimize));
    addGauges(panel, subject, section(GAUGE_HEIGHT), section(GAUGE_HEIGHT));
    Kit::whileShown(panel, [&panel] {
        Place& place = panel.get<UiRect>()->place;
        // Starting one gap short makes up for the gap that is added after each visible child. With
        // the heading and both gauges showing, the sum is two margins, CONTROL_HEIGHT, 22 + 22 and
        // two gaps. Hidden children add nothing, so the panel shrinks when a section is switched
        // off.
        place.offsetMax.y = place.offsetMin.y + 2 * MARGIN - GAP;
        for (const SceneObject* child : panel.children()) {
            const Place& cell = child->get<UiRect>()->place;
            place.offsetMax.y += child->isActiveSelf() ? cell.offsetMax.y - cell.offsetMin.y + GAP : 0;
        }
        place.offsetMax.y = std::max(place.offsetMax.y, BattleLayout::ALTITUDE_SLIDER.offsetMax.y);
    });
    return panel;
}

// The button and its price.
std::pair<Ref<SceneObject>, Ref<Text>> addLevelButton(SceneObject& parent, std::string name, Place place,
                                                      int percentage, Kit::Action onClick) {
    // An empty action asks for the unavailable look. This has to be read before `onClick` is moved
    // into the button.
    const bool isAvailable = bool(onClick);
    Button& button = Kit::button(parent, std::move(name), place, fmt::format("{}%", percentage), std::move(onClick),
                                 isAvailable ? Style::Normal : Style::Unavailable);
    Kit::labelOf(button).object().get<UiRect>()->place = Place::top(4, 4, 0, 26);
    Text& price = Kit::label(button, "price", Place::bottom(4, 5, 0, 20), "",
                             Theme::CREDITS.sized(14).coloured(isAvailable ? Theme::AMBER : Theme::RED).centred());
    // The unavailable twin starts out visible and the working one hidden, so nothing can be bought
    // until the other code swaps them.
    button.object().setActive(!isAvailable);
    return {button.object(), price};
}

// Each level gets two buttons in the same place, one that buys and one that only shows its price.
// The caller receives both, with their price texts, and can switch between them by activity alone.
ServiceSection addServiceSection(SceneObject& panel, const std::string& service, Icon icon, std::string caption,
                                 std::function<void(int)> buyLevel) {
    SceneObject& group = Kit::group(panel, service + "Section", section(88));
    Kit::icon(group, "Icon", Place::topLeft(0, 7, 18, 18), icon, Theme::TEAL);
    Kit::label(group, "caption", Place::topLeft(26, 4, 120, 24), std::move(caption));
    ServiceSection made{group, {}};
    for (float left = 0; ServiceLevelButtons::Level & level : made.buttons.levels) {
        // The level's index comes from its address within the array, so SERVICE_LEVELS needs an
        // entry for each level, in the same order.
        const int percentage = SERVICE_LEVELS[std::size_t(&level - made.buttons.levels.data())];
        // `left` runs 0, 0.25, 0.5, 0.75. The first button ends 0.75 of a gap before its quarter
        // line and the second starts 0.25 of a gap after it, which leaves one whole gap between
        // them; the last ends flush with the section. The buttons take the lower 56 of the
        // section's 88 and leave 32 for the caption.
        const Place place{{left, 1}, {left + 0.25f, 1}, {GAP * left, -56}, {GAP * (left - 0.75f), 0}};
        const std::string name = fmt::format("{}{}pct", service, percentage);
        std::tie(level.unavailable, level.unavailablePrice) =
            addLevelButton(group, name + "Unavailable", place, percentage, {});
        // The capture is by value because `percentage` ends with this turn of the loop and
        // `buyLevel` with the function.
        std::tie(level.button, level.price) =
            addLevelButton(group, name, place, percentage, [=] { buyLevel(percentage); });
        left += 0.25f;
    }
    return made;
}

// Returns the question that is asked first.
SceneObject& addSale(SceneObject& panel, ResaleOffer& offer, Kit::Action ask, Kit::Action sell) {
    // The two Sell buttons are separate sections of the column, so only one should be active at a
    // time; the unavailable one starts hidden. Both rely on `pricedButton` naming its price label
    // "price", which is looked up below.
    Button& sellButton = Kit::pricedButton(panel, "resale", section(), "Sell", "", std::move(ask));
    Button& unavailable = Kit::pricedButton(panel, "resaleUnavailable", section(), "Sell", "", {}, Style::Unavailable);
    unavailable.object().hide();
    offer.sellButton = sellButton.object();
    offer.resalePriceText = sellButton.object().find("price")->get<Text>();
    offer.resalePriceObject = offer.resalePriceText->object();
    offer.resaleUnavailableObject = unavailable.object();
    offer.resaleUnavailablePriceText = unavailable.object().find("price")->get<Text>();
    offer.resaleUnavailablePriceObject = offer.resaleUnavailablePriceText->object();

    SceneObject& question = Kit::row(panel, "confirmSale", section()).hide();
    Kit::label(question, "question", Place::cell(), "Sell it for good?", Theme::LABEL.coloured(Theme::AMBER));
    Kit::button(question, "confirm", Place::cell(116), "Confirm", std::move(sell), Style::Danger);
    Kit::button(question, "cancel", Place::cell(104), "Cancel", [&question] { question.hide(); });
    return question;
}

// A template because the two panel scripts are different types. Each must offer
// `toggleEnabledChanged`, `toggleEnabledButton` and `enabledButton`. The toggle's new value is not
// passed on to the script.
template <class Script>
void addEnableSwitch(SceneObject& panel, Script& script) {
    Toggle& toggle =
        Kit::toggle(panel, "enabled", section(), "Weapon enabled", [&script](bool) { script.toggleEnabledChanged(); });
    script.toggleEnabledButton = toggle;
    script.enabledButton = toggle.object();
}

// Shared by the full and the minimized panel, so that both run the same four steps in the same
// order. It holds references, so the script and the scene's menus must outlive the buttons.
Kit::Action openingFireControl(GameScene& scene, refreshObjectProfile& script) {
    return [&script, &buttons = scene.menuButtons, &menu = scene.menu] {
        buttons.fireControlButtonClicked();
        buttons.resetLastButtonClicked();
        menu.deselectAllButtons();
        script.fireControlButtonClicked();
    };
}

refreshObjectProfile& addObjectPanel(GameScene& scene) {
    // Hiding the sale question first keeps it from still being open when the panel is next
    // maximized. The static link is read when the action runs, so it may be filled in later in
    // this function.
    SceneObject& panel = addMaximizedPanel(scene, "objectProfile", selectedObject, [] {
        ConsoleServices::confirmSaleOfItemPanel->hide();
        ConsolePanels::minimizeObjectPanel();
    });
    ConsoleLinks::objectPanel = panel;
    ConsoleLinks::objectPanelHeadingText = panel.find("heading")->get<Text>();
    panel.add<ObjectProfilePanelScript>();
    auto& script = panel.add<refreshObjectProfile>();
    using Services = ObjectPanelServices;
    // The column shows its sections in the order in which they are added, so the order of these
    // calls is the layout.
    Services::repair = addServiceSection(panel, "repair", Icon::Wrench, "Repair to",
                                         ConsoleServices::repairCurrentlySelectedObjectToPercentage);
    Services::repairHeading = Kit::label(*Services::repair.section, "RepairHeading", Place::topRight(0, 4, 240, 24), "",
                                         Theme::CAPTION.rightAligned());
    Services::reload = addServiceSection(panel, "reload", Icon::Ammunition, "Reload to",
                                         ConsoleServices::reloadCurrentlySelectedObjectToPercentage);
    addEnableSwitch(panel, script);

    script.fireControlButton =
        Kit::button(panel, "fireControl", section(), Icon::Crosshair, "Fire control", openingFireControl(scene, script))
            .object();
    script.customiseEquipButton = Kit::button(panel, "customiseEquip", section(), Icon::Gear, "Upgrades", [&script] {
                                      script.customiseEquipButtonClicked();
                                  }).object();
    // One question is linked in two places, for the console's services and for the menu buttons.
    // Both links must name the same object.
    ConsoleServices::confirmSaleOfItemPanel = scene.menuButtons.sellItemConfirmationPanel =
        addSale(panel, Services::resale, ConsoleServices::sellCurrentlySelectedObject,
                ConsoleServices::confirmSellCurrentlySelectedObject);
    return script;
}

void addMinimizedObjectPanel(GameScene& scene, refreshObjectProfile& script) {
    SceneObject& panel =
        Kit::panel(scene.panel, "objectProfileMinimized", BattleLayout::UNIT_PANEL, Theme::TEAL).hide();
    // A placed object that is selected takes no orders, so another window may close its panel and leave it
    // selected, with its fire control open.
    Kit::opened(panel, ConsolePanels::hideObjectPanel);
    ConsoleLinks::objectPanelMinimized = panel;
    ConsoleLinks::objectPanelMinimizedHeadingText =
        Kit::label(panel, "heading", Place::top(12, 6, 0, 28), "", Theme::HEADING);
    // The second gauge starts at 58, where the first one, at 36 and 22 high, ends.
    addGauges(panel, selectedObject, Place::top(12, 36, 0, GAUGE_HEIGHT), Place::top(12, 58, 0, GAUGE_HEIGHT));

    SceneObject& row = Kit::row(panel, "buttons", Place::bottom(12, 10, 0, CONTROL_HEIGHT));
    Kit::button(row, "expand", Place::cell(), "Service", ConsolePanels::maximizeObjectPanel);
    SceneObject& aim = Kit::iconButton(row, "fireControl", Place::cell(64), Icon::Crosshair, "Fire control",
                                       openingFireControl(scene, script))
                           .object();
    Kit::iconButton(row, "deselect", Place::cell(48), Icon::Close, "Deselect",
                    SelectionState::unsetCurrentlySelectedObject);
    // Only a mortar gets the aim button here; with no placement script selected, the button is
    // hidden too.
    Kit::whileShown(panel, [&aim] {
        const Ref<ObjectPlacementScript> placement = SelectionState::currentlySelectedObjectPlacementScript;
        aim.setActive(placement && placement->isMortarGun);
    });
}

void addTruckGunPanels(GameScene& scene) {
    // Captures nothing, so it can be copied freely into the panel's close action and the sale
    // below.
    const auto minimize = [] {
        ConsoleServices::confirmSaleOfTruckMountedObjectPanel->hide();
        ConsolePanels::showVehiclePanelIfVehicleSelected();
    };
    SceneObject& small =
        Kit::panel(scene.panel, "objectProfileTruckMountedMinimized", BattleLayout::SECOND_UNIT_PANEL).hide();
    Kit::opened(small, [&small] { small.hide(); });
    SceneObject& panel = addMaximizedPanel(scene, "objectProfileTruckMounted", truckGun, minimize);
    ConsoleLinks::vehicleMountedObjectPanel = panel;
    ConsoleLinks::vehicleMountedObjectPanelMinimized = small;
    auto& script = panel.add<refreshObjectProfileTruckMounted>();
    // The truck's gun has a reload section but none for repair. Its parts go into this panel's own
    // script, not into the statics that the placed object's panel uses.
    script.reload = addServiceSection(panel, "reload", Icon::Ammunition, "Reload to",
                                      ConsoleServices::reloadTruckMountedWeaponToPercentage);
    addEnableSwitch(panel, script);
    ConsolePanels::truckMountedPanelLabel = panel.find("heading")->get<Text>();
    // Once the gun is sold the panel has lost its subject, so the sale goes on to minimize it,
    // which also hides the question.
    ConsoleServices::confirmSaleOfTruckMountedObjectPanel =
        addSale(panel, script.resaleOffer, ConsoleServices::sellCurrentTruckMountedObject, [minimize] {
            ConsoleServices::confirmSellCurrentTruckMountedObject();
            minimize();
        });

    ConsolePanels::truckMountedPanelLabelMinimized =
        Kit::label(small, "heading", Place::fill(12, 0, 104, 0), "", Theme::HEADING.sized(17));
    // Both small panels make way before the full one is shown, and the game is paused while it is
    // in use.
    Kit::button(small, "expand", Place::right(6, 0, 92, CONTROL_HEIGHT), "Service", [&small, &panel] {
        small.hide();
        ConsoleLinks::vehiclePanelMinimized->hide();
        panel.show();
        ConsolePanels::pause();
    });
}

} // namespace

void addObjectPanels(GameScene& scene) {
    // The argument is evaluated first, so the full panel and its script exist before the minimized
    // panel refers to them.
    addMinimizedObjectPanel(scene, addObjectPanel(scene));
    addTruckGunPanels(scene);
}

} // namespace lw
