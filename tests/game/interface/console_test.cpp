/*
 * Builds a bare copy of the console's scene objects and drives the console's static operations
 * against it: repairs, sales, treatments, mortar upgrades, the object list and the camera's orbit.
 * The helpers make objects by path and store them in the static references that the operations
 * read, so a test can set game state, call an operation and read the result back by the same path.
 * That shared static state is why the fixture wires the panels before a test body begins. Most
 * components sit on inactive objects and act when a test calls them; the few that need frames are
 * put on active ones.
 */
#include "engine/graphics/camera.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/scene/scene.h"
#include "engine/store/store.h"
#include "engine/ui/image.h"
#include "engine/ui/list_view.h"
#include "engine/ui/slider.h"
#include "game/base/canvas_mortar_management_view_script.h"
#include "game/base/mortar_gun_script.h"
#include "game/base/object_placement_script.h"
#include "game/base/object_profile_buttons.h"
#include "game/base/obstacle_script.h"
#include "game/control/game_settings_script.h"
#include "game/interface/advice_windows.h"
#include "game/interface/all_interactable_objects_panel_script.h"
#include "game/interface/all_marine_profiles_script.h"
#include "game/interface/console_panels.h"
#include "game/interface/console_services.h"
#include "game/interface/menu_options_controller_script.h"
#include "game/interface/service_prices.h"
#include "game/interface/squad_overview_row.h"
#include "game/marines/marine_script_new.h"
#include "game/saves/game_state_definition.h"
#include "game/saves/marine_definition.h"
#include "game/saves/mortar_gun_definition.h"
#include "game/support/main_camera_ref.h"
#include "support/engine_test.h"
#include "support/temporary_folder.h"

namespace lw {
namespace {

// The object at that path, made if need be. Every part gets a text, so that any can stand for a read-out.
SceneObject& part(const std::string& path) {
    // An object that exists is returned as it is, so asking twice for a path gives the same
    // object, and wiring code and checks can name it independently.
    if (const Ref<SceneObject> found = Scene::find(path))
        return *found;
    // The path must start with '/', because the recursion ends at a slash in position 0. For
    // "/a/b" the last slash is at 2, so "/a" is found or made first and "b" becomes its child.
    const std::size_t slash = path.rfind('/');
    const std::string name = path.substr(slash + 1);
    SceneObject& made = slash == 0 ? SceneObject::create(name) : part(path.substr(0, slash)).addChild(name);
    made.add<Text>();
    return made;
}

// Takes a path without a leading slash, relative to the console's panel.
SceneObject& panel(const std::string& path) {
    return part("/CanvasVDU/border/Panel/" + path);
}

// A mistyped path does not fail here: it makes a new object and reads that one's text. Be wary of
// this when the expected text is empty.
const std::string& textOf(const std::string& path) {
    return panel(path).get<Text>()->text();
}

// On an inactive object, where a component never starts.
template <class T>
T& dormant(const std::string& name = "dormant") {
    // The object is hidden before the component is added, so the component is never attached to an
    // active object. Many of these share one name, so keep the returned reference rather than
    // looking them up by path.
    return SceneObject::create(name).hide().add<T>();
}

Ref<Text> textAt(const std::string& path) {
    return panel(path).get<Text>();
}

// The parent is joined straight to each name, so it must end in a slash. The result is filled by
// position, and the order below has to match the members of EquipmentMarkers.
EquipmentMarkers markersIn(const std::string& parent) {
    const auto at = [&parent](const char* name) { return Ref<SceneObject>(panel(parent + name)); };
    return {at("flameGunEquipped"), at("flameGunAvailable"), at("grenadesEquipped"), at("grenadesAvailable"),
            at("rifleEquipped"),    at("rifleAvailable"),    at("trackerEquipped"),  at("trackerAvailable")};
}

// Builds the section for one service, with a set of controls for each entry of SERVICE_LEVELS.
ServiceSection serviceSection(const char* service) {
    const std::string section = fmt::format("objectProfile/{}Section", service);
    ServiceSection made{panel(section), {}};
    for (std::size_t i = 0; i < SERVICE_LEVELS.size(); ++i) {
        // For "repair" at level 75 this gives "objectProfile/repairSection/repair75pct".
        const std::string button = fmt::format("{}/{}{}pct", section, service, SERVICE_LEVELS[i]);
        // The unavailable variant is a sibling of the button, not a child, and has its own price
        // text. A test can therefore tell from the path which of the two was given the price.
        made.buttons.levels[i] = {panel(button), textAt(button + "/price"), panel(button + "Unavailable"),
                                  textAt(button + "Unavailable/price")};
    }
    return made;
}

// The unit panels, wired as the scene wires them.
void buildPanels() {
    Game::profilePanel = panel("marineProfile");
    Game::profilePanelMinimized = panel("marineProfileMinimized");
    Game::profilePanelHeadingText = textAt("marineProfile/heading");
    Game::profilePanelMinimizedHeadingText = textAt("marineProfileMinimized/heading");
    Game::marineNameTextField = textAt("marineProfile/NameField/NameFieldValue");
    Game::marineRankTextField = textAt("marineProfile/RankField/NameFieldValue");
    Game::marineSerialNumberTextField = textAt("marineProfile/serialNumberField/NameFieldValue");
    Game::marineProfileHealthBar = textAt("marineProfile/healthBar");
    Game::profileEquipment = markersIn("marineProfile/");
    Game::tacticalPanel = panel("TacticalPanel");
    Game::tacticalPanelMinimized = panel("TacticalPanelMinimized");

    Game::objectPanel = panel("objectProfile");
    Game::objectPanelMinimized = panel("objectProfileMinimized");
    Game::objectPanelHeadingText = textAt("objectProfile/heading");
    Game::objectPanelMinimizedHeadingText = textAt("objectProfileMinimized/heading");
    Game::vehiclePanel = panel("vehicleProfile");
    Game::vehiclePanelMinimized = panel("vehicleProfileMinimized");
    Game::vehiclePanelMinimizedHeadingText = textAt("vehicleProfileMinimized/heading");
    Game::vehicleMountedObjectPanel = panel("objectProfileTruckMounted");
    Game::vehicleMountedObjectPanelMinimized = panel("objectProfileTruckMountedMinimized");

    ObjectPanelServices::repair = serviceSection("repair");
    ObjectPanelServices::reload = serviceSection("reload");
    ResaleOffer& resale = ObjectPanelServices::resale;
    resale.sellButton = panel("objectProfile/resale");
    resale.resalePriceObject = panel("objectProfile/resale/price");
    // The text is taken from the object assigned just above, so these two lines must keep their
    // order. The same holds for the unavailable pair below.
    resale.resalePriceText = resale.resalePriceObject->get<Text>();
    resale.resaleUnavailableObject = panel("objectProfile/resaleUnavailable");
    resale.resaleUnavailablePriceObject = panel("objectProfile/resaleUnavailable/price");
    resale.resaleUnavailablePriceText = resale.resaleUnavailablePriceObject->get<Text>();

    // One index serves both arrays: the first statement uses it and the second advances it, so a
    // pad's button and its state marker land in the same slot.
    for (std::size_t i = 0; const char* pad : {"PanelDroneMovementMaximized", "PanelFlyToPointOfInterestSelection"}) {
        Game::droneFollowMarineButtonUnselected[i] = panel(fmt::format("{}/ImageFollowMarine", pad));
        Game::droneFollowMarineButton[i++] = panel(fmt::format("{}/ImageFollowMarine/currentState", pad));
    }
    // The marker stands at the root of the scene, outside the console's panel, hence part() and
    // not panel().
    part("/targetMarker/targetMarkerIcon").add<MeshRenderer>();
}

// The squad overview's six rows, every part of them.
void buildOverviewRows() {
    // Object names count from 1 and the rows array from 0, so "marine3" is wired to rows[2].
    for (int n = 1; n <= 6; ++n) {
        const std::string row = fmt::format("allMarineProfiles/marine{}/", n);
        const std::string capsule = row + "healthCapsule/";
        const std::string weapons = row + "weapons/";
        SquadOverviewRow& shown = AllMarineProfilesScript::rows[std::size_t(n - 1)];
        shown.surnameField = textAt(row + "surnameField");
        shown.firstnameField = textAt(row + "firstNameField");
        shown.rankField = textAt(row + "rank");
        shown.defaultProfilePhoto = panel(row + "Image");
        // This object carries a RawImage in addition to the text that part() gives to what it
        // makes.
        shown.customProfilePhoto = panel(row + "customProfileImage").add<RawImage>();
        shown.healthbarText = textAt(capsule + "healthBar");
        shown.armourBarText = textAt(capsule + "armourBar");
        shown.lazarusProgressBarText = textAt(capsule + "lazarusProgressBar");
        shown.applyMediKit = panel(capsule + "applyMediKit");
        shown.applyMediKitInsufficientFunds = panel(capsule + "applyMediKitInsufficientFunds");
        shown.useLazarus = panel(capsule + "useLazarus");
        shown.useLazarusInsufficientFunds = panel(capsule + "useLazarusInsufficientFunds");
        shown.useLazarusWorking = panel(capsule + "useLazarusWorking");
        shown.useLazarusInUse = panel(capsule + "useLazarusInUse");
        shown.useLazarusNotViable = panel(capsule + "useLazarusNotViable");
        shown.weaponsSection = panel(row + "weapons");
        // Uses the prefix with its trailing slash, as markersIn() requires, whereas the section
        // itself is looked up without one.
        shown.equipment = markersIn(weapons);
        shown.grenadeCountField = textAt(weapons + "AmmoCountGrenades");
        shown.grenadeCountTotal = panel(weapons + "AmmoCountGrenades/AmmoCountGrenadesTotal");
        shown.grenadeCountIncreaseButton = panel(weapons + "GrenadeCountIncreaseButton");
        shown.grenadeCostField = textAt(weapons + "GrenadeCountIncreaseButton/AmmoCostGrenades");
        shown.flameGunFuelField = textAt(weapons + "flameGunFuelLevel");
        shown.flameGunFuelTotal = panel(weapons + "fireGunFuelTotal");
        shown.flameGunRefuelButton = panel(weapons + "flameGunRefuelButton");
    }
}

// The console's operations on a bare skeleton of its panels.
class ConsoleTest : public EngineTest {
protected:
    // Wires the static references to this test's own objects. The members declared below are
    // already constructed here, so game and console can be handed out at once.
    ConsoleTest() {
        // Points the store at the temporary folder, so that a test's saved data stays out of any
        // other folder.
        Store::setDataFolder(folder.path());
        buildPanels();
        Game::INSTANCE = game;
        Game::menuOptionsControllerScript = console;
        Game::gameStateScript = dormant<GameStateDefinition>();
        // This is the ancestor of all that panel() makes. The upgrade test checks that it is
        // active after the mortar's canvas has closed.
        Game::border = part("/CanvasVDU/border");
        console.creditAmountTextField = panel("credits").get<Text>();
        ConsolePanels::healthTextField = panel("marineProfile/health").get<Text>();
        // Both confirmation panels start hidden, so finding one active later shows that an
        // operation opened it.
        ConsoleServices::confirmSaleOfItemPanel = panel("confirmSale").hide();
        ConsoleServices::confirmSaleOfTruckMountedObjectPanel = panel("confirmTruckSale").hide();
        AdviceWindows::adviceWindowOutOfCredits = panel("advice");
        // Called last, when the panels and text fields above have been assigned.
        ConsolePanels::prepareConsolePanels();
    }

    // Places a structure with a full health of 100, so that its health is also its percentage. At
    // 3 credits a point, going from 60 to 75 costs 45. The resale value is what a test passes in,
    // and the sale test expects it to shrink with health.
    static SceneObject& placeWall(int health, float resaleValue) {
        ObjectPlacementScript& placement = dormant<ObjectPlacementScript>("wall1(Clone)");
        placement.resaleValue = resaleValue;
        placement.isRepairable = true;
        placement.requiresAStarPathRecalcAfterPlacement = false;
        ObstacleScript& structure = placement.object().add<ObstacleScript>();
        structure.maxHealth = 100;
        structure.health = health;
        structure.percentagePointRepairCost = 3;
        return placement.object();
    }

    // Puts a marine in slot number - 1, replacing whatever that slot held. Numbers start at 1, and
    // a number of 0 would index before the array.
    static MarineScriptNew& enlist(int number) {
        MarineScriptNew& marine = dormant<MarineScriptNew>();
        marine.marineNumber = number;
        marine.marineDefinitionScript = dormant<MarineDefinition>();
        marine.scannerObject = marine.object().addChild("scanner").hide();
        Game::marineScripts[number - 1] = marine;
        return marine;
    }

    // Members are constructed in this order before the constructor's body and destroyed in
    // reverse, so the folder outlives the two references. Those refer to components that belong to
    // scene objects.
    TemporaryFolder folder;
    Game& game = dormant<Game>();
    MenuOptionsControllerScript& console = dormant<MenuOptionsControllerScript>();
};

// The wall stands at 60, so 75% costs 15 * 3 = 45 and 100% costs 40 * 3 = 120. A balance of 119 is
// one credit short of the full repair, which puts that price on the unavailable variant.
TEST_F(ConsoleTest, ARepairChargesThePriceShownAndIsRefusedWhenCreditsAreShort) {
    Game::creditBalance = 119;
    SceneObject& wall = placeWall(60, 300);
    Game::setCurrentlySelectedObject(wall);
    // The wall is already above 50%, so this level has nothing to sell and shows no price.
    EXPECT_EQ(textOf("objectProfile/repairSection/repair50pctUnavailable/price"), "");
    EXPECT_EQ(textOf("objectProfile/repairSection/repair75pct/price"), "45cr");
    EXPECT_EQ(textOf("objectProfile/repairSection/repair100pctUnavailable/price"), "120cr");

    // Of the four requests one takes effect: 50 is below the present health, 100 costs more than
    // the balance, the first 75 is charged, and the second finds the wall already there.
    for (const int level : {50, 100, 75, 75})
        ConsoleServices::repairCurrentlySelectedObjectToPercentage(level);
    EXPECT_EQ(wall.get<ObstacleScript>()->health, 75);
    EXPECT_EQ(Game::creditBalance, 119 - 45);
}

// Selecting another object must close the question, and a confirmation must not carry over to that
// object. The second wall is at full health and not resellable, so a wrongly directed sale would
// show in its state or in the balance.
TEST_F(ConsoleTest, ASaleConcernsOnlyTheObjectThatWasAskedAbout) {
    Game::creditBalance = 0;
    SceneObject& sellable = placeWall(50, 300);
    SceneObject& fixed = placeWall(100, 500);
    fixed.get<ObjectPlacementScript>()->isResellable = false;

    Game::setCurrentlySelectedObject(sellable);
    ConsoleServices::sellCurrentlySelectedObject();
    EXPECT_TRUE(ConsoleServices::confirmSaleOfItemPanel->isActiveSelf());
    Game::setCurrentlySelectedObject(fixed);
    EXPECT_FALSE(ConsoleServices::confirmSaleOfItemPanel->isActiveSelf());
    ConsoleServices::confirmSellCurrentlySelectedObject();
    EXPECT_FALSE(fixed.get<ObstacleScript>()->isDead());
    EXPECT_EQ(Game::creditBalance, 0);

    // The sale is confirmed without being asked for again, so the earlier request still holds once
    // its object is selected. The price is 300 * 50 / 100 = 150, and the second confirmation adds
    // nothing.
    Game::setCurrentlySelectedObject(sellable);
    ConsoleServices::confirmSellCurrentlySelectedObject();
    ConsoleServices::confirmSellCurrentlySelectedObject();
    EXPECT_EQ(Game::creditBalance, 150);
    // Money from a sale is not counted among the credits earned during the wave.
    EXPECT_EQ(Game::creditsEarnedDuringWave, 0);
}

// Marine 1 is alive and wounded, while marines 2, 3 and 4 died in waves 4, 5 and 6. With wave 6
// running, a death two waves back is too old for the chamber, and one from the previous wave is
// still accepted.
TEST_F(ConsoleTest, NoMedikitForTheDeadAndNoChamberForTheLiving) {
    Game::creditBalance = 5000;
    Game::waveNumber = 6;
    enlist(1).health = 10;
    for (const auto& [number, waveKilledIn] : {std::pair{2, 4}, {3, 5}, {4, 6}}) {
        MarineScriptNew& marine = enlist(number);
        marine.isDead = true;
        marine.health = 0;
        marine.waveKilledIn = waveKilledIn;
    }
    // Gives the living marine a recent wave of death, so that being alive is what rules him out
    // and not the wave.
    Game::marineScripts[0]->waveKilledIn = 6;

    // Each of these three must be refused without charge: a medikit for a dead marine, the chamber
    // for a living one, and the chamber for one who died too long ago.
    ConsoleServices::repairMarine(3);
    ConsoleServices::lazarusMarine(1);
    ConsoleServices::lazarusMarine(2);
    EXPECT_EQ(Game::creditBalance, 5000);

    ConsoleServices::lazarusMarine(3);
    // Marine 4 died recently enough, but marine 3 now occupies the chamber. The balance falls by
    // one treatment's 1000 and not by two.
    ConsoleServices::lazarusMarine(4);
    EXPECT_TRUE(Game::marineScripts[2]->inLazarusChamber);
    EXPECT_EQ(Game::creditBalance, 4000);
}

// Each of the first four cases removes the reason that the case before it gave, which fixes the
// order: credits, then a busy chamber, then the wave of death. The fifth brings back the old death
// in a sandbox game, where it is no obstacle.
TEST_F(ConsoleTest, TheOverviewGivesTheFirstReasonAgainstATreatment) {
    struct Case {
        int credits;
        bool isChamberBusy;
        int waveKilledIn;
        bool isSandBox;
        const char* note;
    };
    constexpr Case CASES[] = {{999, true, 3, false, "useLazarusInsufficientFunds"},
                              {1000, true, 3, false, "useLazarusInUse"},
                              {1000, false, 3, false, "useLazarusNotViable"},
                              {1000, false, 4, false, ""},
                              {1000, false, 3, true, ""}};
    constexpr const char* NOTES[] = {"useLazarusInsufficientFunds", "useLazarusWorking", "useLazarusInUse",
                                     "useLazarusNotViable"};
    buildOverviewRows();
    // All six slots are filled with dead marines, so each row has someone to show when the values
    // are synchronised.
    for (int n = 1; n <= 6; ++n) {
        enlist(n).isDead = true;
        Game::marineScripts[n - 1]->health = 0;
    }
    // Index 2 is marine 3, whose row is checked below. Index 1 is marine 2, who occupies the
    // chamber in the busy cases.
    MarineScriptNew& patient = *Game::marineScripts[2];
    Game::waveNumber = 5;
    Game::lazarusChamberEnabled = true;

    for (const Case& c : CASES) {
        SCOPED_TRACE(fmt::format("{} credits, killed in wave {}, chamber busy {}, sandbox {}", c.credits,
                                 c.waveKilledIn, c.isChamberBusy, c.isSandBox));
        Game::creditBalance = c.credits;
        Game::marineScripts[1]->inLazarusChamber = c.isChamberBusy;
        patient.waveKilledIn = c.waveKilledIn;
        Game::isSandBoxGame = c.isSandBox;
        AllMarineProfilesScript::syncValues();
        EXPECT_TRUE(panel("allMarineProfiles/marine3/healthCapsule/useLazarus").isActiveSelf());
        // Copying each name into a std::string lets it be joined to the path, and makes the
        // comparison with c.note one of contents rather than of pointers.
        for (const std::string note : NOTES)
            EXPECT_EQ(panel("allMarineProfiles/marine3/healthCapsule/" + note).isActiveSelf(), note == c.note) << note;
        // The occupant's own row shows the chamber working, while the patient's row reports it in
        // use.
        EXPECT_EQ(panel("allMarineProfiles/marine2/healthCapsule/useLazarusWorking").isActiveSelf(), c.isChamberBusy);
        EXPECT_FALSE(panel("allMarineProfiles/marine3/healthCapsule/healthBar").isActiveSelf());
        EXPECT_FALSE(panel("allMarineProfiles/marine3/weapons").isActiveSelf());
    }
    // The last case leaves the sandbox flag set. It is static, so it is cleared before the final
    // check.
    Game::isSandBoxGame = false;

    Game::lazarusChamberEnabled = false;
    AllMarineProfilesScript::syncValues();
    EXPECT_FALSE(panel("allMarineProfiles/marine3/healthCapsule/useLazarus").isActiveSelf());
}

// The selected marine's 14 of 20 gives 70% and seven lit cells. The call for the other marine
// comes last, so if it wrote to the panel, his 10% would replace those values.
TEST_F(ConsoleTest, TheProfileFollowsItsOwnMarinesHealthAndNoOthers) {
    MarineScriptNew& shown = enlist(1);
    MarineScriptNew& other = enlist(2);
    Game::currentlySelectedMarineScript = Game::marineScript = shown;
    shown.health = 14;
    other.health = 2;
    ConsolePanels::refreshMarineProfilePanelValues();
    ConsolePanels::setMarineProfileTogglesForGivenMarineScript(other);
    EXPECT_EQ(textOf("marineProfile/health"), "70%");
    EXPECT_EQ(textOf("marineProfile/healthBar"), "1111111000");
}

// The bite that finishes a marine or a structure takes its health below 0, and the read-outs stop at 0.
TEST_F(ConsoleTest, HealthReadsNothingLeftAfterTheLastBite) {
    // Unclamped, -2 of 20 would read as -10%.
    MarineScriptNew& marine = enlist(1);
    Game::currentlySelectedMarineScript = Game::marineScript = marine;
    marine.health = -2;
    ConsolePanels::setMarineProfileTogglesForGivenMarineScript(marine);
    EXPECT_EQ(textOf("marineProfile/health"), "0%");

    AdviceWindows::adviceWindowObjectNeedsRepair = panel("repairAdvice").hide();
    // Unlike the dormant components, this one sits on an active object, because the frame run
    // below has to update it. The icon must exist before its parts are requested, or part() would
    // make another parent for them.
    auto& repair = SceneObject::create("repair100pctIcon").add<ObjectProfilesRepairButtonScript>();
    repair.hideOption = part("/repair100pctIcon/hideOption");
    repair.priceText = part("/repair100pctIcon/price").get<Text>();
    repair.obstacleBeingRepaired = placeWall(-1, 300).get<ObstacleScript>();
    repair.objectsHealthBarOnObjectsProfile = panel("maintenance/row/health").get<Text>();
    runFrames(1);
    EXPECT_EQ(textOf("maintenance/row/health"), "0");
}

// Three outcomes are told apart by the balance: medium shells cost 400 once, buying them again is
// free of charge, and the advanced trigger is refused at the remaining 600.
TEST_F(ConsoleTest, AnUpgradeIsPaidOnceAndNeedsTheCreditsAndTheMortar) {
    using View = CanvasMortarManagementViewScript;
    for (UpgradeRow* row : {&View::mortar, &View::shells, &View::bomblets, &View::trigger}) {
        // This is a path in the scene, and it hides the fixture's member of the same name inside
        // the loop.
        const std::string folder = fmt::format("/MortarManagementView/mortar/{}/", row->name());
        for (std::size_t grade = 0; const std::string name : {"standard", "medium", "heavy"}) {
            // The five controls are filled by position, so their order must match the row's
            // control type.
            row->controls[grade++] = {part(folder + name + "Available"), part(folder + name + "Equipped"),
                                      part(folder + name + "Buy"), part(folder + name + "InsufficientFunds"),
                                      part(folder + name + "BuyConfirmPurchase")};
        }
    }
    // The rows are wired first, then the script is added to the object those paths have already
    // made, and it gets a frame to start before display() is called.
    part("/MortarManagementView").add<View>();
    runFrames(1);
    mortarGunScript& mortar = dormant<mortarGunScript>();
    mortar.mortarGunDefinitionScript = dormant<MortarGunDefinition>();
    Game::creditBalance = 1000;
    View::display(mortar);

    View::confirmPurchaseShellsMedium();
    View::confirmPurchaseShellsMedium();
    View::confirmPurchaseTriggerAdvanced();
    EXPECT_EQ(Game::creditBalance, 600);
    EXPECT_TRUE(mortar.mortarGunDefinitionScript->hasBoughtShellsMedium);
    EXPECT_FALSE(mortar.hasBoughtTriggerAdvanced);
    EXPECT_TRUE(part("/MortarManagementView/mortar/shells/mediumAvailable").isActive());

    // The gun disappears while its view is open. The next purchase must then take no credits and
    // close the canvas, leaving the console's border active.
    mortar.object().destroyNow();
    View::confirmPurchaseBombletsMedium();
    EXPECT_EQ(Game::creditBalance, 600);
    EXPECT_FALSE(View::theCanvas->isActive());
    EXPECT_TRUE(Game::border->isActive());
}

TEST_F(ConsoleTest, TheListShowsWhatStandsByKindWithoutMines) {
    using List = AllInteractableObjectsPanelScript;
    List& list = dormant<List>();
    list.listView = list.object().add<ListView>();
    // Refreshes the list each time, because the list is dormant and no frame does it, then joins
    // the second cell of each row with a space after each name.
    const auto listedNames = [&] {
        list.RefreshData();
        std::string names;
        for (const Ref<ListRow>& row : list.listView->rows())
            names += row->cell(1).text() + " ";
        return names;
    };
    // Registered as wall, mine, mortar, sentry but listed as sentry, mortar, wall, so the order
    // comes from the kind of object and not from registration. The mine is left out.
    for (const char* name : {"/wall1(Clone)", "/landmine1(Clone)", "/mortarGun(Clone)", "/sentryGun1(Clone)"})
        List::registerObject(part(name));
    EXPECT_EQ(listedNames(), "SentryS Mortar WallS ");

    List::deRegisterObject(part("/mortarGun(Clone)"));
    EXPECT_EQ(listedNames(), "SentryS WallS ");
    // The wall is destroyed without being deregistered, and the list has to drop it by itself.
    part("/wall1(Clone)").destroyNow();
    EXPECT_EQ(listedNames(), "SentryS ");
}

// The scene has nothing for the camera to look at, so there is no point to circle. The position
// must stay put while a slider value of 0.75 turns the yaw to 90 and leaves the pitch at 60.
TEST_F(ConsoleTest, AnOrbitWithNothingInSightTurnsOnTheSpot) {
    SceneObject& camera = SceneObject::create("camera", {400, 100, 800}).setEulerAngles({60, 0, 0});
    MainCameraRef::INSTANCE = camera.add<Camera>();
    console.droneRotationSlider = dormant<Slider>();
    console.droneRotationSlider->setValue(0.75f);
    console.dronePositionSliderChanged();
    EXPECT_TRUE(isNear(camera.position(), {400, 100, 800}));
    // Multiplying by (1, 1, 0) takes the roll out of the comparison.
    EXPECT_TRUE(isNear(camera.eulerAngles() * Vec3(1, 1, 0), {60, 90, 0}, 0.01f));
}

} // namespace
} // namespace lw
