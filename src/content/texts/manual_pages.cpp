/*
 * Builds the text of the operations manual as a flat list of pages, each with its chapter,
 * heading, body and picture. manualPages hands one Writer to a series of functions in reading
 * order; each names a chapter and then appends its pages, which take on the title set last.
 * Prices, ranges and many other figures are formatted in from the game's own constants, so they
 * follow the tuning. Other figures and the names of buttons are typed into the prose and have to
 * be changed here by hand when the game changes.
 */
#include "content/texts/manual_pages.h"

#include "content/tuning/drone.h"
#include "content/tuning/marines.h"
#include "content/tuning/rescue.h"
#include "content/tuning/structures.h"
#include "game/base/canvas_marines_kit_view_script.h"
#include "game/base/inventory_item_prices.h"
#include "game/base/mortar_gun_script.h"
#include "game/control/wave_table.h"
#include "game/interface/service_prices.h"
#include "game/marines/marine_script_new.h"
#include "game/support/drone_management_view_script.h"
#include "game/support/drone_state.h"

#include <fmt/format.h>

namespace lw {

namespace {

using Prices = InventoryItemPrices;
using Kit = CanvasMarinesKitViewScript;
using DroneKit = DroneManagementViewScript;
using fmt::format;

// The name stays empty, because a symbol is chosen by its icon alone.
ManualPicture symbol(Icon icon) {
    return {ManualPicture::Symbol, icon, {}};
}

// Here the name decides what is shown, and Icon::Info merely fills the field. Names are either
// those of placeable kinds, such as wall1, or of other goods, such as Drone missile, and must be
// spelt exactly so.
ManualPicture item(std::string name) {
    return {ManualPicture::ShopItem, Icon::Info, std::move(name)};
}

// For kinds that need neither an icon nor a name. Use symbol or item for the two that do, or their
// details would be missing.
ManualPicture picture(ManualPicture::Kind kind) {
    return {kind, Icon::Info, {}};
}

// Appends a chapter's pages, each a heading, a body and a picture.
class Writer {
public:
    // Adds no page by itself. The title applies to the pages that follow until the next call, so a
    // chapter without pages would leave no trace in the manual.
    void chapter(std::string title) { current = std::move(title); }
    // The title is copied, since the chapter's later pages need it again, while the other
    // arguments are moved because nothing uses them afterwards.
    void page(std::string heading, std::string body, ManualPicture shown) {
        pages.push_back({current, std::move(heading), std::move(body), std::move(shown)});
    }

    // In reading order; a page's place in this list is its place in the book.
    std::vector<ManualPage> pages;

private:
    // Empty until the first call of chapter, so a page added before that would belong to a chapter
    // without a title.
    std::string current;
};

// Writes two chapters, the title pages and the quick start, so that a new player meets both before
// the longer explanations.
void writeFrontMatter(Writer& book) {
    book.chapter("Long Watch");
    book.page("Operations manual",
              "Colony defence console, as issued to the officer of the watch. Read it between waves: the aliens do "
              "not wait.",
              picture(ManualPicture::Emblem));
    book.page("Using this manual",
              "Swipe a page, or tap its right half, to turn forward, and tap the left half to turn back. The "
              "contents at the left jump straight to a chapter.",
              picture(ManualPicture::Swipe));
    book.chapter("Quick start");
    // The number of waves comes from the wave table, but the six marines and the Completion goal
    // of 100 are plain words. The goal is stated again in the introduction, so the two pages must
    // be changed together.
    book.page("Your watch",
              format("Six marines, a drone and a truck hold the mining colony for {} waves. Keep the bunker's blast "
                     "door standing until Completion reaches 100.",
                     WaveTable::LAST_WAVE),
              symbol(Icon::Shield));
    book.page("First orders",
              "Buy defences from Equip and place them, then tap Start wave. Press and hold a marine to select them; "
              "tap the ground to send them there.",
              picture(ManualPicture::Hold));
}

// From this chapter on, the first page of each chapter repeats the chapter's title as its heading.
// Keep the two strings alike when renaming one.
void writeIntroduction(Writer& book) {
    book.chapter("Introduction");
    book.page("Introduction",
              "The colony sits on a seam of ore, and the aliens nest in the ground all around it. Each wave they pour "
              "out of their spires and make for the bunker.",
              picture(ManualPicture::Alien));
    // Sums up both ways to win and both ways to lose. The early win by destroying nests is told
    // again, with its rewards, in the Map view chapter.
    book.page("Winning a wave",
              "A wave is won when Completion reaches 100, or sooner when every active nest is destroyed. It is lost "
              "if the blast door is breached, or if too few trapped miners reach the base.",
              symbol(Icon::Flag));
}

// Explains the gestures that later chapters take for granted: holding selects and tapping orders.
// It has no figures to fill in, so the text goes in without format.
void writeControlInterface(Writer& book) {
    book.chapter("Control interface");
    book.page("Control interface",
              "The status bar runs along the top and the menu bar along the bottom. The drone's two pads sit in the "
              "lower corners, and the panels of whatever you select open at the top.",
              picture(ManualPicture::MenuBar));
    book.page("A hold selects, a tap orders",
              "Press and hold a marine, a structure or the truck to select it. With a marine or the truck selected, "
              "tap the ground to send it there. Taps on the console never reach the field.",
              picture(ManualPicture::Tap));
}

// Covers a marine's life in the field, from selection to wounds. Upgrades and their prices are
// left to the Squad management chapter, so that a price is not given in two places.
void writeManagingMarines(Writer& book) {
    book.chapter("Managing marines");
    book.page("Managing marines",
              "Your squad is six marines. They pick their own targets and fire on their own; you decide where they "
              "stand and what they carry.",
              picture(ManualPicture::Marine));
    book.page("Selecting a marine",
              "Press and hold a marine until the profile opens at the top right. Deselect, on the panel, lets them "
              "go.",
              picture(ManualPicture::Hold));
    book.page("Move orders",
              "With a marine selected, tap the ground where they should go. They find their own way round barriers "
              "and buildings.",
              picture(ManualPicture::Tap));
    // The g format drops trailing zeros from a floating-point range: 40.0 is printed as 40, and
    // 37.5 stays 37.5.
    book.page("Pulse rifle",
              format("Every marine carries a pulse rifle, which fires at aliens within {:g} m. Better bullets come "
                     "from Change kit on the profile.",
                     Tuning::Marines::RIFLE_RANGE),
              symbol(Icon::Crosshair));
    // The constant is the price of a single shell, which is why the text speaks of buying one.
    book.page("Grenades",
              format("Grenades break up a crowd. A shell costs {} cr: Buy one, under GRENADES in the squad overview, "
                     "adds one to a marine's stock.",
                     Prices::PULSE_RIFLE_GRENADE_SHELL),
              symbol(Icon::Grenade));
    book.page("Flame thrower",
              "A flame thrower leaves aliens burning, but its jet is short and its fuel runs out. Choose it from the "
              "profile, and Refuel it from the squad overview.",
              symbol(Icon::Flame));
    book.page("Formations",
              "Select a marine with others close by and open Tactical. Line, Arc and Star gather the group, which "
              "then follows one order. None breaks it up again.",
              symbol(Icon::Squad));
    // The price is filled in, but the limit of 90 % is typed, so a change to the rule for medikits
    // must be repeated here. A percent sign is ordinary text to fmt; a literal brace would have to
    // be doubled.
    book.page("Wounds",
              format("A medikit costs {} cr, from the profile or the squad overview, for a marine at 90 % of full "
                     "health or less. The full profile pauses the fight while it is open.",
                     MEDIKIT_PRICE),
              symbol(Icon::Health));
}

// Follows an asset from purchase through placing and building to sale. The picture goes by a
// kind's template name, the same containerBarrierBlue that the structure templates define, so
// renaming the kind means renaming it here.
void writeManagingAssets(Writer& book) {
    book.chapter("Managing assets");
    book.page("Managing assets",
              "All that you build is an asset: barriers, mines, guns, mortars, lights, power and scanners. Buy them "
              "from Equip.",
              item("containerBarrierBlue"));
    book.page("Placing",
              "After Buy, drag the item where it should stand and turn it, then Confirm, or Cancel. Nothing can "
              "stand too close to the base, or too far from it.",
              picture(ManualPicture::Tap));
    book.page("Building",
              "Between waves a structure stands at once. Placed during a wave, it takes time to build, and works "
              "only once it is finished.",
              symbol(Icon::Clock));
    book.page("Selling",
              "Hold a structure to select it, then Sell. It asks before it acts, and damage lowers what it fetches.",
              symbol(Icon::Credits));
}

// Explains signs that recur all over the console, so the meanings of the colours given here must
// agree with what the other pages say of warnings and danger.
void writeIconography(Writer& book) {
    book.chapter("Iconography");
    book.page("Iconography",
              "The console speaks in a few colours. Teal is yours and selected; amber is credits, warnings and the "
              "main action; red is danger.",
              symbol(Icon::Eye));
    // Ten cells of a tenth each: three empty cells mean that about 30 % is lost. The text counts
    // on that number of cells.
    book.page(
        "Bars",
        "Health and armour read as ten cells. Each empty cell is a tenth lost. A cross marks health, a shield armour.",
        picture(ManualPicture::Bars));
    book.page("Credits",
              "Prices read as a number followed by cr. One that reads n/a cannot be had now: the job is done, or it "
              "is out of reach.",
              symbol(Icon::Credits));
    book.page("Power",
              "Sentry guns, lights and scanners need power. Cut off from it, they stand idle until it returns.",
              symbol(Icon::Bolt));
    book.page("Warnings",
              "Amber marks a warning, and every heading on the radio, such as QUAKE IMMINENT. Red is kept for danger "
              "itself. Read both before anything else.",
              symbol(Icon::Warning));
    book.page("Radio",
              "Messages come in one at a time, every few seconds. Log, at the top right, keeps the ones you missed.",
              symbol(Icon::Speaker));
}

// The short forms are quoted as the player reads them on the bar, so they should be altered here
// whenever those labels are.
void writeStatusBar(Writer& book) {
    book.chapter("Status bar");
    book.page("Status bar",
              "Cr Bal is your credit balance, Wave # the wave, and Completion % how far the wave has run.",
              picture(ManualPicture::StatusBar));
    book.page("Miners",
              "When miners are trapped, Miners Resc'd counts those brought home against those the wave needs. Find "
              "their mine with a tracker and escort them back.",
              symbol(Icon::Person));
}

// The text gives both the number of console pages and their names; when one is added or removed,
// the count and the list must change together.
void writeMenuBar(Writer& book) {
    book.chapter("Menu bar");
    book.page("Menu bar",
              "Six console pages open from the menu bar: Settings, Equip, Marines, Maintenance, Game and Drone.",
              picture(ManualPicture::MenuBar));
    book.page("Views",
              "Drone view and Map view, at the right of the menu bar, switch the main screen between the drone's "
              "camera and the map.",
              symbol(Icon::Camera));
    book.page("Game page", "Game lets you leave this wave, retry it, load a saved game or go back to the main menu.",
              symbol(Icon::Flag));
    // The three slots are typed into the sentence and do not follow any constant.
    book.page("Saved games",
              "Between waves you can save to one of three slots. Retry wave starts the current wave again as it "
              "began.",
              symbol(Icon::Folder));
}

// Describes what is drawn over the field and where to switch it off. The Settings chapter names
// the same options, so the two should stay in step.
void writeHeadUpDisplay(Writer& book) {
    book.chapter("Head-up display");
    book.page("Head-up display",
              "Over the field, name labels and health bars float above marines, structures and vehicles.",
              picture(ManualPicture::Bars));
    book.page("Overlay",
              "The Settings page sets how much of the field shows through the console, and which health bars and "
              "labels are drawn.",
              symbol(Icon::Gear));
    book.page("Trackers",
              "Trackers point the way to supply pods and trapped miners. The credits inside a pod are worth the walk.",
              symbol(Icon::Radar));
    // The lighting mast's price appears again under Powered assets. Both pages read the same
    // constant, so they cannot disagree.
    book.page("Night",
              format("The first wave is fought at night. Shoulder lights light each marine's way, and a lighting mast, "
                     "{} cr, lights the base.",
                     Prices::EXTERNAL_LIGHTING),
              symbol(Icon::Lamp));
}

// Deals with moving the drone; turning its camera is left to the Look pad chapter. The two pads
// have chapters of their own because each hides further controls behind a corner button.
void writeMovePad(Writer& book) {
    book.chapter("Move pad");
    book.page("Move pad", "MOVE, at the lower left, flies the drone. Drag from its centre the way that you want to go.",
              picture(ManualPicture::Pad));
    book.page("Altitude",
              "Pinch, or turn the mouse wheel, to climb and descend. Keep the drone high over a fight: aliens attack "
              "a drone that they can reach.",
              picture(ManualPicture::Pinch));
    book.page("Autopilot",
              "The button in the corner of MOVE opens the autopilot: Base, Dock, Fly to and Follow selected.",
              picture(ManualPicture::Drone));
    book.page("Range", "Until the wave starts, the drone stays close to the base.", symbol(Icon::Home));
}

void writeWeapons(Writer& book) {
    book.chapter("Weapons system");
    // The number of missiles is the size of the drone's own missile container, so the text follows
    // if that grows. The arguments go by position: price of the system, number of missiles, price
    // of one.
    book.page("Weapons system",
              format("The drone's weapons system costs {} cr and carries {} missiles, at {} cr each. Buy both from "
                     "Equip.",
                     Prices::DRONE_WEAPONS_SYSTEM, DroneState::missile.size(), Prices::MISSILE),
              item("Drone weapons"));
    // The radius is stated along with the warning because the blast does not tell friend from foe.
    book.page("Firing",
              format("Aim, then Fire: the missile strikes what lies under the sight. Its {:g} m blast spares nobody, "
                     "so keep the squad clear.",
                     Tuning::MISSILE_BLAST_RADIUS),
              item("Drone missile"));
}

// The counterpart of the Move pad chapter, kept in the same form: first the pad, then what its
// corner button opens.
void writeLookPad(Writer& book) {
    book.chapter("Look pad");
    book.page("Look pad", "LOOK, at the lower right, turns and tilts the drone's camera. Drag from its centre.",
              picture(ManualPicture::Pad));
    book.page("Camera sliders", "The button in the corner of LOOK opens TURN and TILT sliders, for a steady view.",
              symbol(Icon::Eye));
}

// Gathers what wears a structure down and what restores it: repairs, reloads and the checks to
// make after a quake.
void writeMaintenance(Writer& book) {
    book.chapter("Maintenance");
    book.page("Maintenance",
              "Maintenance lists all that you have built, with its HEALTH % and AMMO %. Damage carries over to the "
              "next wave.",
              symbol(Icon::Wrench));
    // The four repair levels are typed here and again on the next page, where reloads use the same
    // steps. Change both if the steps change.
    book.page("Repairs",
              "Select a structure and choose Repair to 25, 50, 75 or 100 %. You pay for what is missing; a level "
              "already reached is greyed out.",
              item("wall1"));
    // The same constant fills the magazine of a newly built sentry gun's record, so the figure
    // shown is the number of shots a new gun starts with.
    book.page("Reloads",
              format("A sentry gun runs dry after {} shots. Reloads are bought to 25, 50, 75 or 100 %, as repairs are.",
                     Tuning::SENTRY_GUN_SHOTS),
              item("sentryGun1"));
    book.page("Quakes",
              "A quake damages every finished structure at once. The radio gives a few seconds' warning. Check "
              "Maintenance when the ground stops moving.",
              symbol(Icon::Warning));
}

// Concerns the squad overview, where services are bought without selecting a marine. What a
// selected marine's profile offers is told under Squad management.
void writeMarinesPage(Writer& book) {
    book.chapter("Marines");
    book.page("Marines",
              "Marines opens the squad overview: every marine's health, armour, weapon and grenades on one page.",
              symbol(Icon::Squad));
    book.page("Services",
              "From the overview you can buy a medikit or grenades, or Refuel a flame thrower, without selecting the "
              "marine first.",
              symbol(Icon::Health));
    // The chamber is paid for once and each treatment separately, so the two prices must keep this
    // order; swapped, they would still format and mislead the player.
    book.page("The lazarus chamber",
              format("The chamber costs {} cr, and each treatment {} cr. It brings back one marine at a time, and only "
                     "one who fell in this wave or the last.",
                     Prices::LAZARUS_CHAMBER, Prices::LAZARUS_CHAMBER_TREATMENT),
              item("Lazarus chamber"));
    book.page("Names and ranks",
              "Edit changes a marine's name and rank. Crew, on the main menu, keeps the roster of the whole squad.",
              symbol(Icon::Pencil));
}

void writeHelmetCameras(Writer& book) {
    book.chapter("Helmet cameras");
    book.page("Helmet cameras",
              "Each marine wears a camera. Helmet camera, on the profile, opens a window on what they see.",
              symbol(Icon::Camera));
    // The limits are typed into the text. By its wording a pulse of 70 is still calm, 71 to 90 is
    // raised, and 91 is rapid.
    book.page("Heart monitor",
              "Under each camera a trace shows the marine's pulse: calm up to 70, raised above it, rapid above 90, "
              "and flat for a marine who has fallen.",
              symbol(Icon::Pulse));
    book.page("Camera windows", "Enlarge, shrink or close a camera's window, and align it to the left or the right.",
              symbol(Icon::Maximise));
    book.page("The profile",
              "The profile shows NAME, RANK and SERIAL NUMBER, with HEALTH, ARMOUR, PULSE and what the marine has IN "
              "HAND.",
              picture(ManualPicture::Marine));
}

// Covers the profile in its small and full forms, then the kit that is changed from it. It
// mentions again that the full profile pauses the fight, because that matters whenever it is
// opened in combat.
void writeSquadManagement(Writer& book) {
    book.chapter("Squad management");
    book.page("Squad management",
              "A selected marine's profile opens small. Maximize it for the full profile, which pauses the fight "
              "until you minimize it.",
              symbol(Icon::Person));
    book.page("Change kit",
              "Change kit opens the marine's upgrades: bullets, grenades and body armour, each Standard, Medium or "
              "Heavy.",
              symbol(Icon::Ammunition));
    // The prices come in pairs, Medium before Heavy, for bullets, grenades and armour in turn. The
    // Standard kit has no constant, as it is free by the text's own words. Arguments out of order
    // would print without complaint under the wrong heading.
    book.page("Upgrade prices",
              format("Bullets: {} and {} cr. Grenades: {} and {} cr. Body armour: {} and {} cr. The Standard kit is "
                     "free.",
                     Kit::priceBulletsMedium, Kit::priceBulletsHeavy, Kit::priceGrenadesMedium, Kit::priceGrenadesHeavy,
                     Kit::priceArmourMedium, Kit::priceArmourHeavy),
              symbol(Icon::Credits));
    // These are the armour points that the marine script itself uses as its maximum, so a change
    // of balance there shows up here.
    book.page("Body armour",
              format("Armour soaks up harm before health does. A plated vest gives {} armour points, full plate {}.",
                     MarineScriptNew::ARMOUR_MED_MAX_HEALTH, MarineScriptNew::ARMOUR_HVY_MAX_HEALTH),
              symbol(Icon::Shield));
}

// Goes through the shop from barriers to guns. Pages that cover several grades show one picture,
// named after one of them.
void writeEquip(Writer& book) {
    book.chapter("Equip");
    book.page("Equip", "Equip is the shop. Tap a tile to read about an item and its figures, then Buy.",
              symbol(Icon::Crate));
    // Each range is made of the cheapest and the dearest grade, so the second grade is not
    // mentioned. If the prices stopped rising from grade to grade, the words "to" would no longer
    // hold.
    book.page("Barriers",
              format("Aliens stop to tear at whatever stands in their way. Pallets cost {} cr, containers {} to {} cr "
                     "and pipe stacks {} to {} cr.",
                     Prices::BARRIER_PALLETS, Prices::BARRIER_CONTAINER_1, Prices::BARRIER_CONTAINER_3,
                     Prices::BARRIER_PIPES_1, Prices::BARRIER_PIPES_3),
              item("palletBarrierL1"));
    book.page("Walls",
              format("Concrete walls cost {} to {} cr and last far longer. Put barriers in front of your guns, not "
                     "behind them.",
                     Prices::BARRIER_CONCRETE_1, Prices::BARRIER_CONCRETE_3),
              item("wall3"));
    // All three prices are listed instead of a range, since there is one constant for each grade.
    book.page("Landmines",
              format("Mines cost {}, {} and {} cr. Each goes off once, under the first alien to cross it.",
                     Prices::LANDMINE_1, Prices::LANDMINE_2, Prices::LANDMINE_3),
              item("landmine2"));
    book.page("Fire walls",
              format("A fire trench costs {} cr and a row of gas jets {} cr. They set fire to whatever crosses them; "
                     "repairs refuel them.",
                     Prices::FIREWALL_1, Prices::FIREWALL_2),
              item("firewall1"));
    // The price constants count from 1 and the tuning tables from 0, so SENTRY_GUN_1 goes with
    // SENTRY_GUNS[0] and SENTRY_GUN_2 with SENTRY_GUNS[1]. Price and reach alternate in the
    // arguments as they do in the sentence.
    book.page("Guns and mortars",
              format("A light sentry gun costs {} cr and reaches {:g} m; a heavy one {} cr and {:g} m. A mortar, {} "
                     "cr, lobs cluster shells up to {:g} m.",
                     Prices::SENTRY_GUN_1, Tuning::SENTRY_GUNS[0].range, Prices::SENTRY_GUN_2,
                     Tuning::SENTRY_GUNS[1].range, Prices::MORTAR_GUN, mortarGunScript::FIRING_RANGES[0]),
              item("mortarGun"));
}

// Groups the kinds that depend on power, then names two that do not, so that a player can tell
// what will still work after a substation is lost.
void writePoweredAssets(Writer& book) {
    book.chapter("Powered assets");
    // One range serves for both statements, what a substation feeds and how near it must be to a
    // source, so it is formatted in once.
    book.page("Powered assets",
              format("Sentry guns, lights and scanners need power. A substation, {} cr, feeds what stands within {:g} "
                     "m of it, and must itself stand within reach of a working source.",
                     Prices::POWER_SUBSTATION, Tuning::POWER_RANGE),
              item("PowerSubstation"));
    // The range is the one given to the floodlight's lamp when its template is furnished, so text
    // and light change together.
    book.page("Lighting",
              format("A lighting mast costs {} cr and lights the ground for {:g} m around it.",
                     Prices::EXTERNAL_LIGHTING, Tuning::FLOODLIGHT_RANGE),
              item("LightingModule1"));
    book.page("Scanners",
              format("A fixed scanner costs {} cr. It sweeps {:g} m around it and marks each alien that it finds.",
                     Prices::FIXED_SCANNER, Tuning::SCANNER_RANGE),
              item("FixedScanner"));
    book.page("Without power",
              format("Mortars need no power. Nor does a bog trap, {} cr, which holds all that wade in, your own side "
                     "too, for {} s of combat.",
                     Prices::BOG_TRAP, Tuning::BOG_SECONDS),
              item("BogTrap"));
}

// Separates the console's own options from those on the main menu, which are easily confused
// because both go by the name of Settings.
void writeSettings(Writer& book) {
    book.chapter("Settings");
    book.page("Settings",
              "Settings, on the menu bar, holds the console's own options. Picture quality and resolution are under "
              "Settings on the main menu.",
              symbol(Icon::Gear));
    book.page("Console settings",
              "Name labels, health bars, shoulder lights, rotor blades and the video glitch can each be switched on "
              "or off.",
              symbol(Icon::Eye));
    // The names of the levels are typed in capitals as the player sees them, so they have to
    // follow any renaming of the options.
    book.page("Picture quality",
              "On its first run the game chooses the quality that suits the device. Ground detail runs OFF, SHORT, "
              "MEDIUM, LONG; camera effects MIN, MED, MAX.",
              symbol(Icon::Star));
    book.page("Benchmark",
              "Benchmark, on the main menu, plays a demonstration wave and counts the frames drawn. The count is "
              "shown when it ends.",
              symbol(Icon::Pulse));
}

// Presents the map as a full substitute for the drone's camera, which matters most when the drone
// is out of action.
void writeMapView(Writer& book) {
    book.chapter("Map view");
    book.page("Map view",
              "Map view shows the whole field from above. Select and give orders there, just as in Drone view.",
              symbol(Icon::Map));
    book.page("Zoom", "Pinch, or turn the mouse wheel, to see more or less of the map.", picture(ManualPicture::Pinch));
    book.page("When the drone is down", "Map view still works when the drone is docked, broken down or lost.",
              symbol(Icon::Drone));
    book.page("Nests",
              "Destroy every active nest and the wave ends early, with a bounty for each nest and a bonus on top. "
              "Marines ask permission before they engage one.",
              symbol(Icon::Alien));
}

// Three kinds of equipment with two prices each, Medium before Advanced. The arguments must keep
// the order of the sentence: armour, battery, charger.
void writeDrone(Writer& book) {
    book.chapter("Drone");
    book.page("Drone",
              format("Drone fits its equipment while it is docked: armour plating for {} or {} cr, a battery for {} or "
                     "{} cr, a charger for {} or {} cr.",
                     DroneKit::priceArmourMedium, DroneKit::priceArmourAdvanced, DroneKit::priceBatteryMedium,
                     DroneKit::priceBatteryAdvanced, DroneKit::priceChargerMedium, DroneKit::priceChargerAdvanced),
              picture(ManualPicture::Drone));
    book.page("Battery", "The drone flies on its battery. Dock it on the helipad to recharge.", symbol(Icon::Battery));
}

// Closes the manual with the marines' gear and the truck. The kit's prices and effects were given
// earlier and are not repeated here.
void writeMarineEquipment(Writer& book) {
    book.chapter("Marine equipment");
    book.page("Marine equipment",
              "Each marine carries a pulse rifle and grenades, and can take up a flame thrower. Upgrades are fitted "
              "from Change kit.",
              picture(ManualPicture::Marine));
    book.page("The truck",
              "Hold the truck to select it, then tap where it should go. It carries marines and miners far faster "
              "than they walk, and can mount a sentry gun.",
              symbol(Icon::Truck));
}

} // namespace

// Builds the whole book anew at each call, so figures are read from the constants at that moment.
std::vector<ManualPage> manualPages() {
    Writer book;
    // The order of this list is the order of the chapters. A new chapter needs both its function
    // and an entry here; without the entry its pages would not appear. The functions must share
    // one signature, or the braced list would have no common type to loop over.
    for (void (*write)(Writer&) :
         {writeFrontMatter,     writeIntroduction,   writeControlInterface, writeManagingMarines, writeManagingAssets,
          writeIconography,     writeStatusBar,      writeMenuBar,          writeHeadUpDisplay,   writeMovePad,
          writeWeapons,         writeLookPad,        writeMaintenance,      writeMarinesPage,     writeHelmetCameras,
          writeSquadManagement, writeEquip,          writePoweredAssets,    writeSettings,        writeMapView,
          writeDrone,           writeMarineEquipment})
        write(book);
    return book.pages;
}

} // namespace lw
