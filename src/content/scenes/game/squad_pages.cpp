/*
 * Builds the marines drop-down and the squad overview, with one entry and one row for each marine
 * from 1 to SQUAD_SIZE. The builders store the widgets in link tables at n - 1 and give the
 * callbacks a copy of n, so the scripts can update what is shown and a press knows its marine.
 * Many widgets are alternatives that share one place, such as a purchase and its refusal, and
 * showing two of them at once would stack them. A new alternative needs the same place, a link and
 * a hidden start.
 */
#include "content/scenes/game/game_scene.h"
#include "content/screens/battle_layout.h"
#include "content/screens/marine_widgets.h"
#include "content/screens/portraits.h"
#include "game/base/canvas_marines_kit_view_script.h"
#include "game/base/inventory_item_prices.h"
#include "game/interface/all_marine_profiles_script.h"
#include "game/interface/console_links.h"
#include "game/interface/console_panels.h"
#include "game/interface/console_services.h"
#include "game/interface/display_state.h"
#include "game/interface/marine_profile_panel_script.h"
#include "game/interface/menu_buttons_controller_script.h"
#include "game/interface/menu_options_controller_script.h"
#include "game/interface/service_prices.h"
#include "game/marines/flame_thrower_script.h"
#include "game/marines/squad_size.h"
#include "game/support/control_modes.h"
#include "game/support/drone_console.h"

#include <fmt/format.h>

// The marines drop-down, and the squad overview that it leads to.
namespace lw {
namespace {

using Menu = MenuOptionsControllerScript;
using Kit::Style;
using Theme::CONTROL_HEIGHT;

// A strip of the parent between two fractions of its width.
Place strip(float from, float to) {
    // The inset of 2 on each side keeps neighbours 4 apart when they share a border. In a parent
    // 500 wide, strip(0.2, 0.42) runs from 102 to 208.
    return {{from, 0}, {to, 1}, {2, 0}, {-2, 0}};
}

void addCameraButtons(SceneObject& entry, int n) {
    const Place place = Place::right(0, 0, CONTROL_HEIGHT, 0);
    const std::string meaning = fmt::format("Camera {}", n);
    // Two buttons in one place show the camera's state, and the one for a camera that is off is
    // visible at first.
    ConsoleLinks::marineDropDownMarineCamDisabledIcon[n - 1] =
        Kit::iconButton(entry, "cameraOff", place, Icon::Camera, meaning, [n] {
            DisplayState::enableHelmetCameraMarine(n);
        }).object();
    // Switches off the cameras of all marines, so unlike the other button it needs no number.
    ConsoleLinks::marineDropDownMarineCamEnabledIcon[n - 1] =
        Kit::iconButton(entry, "cameraOn", place, Icon::Camera, meaning, DisplayState::disableAllHelmetCameras,
                        Style::Selected)
            .object()
            .hide();
}

void addDropDownEntry(SceneObject& entry, int n, MarinesDropDownScript& labels, HeartMonitorDisplayManager& monitors) {
    const int i = n - 1;
    // Leaves the right end of the entry to the camera button, with 4 between them.
    const Place place = Place::fill(0, 0, CONTROL_HEIGHT + 4, 0);
    const auto addName = [&](const char* name, Kit::Action select, Style style) -> Text& {
        Text& text = Kit::labelOf(Kit::button(entry, name, place, "", std::move(select), style));
        text.style = text.style.sized(18).aligned(Align::Start, Align::Centre).fitted(TextFit::Shrink);
        // The heart monitor lies over the right end of this button, from 6 to 58 in from its edge.
        // The inset of 62 keeps a long name clear of it, and the text shrinks to fit what is left.
        text.object().get<UiRect>()->place = Place::fill(12, 0, 62, 0);
        return text;
    };
    labels.textMarineLabel[i] = addName(
        "alive", [n] { DroneConsole::droneFocusMarine(n); }, Style::Normal);
    // The action is empty, so a dead marine's name cannot send the drone to him.
    labels.textMarineDeadLabel[i] = addName("dead", {}, Style::Unavailable);
    // Found by the names given to addName above, so a name has to change in both places. The
    // living marine's button is the one shown at first.
    labels.marineLabel[i] = entry.find("alive");
    labels.marineDeadLabel[i] = entry.find("dead")->hide();

    // Covers the name button exactly, so it has to let the pointer through for the name to stay
    // clickable.
    SceneObject& focus = Kit::panel(entry, "focus", place, Theme::TEAL, Theme::TEAL.withAlpha(0.18f)).hide();
    focus.get<Image>()->cornerCut = Theme::CONTROL_CUT;
    focus.get<Image>()->blocksPointer = false;
    labels.focussedMarine[i] = focus;
    Image& hotZone = Kit::box(entry, "combatHotZone", Place::left(0, 0, 5, 0), Theme::RED);
    hotZone.blocksPointer = false;
    ConsolePanels::combatHotZoneIndicatorMarine[i] = hotZone.object().hide();

    monitors.heartMonitorMarine[i] = MarineWidgets::heartMonitor(entry, Place::right(CONTROL_HEIGHT + 10, 0, 52, 28));
    addCameraButtons(entry, n);
}

void addDropDown(GameScene& scene) {
    SceneObject& panel =
        Kit::panel(scene.panel, "marinesDropDown", BattleLayout::MARINES_DROP_DOWN, Theme::EDGE, Theme::INK).hide();
    scene.menuButtons.marinesDropDown =
        Kit::opened(panel, [&buttons = scene.menuButtons] { buttons.closeMarinesButtonClicked(); });

    SceneObject& header = Kit::row(panel, "header", Place::top(8, 8, 0, CONTROL_HEIGHT), 4);
    // Hides the drop-down directly. closeMarinesButtonClicked is also the closing action of the
    // overview that is about to open, so it is not used here.
    Kit::button(header, "overview", Place::cell(), Icon::Squad, "Overview", [&menu = scene.menu, &panel] {
        panel.hide();
        menu.showMarineProfiles();
        ControlModes::shiftCameraForAllMarinesProfile();
    });
    Kit::iconButton(header, "close", Place::cell(CONTROL_HEIGHT), Icon::Close, "Close",
                    [&buttons = scene.menuButtons] { buttons.closeMarinesButtonClicked(); });

    auto& labels = panel.add<MarinesDropDownScript>();
    // On an object of its own, so hiding the drop-down does not switch the manager off with it.
    auto& monitors = SceneObject::create("HeartMonitorDisplayManager").add<HeartMonitorDisplayManager>();
    SceneObject& entries = Kit::column(panel, "entries", Place::fill(8, 64, 8, 8), 4);
    for (int n = 1; n <= SQUAD_SIZE; ++n)
        addDropDownEntry(Kit::group(entries, fmt::format("marine{}", n), Place::cell()), n, labels, monitors);
}

void addIdentity(SceneObject& row, int n, SquadOverviewRow& shown) {
    const Place photo = Place::left(6, 0, 70, 70);
    shown.defaultProfilePhoto = Kit::picture(row, "Image", photo, Portraits::marine(n)).object();
    // Has no image yet and shares its place with the standard portrait, so it starts hidden.
    shown.customProfilePhoto = Kit::picture(row, "customProfileImage", photo);
    shown.customProfilePhoto->object().hide();
    // Lines stand about the row's middle, with negative values above it, and end at 21% of its
    // width, just before the health section. The left inset of 86 clears the photo, which ends at
    // 6 + 70 = 76.
    const auto line = [](float top, float bottom) { return Place{{0, 0.5f}, {0.21f, 0.5f}, {86, top}, {0, bottom}}; };
    shown.surnameField = Kit::label(row, "surnameField", line(-35, -9), "", Theme::HEADING);
    shown.firstnameField = Kit::label(row, "firstNameField", line(-9, 13), "", Theme::LABEL.sized(17));
    shown.rankField = Kit::label(row, "rank", line(15, 33), "", Theme::CAPTION);
}

void addHealthCapsule(SceneObject& capsule, int n, SquadOverviewRow& shown) {
    // The two bars are 22 high and centred 13 above and below the middle, which leaves 4 between
    // them. The health and Lazarus bars take turns in the upper place.
    const Place upperBar = Place::left(0, -13, 172, 22);
    shown.healthbarText = Kit::bar(capsule, "healthBar", upperBar);
    shown.lazarusProgressBarText = Kit::bar(capsule, "lazarusProgressBar", upperBar, Theme::PHOSPHOR);
    shown.lazarusProgressBarText->object().hide();
    shown.armourBarText = Kit::bar(capsule, "armourBar", Place::left(0, 13, 172, 22), Theme::AMBER);
    shown.armourBarText->object().hide();

    // Makes one of seven buttons that share the place to the right of the bars, 8 past their end
    // at 172. All start hidden, so the row offers nothing until a script shows the one that
    // applies.
    const auto offer = [&capsule](const char* name, std::string text, Kit::Action buy = {}) -> Ref<SceneObject> {
        // An offer without an action is a refusal or a notice, and looks unavailable. The test has
        // to come before the action is moved into the button.
        const Style style = buy ? Style::Main : Style::Unavailable;
        Button& button = Kit::button(capsule, name, Place::left(180, 0, 96, 0), std::move(text), std::move(buy), style);
        Kit::labelOf(button).style.size = 17;
        return button.object().hide();
    };
    // Each price text serves both the offer and its refusal, so the two read the same. It is made
    // once, so a price that changed during play would not show.
    const std::string medikit = MarineWidgets::priced("Medikit", MEDIKIT_PRICE);
    const std::string lazarus = MarineWidgets::priced("Lazarus", InventoryItemPrices::LAZARUS_CHAMBER_TREATMENT);
    shown.applyMediKit = offer("applyMediKit", medikit, [n] { ConsoleServices::repairMarine(n); });
    shown.applyMediKitInsufficientFunds = offer("applyMediKitInsufficientFunds", medikit);
    shown.useLazarus = offer("useLazarus", lazarus, [n] { ConsoleServices::lazarusMarine(n); });
    shown.useLazarusInsufficientFunds = offer("useLazarusInsufficientFunds", lazarus);
    shown.useLazarusWorking = offer("useLazarusWorking", "In the chamber");
    shown.useLazarusInUse = offer("useLazarusInUse", "Chamber in use");
    shown.useLazarusNotViable = offer("useLazarusNotViable", "Not viable");
}

void addWeapons(SceneObject& weapons, int n, SquadOverviewRow& shown) {
    shown.weaponsSection = weapons;
    // The markers take the first 62% of the section, the amount goes on to 80% and the purchase
    // button has the rest. Three places are given with four actions, so the two lists do not pair
    // up one to one.
    shown.equipment = MarineWidgets::equipmentMarkers(
        weapons, {strip(0, 0.2f), strip(0.2f, 0.42f), strip(0.42f, 0.62f)},
        {[n] { ConsoleServices::equipShellsMarine(n); }, [n] { ConsoleServices::equipFlameGunMarine(n); },
         [n] { ConsoleServices::equipGrenadesMarine(n); }, [n] { ConsoleServices::equipTrackerMarine(n); }});

    // Shared by the grenade count and the fuel level, just as their buttons share the last strip,
    // so only one of the two sets can be read at a time.
    const Place amount{{0.62f, 0.5f}, {0.8f, 0.5f}, {0, -24}, {0, 4}};
    const TextStyle figure = Theme::READOUT.sized(22).centred();
    const TextStyle caption = Theme::CAPTION.centred();
    Text& shells = Kit::label(weapons, "AmmoCountGrenades", amount, "", figure);
    shown.grenadeCountField = shells;
    // A child of the count, so it disappears with it. The count ends 4 below the middle, which
    // puts this caption at 8 to 26, level with the fuel caption.
    shown.grenadeCountTotal =
        Kit::label(shells, "AmmoCountGrenadesTotal", Place::bottom(0, -22, 0, 18), "GRENADES", caption).object();
    Button& buyShell = MarineWidgets::tile(weapons, "GrenadeCountIncreaseButton", strip(0.8f, 1), Icon::Plus, "",
                                           [n] { Menu::grenadeShellPurchasedMarine(n); });
    // The tile has only an icon and a price, so it is given a name that says what it does.
    buyShell.accessibleName = "Buy one";
    shown.grenadeCountIncreaseButton = buyShell.object();
    // The tile's label is made empty and linked as the cost, so its text has to come through this
    // link.
    shown.grenadeCostField = Kit::labelOf(buyShell);
    shown.grenadeCostField->object().setName("AmmoCostGrenades");

    shown.flameGunFuelField = Kit::label(weapons, "flameGunFuelLevel", amount, "", figure);
    // Unlike the grenade caption this is a child of the section, so hiding the fuel level leaves
    // it in view and it has to be hidden through its own link.
    shown.flameGunFuelTotal =
        Kit::label(weapons, "fireGunFuelTotal", {{0.62f, 0.5f}, {0.8f, 0.5f}, {0, 8}, {0, 26}}, "% FUEL", caption)
            .object();
    Button& refuel = MarineWidgets::tile(weapons, "flameGunRefuelButton", strip(0.8f, 1), Icon::Plus,
                                         fmt::format("[{}cr]", FlameThrowerScript::COST_REFUEL_FIVE_PCT),
                                         [n] { Menu::flameGunFuelPurchasedMarine(n); });
    refuel.accessibleName = "Refuel";
    shown.flameGunRefuelButton = refuel.object();
}

void addOverviewRow(GameScene& scene, SceneObject& page, int n) {
    constexpr float ROW_PITCH = 88;
    // Row 1 starts 8 under the header and row 2 at 96. A row is 5 lower than the pitch, which is
    // the gap between rows.
    const float top = Kit::WINDOW_HEADER_HEIGHT + 8 + float(n - 1) * ROW_PITCH;
    SceneObject& row =
        Kit::box(page, fmt::format("marine{}", n), Place::top(12, top, 0, ROW_PITCH - 5), Theme::EDGE.withAlpha(0.16f))
            .object();
    // A section is a share of the row's width, but the health section's contents are not: bar and
    // button end at 180 + 96 = 276. With 31% of the row less 4, the row has to be about 904 wide
    // to hold them.
    const auto section = [&row](const char* name, float from, float to) -> SceneObject& {
        return Kit::group(row, name, {{from, 0}, {to, 1}, {0, 8}, {-4, -8}});
    };
    // A reference into the script's shared table. With a copy, the links set below would be lost.
    SquadOverviewRow& shown = AllMarineProfilesScript::rows[std::size_t(n - 1)];
    addIdentity(row, n, shown);
    addHealthCapsule(section("healthCapsule", 0.215f, 0.525f), n, shown);
    addWeapons(section("weapons", 0.525f, 0.88f).hide(), n, shown);

    SceneObject& records = section("records", 0.885f, 1);
    MarineWidgets::tile(records, "kit", strip(0, 0.5f), Icon::Crate, "Kit",
                        [n] { CanvasMarinesKitViewScript::display(n); });
    MarineWidgets::tile(records, "edit", strip(0.5f, 1), Icon::Pencil, "Edit",
                        [&menu = scene.menu, n] { menu.editMarineClicked(n); });
}

void addOverview(GameScene& scene) {
    const Kit::Window page = Kit::window(scene.panel, "allMarineProfiles", BattleLayout::PAGE, "Squad overview",
                                         [&buttons = scene.menuButtons] { buttons.closeMarinesButtonClicked(); });
    // Two holders refer to the same page, so hiding it through one hides it for the other.
    ConsoleLinks::allMarineProfiles = scene.menu.marineProfilesPanel = page.root;
    for (int n = 1; n <= SQUAD_SIZE; ++n)
        addOverviewRow(scene, page.root, n);
    // Added once the rows are filled, so the script does not start on empty links. It is not part
    // of the page, and so stays active while the page is hidden.
    SceneObject::create("AllMarineProfiles").add<AllMarineProfilesScript>();
}

} // namespace

void addSquadPages(GameScene& scene) {
    addDropDown(scene);
    // Created between the two, so that it comes after the drop-down and before the overview among
    // the panel's children.
    scene.menu.screenBackground = Kit::box(scene.panel, "screenBackground", {}, Theme::BACKDROP).object();
    addOverview(scene);
}

} // namespace lw
