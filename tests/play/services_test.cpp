/*
 * Buys, equips, repairs, reloads and sells through the console's own buttons, then compares the
 * game objects with what the panels promised. Prices are read from the panels, often to set the
 * balance to just enough or one credit short, so that a button's availability can be tested at its
 * limit. The maintenance list is filled when it is opened, so the tests open it again after
 * something is built or destroyed.
 */
#include "engine/ui/list_view.h"
#include "game/base/canvas_marines_kit_view_script.h"
#include "game/base/mortar_gun_script.h"
#include "game/base/sentry_gun_script.h"
#include "game/control/credits_and_tallies.h"
#include "game/control/run_state.h"
#include "game/control/scene_links.h"
#include "game/interface/all_interactable_objects_panel_script.h"
#include "game/interface/console_links.h"
#include "game/interface/console_services.h"
#include "game/interface/selection_state.h"
#include "game/marines/marine_script_new.h"
#include "game/marines/squad_state.h"
#include "game/saves/placeable_object_definition.h"
#include "game/saves/record_templates.h"
#include "game/support/vehicle_script.h"
#include "support/workshop_test.h"

namespace lw {
namespace {

class ServicesPlay : public WorkshopTest {
protected:
    void buyGrade(const std::string& row, bool isHeavy) {
        tap(row + (isHeavy ? "/heavyBuy" : "/mediumBuy"));
        pay(row + (isHeavy ? "/hvyBuyConfirmPurchase" : "/medBuyConfirmPurchase"));
    }

    // Buying a grade must not change what is in use; equipping it must. The expected values run
    // standard, medium, heavy. With {100, 250, 400} the reading stays 100 after the medium
    // purchase, becomes 250 when equipped, stays 250 after the heavy purchase, then becomes 400,
    // and 100 again for standard. The heavy grade is left equipped, which later checks count on.
    void buyAndEquipBothGrades(const std::string& row, const std::function<int()>& read, std::array<int, 3> expected) {
        SCOPED_TRACE(row);
        for (const bool isHeavy : {false, true}) {
            const int before = read();
            buyGrade(row, isHeavy);
            EXPECT_EQ(read(), before);
            tap(row + (isHeavy ? "/heavyAvailable" : "/mediumAvailable"));
            EXPECT_EQ(read(), expected[isHeavy ? 2 : 1]);
        }
        tap(row + "/standardAvailable");
        EXPECT_EQ(read(), expected[0]);
        tap(row + "/heavyAvailable");
    }

    [[nodiscard]] static const std::vector<Ref<ListRow>>& rows() { return Scene::find<ListView>(LIST)->rows(); }

    // Needs a row that is in view, since a row scrolled out has no controls to take a path from.
    [[nodiscard]] static std::string rowButton(int row, int column) {
        return rows().at(row)->control(column)->path() + "/button";
    }

    void openMaintenance() {
        tap("Maintenance");
        driver.wait(0.2f);
    }

    // Static because rows(), itself static, reads it.
    static inline const std::string LIST = CONSOLE + "allObjectProfiles/Body/list";
    const std::string PANEL = CONSOLE + "objectProfile/";
};

TEST_F(ServicesPlay, ServicesNeedTheCreditsAndASaleNeedsConfirming) {
    begin(4000);
    const Ref<SceneObject> gun = buy("sentryGun1", site(0, 105));
    const Ref<SceneObject> wall = buy("wall1", site(30, 105));
    gunTurretScript& turret = *gun->get<SentryGunScript>()->gunScript;
    turret.reloadToPercentage(0);
    openServices(*gun);
    EXPECT_TRUE(RunState::isGamePaused);
    // Exactly the price of the 50% reload: that one can be paid, the 75% one cannot, and nothing
    // is left afterwards.
    CreditsAndTallies::creditBalance = priceOn(PANEL + "reloadSection/reload50pct");
    driver.wait(0.1f);
    EXPECT_FALSE(driver.canTap(PANEL + "reloadSection/reload75pct"));
    EXPECT_GT(priceOn(PANEL + "reloadSection/reload75pctUnavailable"), CreditsAndTallies::creditBalance);
    pay(PANEL + "reloadSection/reload50pct");
    EXPECT_EQ(turret.ammunitionCount, 50);

    tap("Weapon enabled");
    EXPECT_FALSE(gun->get<ObjectPlacementScript>()->placeableObjectDefinitionScript->isEnabled);
    tap("Sell");
    tap("Cancel");
    // A sale is left waiting for its confirmation here. Selecting the wall must drop it, or
    // Confirm would still be on offer on the wall's panel.
    tap("Sell");
    SelectionState::setCurrentlySelectedObject(wall);
    tap("Service");
    EXPECT_FALSE(driver.canTap("Confirm"));

    // Destroying the object whose panel is open must close the panel and let the game run on.
    wall->get<ObstacleScript>()->inflictPercentageDamage(100);
    driver.wait(0.1f);
    EXPECT_FALSE(driver.canTap("Sell"));
    EXPECT_FALSE(RunState::isGamePaused);
    EXPECT_TRUE(gun);
    // The reload took the whole balance, so a nought here also shows that no sale was paid out.
    EXPECT_EQ(CreditsAndTallies::creditBalance, 0);
}

TEST_F(ServicesPlay, AGunIsMountedOnTheTruckReloadedAndSold) {
    begin(5000);
    beginPlacing("sentryGun2", site(0, 105));
    tap("Mount on the truck");
    awaitPayment();
    closeShop();
    EXPECT_EQ(CreditsAndTallies::creditBalance, 5000 - InventoryItemPrices::SENTRY_GUN_2);
    // The gun goes to the truck's own mounting, so no placed copy may remain in the scene.
    EXPECT_EQ(countOf("sentryGun2(Clone)"), 0u);
    const Ref<SceneObject> gun = ConsoleServices::fittedTruckSentryGun();
    ASSERT_EQ(gun, SceneLinks::truckSentryGunTwo);

    const std::string panel = CONSOLE + "objectProfileTruckMounted";
    gunTurretScript& turret = *gun->get<SentryGunScript>()->gunScript;
    turret.reloadToPercentage(0);
    select(SceneLinks::mainTruckVehicleScript->object());
    // The name runs on without a slash: the minimised panel is a separate object beside the full
    // one.
    tap(panel + "Minimized/expand");
    driver.wait(0.1f);
    pay(panel + "/reloadSection/reload100pct");
    EXPECT_EQ(turret.ammunitionCount, 100);
    tap("Weapon enabled");
    EXPECT_FALSE(gun->get<ObjectPlacementScript>()->isEnabled);

    // Worked out before the sale, while the panel still shows the resale price.
    const int expected = CreditsAndTallies::creditBalance + priceOn(panel + "/resale");
    tap("Sell");
    tap("Confirm");
    EXPECT_EQ(CreditsAndTallies::creditBalance, expected);
    EXPECT_FALSE(ConsoleServices::fittedTruckSentryGun());
    EXPECT_FALSE(RunState::isGamePaused);
}

TEST_F(ServicesPlay, AMortarIsUpgradedAimedAndFiredFromItsPanels) {
    begin(9000);
    mortarGunScript& mortar = *buy("mortarGun", site(0, 105))->get<mortarGunScript>();
    openServices(mortar.object());
    tap("Upgrades");
    const std::string view = "/MortarManagementView/";
    buyAndEquipBothGrades(view + "mortar/mortar", [&] { return mortar.mortarGrade; }, {0, 1, 2});
    buyAndEquipBothGrades(view + "mortar/shells", [&] { return mortar.shellsGrade; }, {0, 1, 2});
    buyAndEquipBothGrades(view + "mortar/bomblets", [&] { return mortar.bombletsGrade; }, {0, 1, 2});
    // The trigger's grades are bought but have no equip step, so the helper for both does not fit.
    buyGrade(view + "mortar/trigger", false);
    buyGrade(view + "mortar/trigger", true);
    tap(view + "Header/Close");

    tap("Fire control");
    EXPECT_FALSE(RunState::isGamePaused);
    tap("Select target");
    const Vec3 target = site(0, 240);
    flyOver(target);
    driver.pressWorld(target, 0.1f);
    tap("Lock target");
    // The lock comes from a press on the screen, so it is compared within one unit and not
    // exactly.
    EXPECT_LT(flatDistance(mortar.lockedTargetPosition, target), 1);
    driver.wait(2);
    tap(mortar.buttonFire->path());
    EXPECT_TRUE(shows("MORTAR COUNT : 31"));
    EXPECT_TRUE(shows("Reloading"));

    tap("MANUAL");
    tap("TIMER");
    tap("Shorter");
    tap("Fire on the timer");
    // The manual shot left 31; this one must come from the timer, with no further tap on the fire
    // button.
    driver.untilText("MORTAR COUNT : 30", 6);
    tap("Equip");
    EXPECT_FALSE(driver.sees("MORTAR COUNT"));
}

TEST_F(ServicesPlay, AMarinesKitIsBoughtWornAndKept) {
    begin(7000);
    tap("Marines");
    tap("Overview");
    CanvasMarinesKitViewScript::display(1);
    // Marines are shown by numbers from 1 but stored from 0. Going back from marine 1 wraps round
    // to marine 6, at index 5.
    tap("Previous");
    const MarineScriptNew& marine = *SquadState::marineScripts[5];
    const std::string kit = "/CanvasMarinesKitView/marine/";
    buyAndEquipBothGrades(kit + "grenades", [&] { return marine.grenadeDamage; }, {100, 250, 400});
    buyAndEquipBothGrades(kit + "bodyArmour", [&] { return marine.armourLevel; }, {0, 1, 2});
    buyAndEquipBothGrades(kit + "bullets", [&] { return marine.bulletDamage; }, {1, 3, 6});
    tap(kit + "flameGunAvailable");
    EXPECT_TRUE(CanvasMarinesKitViewScript::flameThrowerModelGameObject->isActive());
    EXPECT_TRUE(CanvasMarinesKitViewScript::marineModelArmourHeavy->isActive());

    tap("Next");
    // Back at marine 1, the credits left no longer reach for a purchase, but the price must stay
    // readable.
    EXPECT_FALSE(driver.canTap("Buy"));
    EXPECT_TRUE(shows("1800cr"));
    tap("Close");
    EXPECT_TRUE(ConsoleLinks::allMarineProfiles->isActive());

    saveAndLoad();
    // Fetched again, because loading builds the squad anew and the earlier reference belongs to
    // the old one.
    const MarineScriptNew& loaded = *SquadState::marineScripts[5];
    EXPECT_EQ(loaded.primaryWeapon, MarineScriptNew::PRIMARY_WEAPON_FLAMETHROWER);
    EXPECT_EQ(loaded.armourLevel, MarineScriptNew::ARMOUR_GRADE_HVY);
    EXPECT_EQ(loaded.bulletDamage, 6);
    EXPECT_TRUE(loaded.hasBoughtGrenadesMedium);
}

TEST_F(ServicesPlay, TheMaintenanceListFollowsWhatStandsAndServesIt) {
    begin(5000);
    openMaintenance();
    // The base has barriers of its own in the list, so the counts below are taken relative to
    // this.
    const std::size_t barriers = rows().size();
    buy("landmine1", site(20, 105));
    const Ref<SceneObject> gun = buy("sentryGun1", site(0, 105));
    ObstacleScript& structure = *gun->get<ObstacleScript>();
    structure.inflictPercentageDamage(40);
    gun->get<SentryGunScript>()->gunScript->reloadToPercentage(20);

    openMaintenance();
    // Two things were bought but one row is added: the gun is listed and the landmine is not.
    ASSERT_EQ(rows().size(), barriers + 1);
    EXPECT_EQ(rows()[0]->cell(1).text(), "SentryS");
    EXPECT_FALSE(driver.canTap(rowButton(0, 4)));
    pay(rowButton(0, 6));
    EXPECT_EQ(structure.health, structure.maxHealth);
    pay(rowButton(0, 9));
    EXPECT_EQ(rows()[0]->cell(7).text(), "50");
    // One credit short of the price; a frame has to run before the button shows it.
    CreditsAndTallies::creditBalance = priceOn(rowButton(0, 11)) - 1;
    driver.runFrame();
    EXPECT_FALSE(driver.canTap(rowButton(0, 11)));

    structure.inflictPercentageDamage(100);
    driver.wait(0.1f);
    // The destroyed gun's row can no longer be used, and it is gone once the list is opened again.
    EXPECT_FALSE(driver.canTap(rowButton(0, 10)));
    tap(CONSOLE + "allObjectProfiles/Close");
    openMaintenance();
    EXPECT_EQ(rows().size(), barriers);
}

TEST_F(ServicesPlay, TheMaintenanceListScrollsThroughAHundredAndFiftyRows) {
    begin(5000);
    for (int i = 0; i < 150; ++i) {
        // The walls are created directly, at no cost, 2.4 units apart from 0 to 357.6. Each gets
        // its values from a definition record before it is registered for the list.
        SceneObject& wall = Scene::instantiate("wall1", site(float(i) * 2.4f, 200));
        wall.get<ObjectPlacementScript>()->setValuesFromFlyWeight(createRecordObject("wall1Definition"));
        AllInteractableObjectsPanelScript::registerObject(wall);
    }
    openMaintenance();
    closeNotices();
    ASSERT_GE(rows().size(), 150u);
    // Stops as soon as the last row is in view; the cap of 40 swipes keeps a list that does not
    // scroll from looping for ever.
    for (int swipes = 0; swipes < 40 && !rows().back()->isInView(); ++swipes)
        driver.drag({200, 120}, {200, 520}, 0.2f);
    // Controls exist for rows in view and are gone from those scrolled away, so a long list does
    // not hold a full set for each row.
    EXPECT_TRUE(rows().back()->control(3));
    EXPECT_FALSE(rows().front()->control(3));
}

} // namespace
} // namespace lw
