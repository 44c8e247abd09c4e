/*
 * Plays the shop from purchase to sale: goods are bought through the console, placed, worn down,
 * serviced, saved, loaded and sold, with the credits and the objects in the scene checked along
 * the way. Tests call begin with a sum of credits first, then work through the helpers of
 * WorkshopTest and of the fixture here. wearAndService and expectAsServiced belong together: the
 * first leaves a structure in a known state, and the second checks for that state, also after a
 * load. A change to one needs the same change in the other.
 */
#include "engine/graphics/text_mesh.h"
#include "game/base/mortar_gun_script.h"
#include "game/base/sentry_gun_script.h"
#include "game/control/credits_and_tallies.h"
#include "game/control/run_state.h"
#include "game/interface/selection_state.h"
#include "game/support/drone_state.h"
#include "support/workshop_test.h"

namespace lw {
namespace {

using Prices = InventoryItemPrices;

class ShopPlay : public WorkshopTest {
protected:
    // Holds the place and not a Ref, so that find can look the structure up afresh after a load.
    struct Purchase {
        const ShopItem* item;
        Vec3 position;
    };

    // Both the object and its record.
    void expectNoneOf(const std::string& kind) {
        // Gives removals a moment to take effect before the count. For wall2 the names counted are
        // wall2(Clone) and wall2Definition(Clone).
        driver.wait(0.1f);
        EXPECT_EQ(countOf(kind + "(Clone)"), 0u) << kind;
        EXPECT_EQ(countOf(kind + "Definition(Clone)"), 0u) << kind;
    }

    // Matches by template name and by place, within 0.1. The result is null if nothing stands
    // there.
    [[nodiscard]] Ref<SceneObject> find(const Purchase& purchase) const {
        for (const Driver::SeenObject& seen : driver.objects(fmt::format("{}(Clone)", purchase.item->templateName)))
            if (flatDistance(seen.object->position(), purchase.position) < 0.1f)
                return seen.object;
        return nullptr;
    }

    // Gives a percentage for either kind of gun. A mortar counts its shells, so 5 of 10 gives 50,
    // and the casts keep the division from dropping the fraction. Anything else must have a
    // SentryGunScript, which is used unchecked.
    [[nodiscard]] static float ammunitionOf(const SceneObject& gun) {
        const Ref<mortarGunScript> mortar = gun.get<mortarGunScript>();
        return mortar ? float(mortar->mortarCount) / float(mortar->maxMortarCount) * 100
                      : gun.get<SentryGunScript>()->gunScript->ammunitionCount;
    }

    // Leaves it with three quarters of its health and half of its ammunition.
    void wearAndService(SceneObject& placed) {
        const ObjectPlacementScript& placement = *placed.get<ObjectPlacementScript>();
        ObstacleScript& structure = *placed.get<ObstacleScript>();
        // Taking 45 percent leaves 55, so the repair to 50 must not be on offer while the one to
        // 75 is. Ammunition drops to 10 for the same reason: the reload to 50 then has something
        // to add.
        structure.inflictPercentageDamage(45);
        if (const Ref<mortarGunScript> mortar = placed.get<mortarGunScript>())
            mortar->reloadToPercentage(10);
        if (const Ref<SentryGunScript> sentry = placed.get<SentryGunScript>())
            sentry->gunScript->reloadToPercentage(10);

        openServices(placed);
        ASSERT_EQ(SelectionState::currentlySelectedObject.get(), &placed);
        EXPECT_FALSE(driver.canTap(PANEL + "repairSection/repair50pct"));
        pay(PANEL + "repairSection/repair75pct");
        EXPECT_EQ(driver.sees("Reload to"), placement.isReloadable);
        if (placement.isReloadable)
            pay(PANEL + "reloadSection/reload50pct");
        tap(PANEL + "heading/Close");
    }

    void expectAsServiced(const SceneObject& placed) {
        const ObjectPlacementScript& placement = *placed.get<ObjectPlacementScript>();
        EXPECT_TRUE(placement.isOperational);
        // What cannot be repaired was not worn down either, so for such a structure only its being
        // operational is checked here.
        if (placement.isRepairable) {
            const ObstacleScript& structure = *placed.get<ObstacleScript>();
            EXPECT_EQ(structure.health, structure.maxHealth * 3 / 4);
        }
        if (placement.isReloadable) {
            EXPECT_EQ(ammunitionOf(placed), 50);
        }
    }

    void sell(Ref<SceneObject> placed, int pricePaid) {
        openServices(*placed);
        ASSERT_EQ(SelectionState::currentlySelectedObject, placed);
        // Both are read before the sale, because the panel with the offer belongs to the structure
        // that is about to go.
        const int before = CreditsAndTallies::creditBalance, offer = priceOn(PANEL + "resale");
        tap("Sell");
        tap("Confirm");
        EXPECT_EQ(CreditsAndTallies::creditBalance, before + offer);
        EXPECT_LE(offer, pricePaid);
        // The Ref turns empty when its object is destroyed, so this shows that the structure has
        // left the scene.
        EXPECT_FALSE(placed);
        EXPECT_FALSE(RunState::isGamePaused);
    }

    const std::string PANEL = CONSOLE + "objectProfile/";
};

TEST_F(ShopPlay, EveryKindIsBoughtBuiltDamagedRepairedSavedLoadedAndSold) {
    begin(60000);
    std::vector<Purchase> purchases;
    for (const ShopItem& item : SHOP_ITEMS) {
        if (item.templateName.empty())
            continue;
        SCOPED_TRACE(item.templateName);
        const int before = CreditsAndTallies::creditBalance;
        // The first coordinate grows by 16 with each purchase, from 0 for the first to 336 for the
        // last of 22, so no two share a spot and find can tell them apart.
        const Ref<SceneObject> placed = buy(item.templateName, site(float(purchases.size()) * 16, 112));
        EXPECT_EQ(CreditsAndTallies::creditBalance, before - item.price);
        purchases.push_back({&item, placed->position()});
        if (placed->get<ObjectPlacementScript>()->isRepairable)
            wearAndService(*placed);
        expectAsServiced(*placed);
    }
    // Keeps the loop from passing with kinds left out. The number has to change when a placeable
    // kind is added or removed.
    ASSERT_EQ(purchases.size(), 22u);

    const int saved = CreditsAndTallies::creditBalance;
    saveAndLoad();
    EXPECT_GE(CreditsAndTallies::creditBalance, saved);
    for (const Purchase& purchase : purchases) {
        SCOPED_TRACE(purchase.item->templateName);
        const Ref<SceneObject> placed = find(purchase);
        ASSERT_TRUE(placed);
        expectAsServiced(*placed);
        if (!placed->get<ObjectPlacementScript>()->isResellable)
            continue;
        // Taken before the sale, as the structure that leads to it is destroyed by then. The sale
        // has to remove both.
        const Ref<SceneObject> record = placed->get<ObjectPlacementScript>()->placeableObjectDefinitionObject;
        sell(placed, purchase.item->price);
        EXPECT_FALSE(record);
    }
}

TEST_F(ShopPlay, ASentryIsDraggedIntoPlaceAndADoubleTapPaysOnce) {
    begin(4000);
    const Ref<SceneObject> gun = beginPlacing("sentryGun1", site(0, 100));
    const Vec3 goal = site(10, 105);
    driver.drag(*driver.toScreen(gun->position()), *driver.toScreen(goal), 0.4f);
    EXPECT_LT(flatDistance(gun->position(), goal), 1);
    const Vec2 dropped = *driver.toScreen(gun->position());
    tap("Right");
    tap("Up");
    // Measured on the screen, where Right must add to x and Up to y, whichever way the camera
    // looks.
    const Vec2 nudged = *driver.toScreen(gun->position()) - dropped;
    EXPECT_GT(nudged.x, 5);
    EXPECT_GT(nudged.y, 5);

    // Looked up once, so that the second press lands on the same spot even if the first has
    // already taken the button away.
    const Vec2 confirm = Scene::find<UiRect>(CONSOLE + "objectPlacementControls/decision/confirm")->screenPosition();
    driver.press(confirm, Driver::TAP_SECONDS);
    driver.press(confirm, Driver::TAP_SECONDS);
    awaitPayment();
    // Leaves time for a second payment or a second gun to appear before they are counted.
    driver.wait(1.5f);
    EXPECT_EQ(CreditsAndTallies::creditBalance, 4000 - Prices::SENTRY_GUN_1);
    EXPECT_EQ(countOf("sentryGun1(Clone)"), 1u);
    EXPECT_EQ(countOf("sentryGun1Definition(Clone)"), 1u);
}

// Whatever the kind, and whatever its state, from the moment that it is built.
TEST_F(ShopPlay, ABuiltStructureShowsItsHealthBar) {
    begin(6000);
    for (const char* kind : {"palletBarrierL1", "sentryGun1"}) {
        SCOPED_TRACE(kind);
        const Ref<SceneObject> placed = buy(kind, site(kind[0] == 'p' ? 0 : 20, 110));
        const SceneObject& bar = *placed->get<ObstacleScript>()->healthBarLabel;
        EXPECT_TRUE(bar.isActive() && bar.get<TextMesh>()->isComponentEnabled());
        EXPECT_EQ(bar.get<TextMesh>()->text(), "H 1111111111");
    }
}

TEST_F(ShopPlay, ARefusedOrAbandonedPlacementCostsNothingAndLeavesNothing) {
    // refusal is the message expected at that range, or null where the spot is allowed and Confirm
    // must work. wayOut is the button that ends the placing, which may be another part of the
    // console as well as Cancel.
    struct Case {
        const char* kind;
        float range;
        const char* refusal;
        const char* wayOut;
    };
    begin(4000);
    for (const auto& [kind, range, refusal, wayOut] : {Case{"wall1", 30, "Too close to the base", "Cancel"},
                                                       {"wall2", 270, "Too far from the base", "Maintenance"},
                                                       {"sentryGun1", 160, "No power here", "Settings"},
                                                       {"mortarGun", 100, nullptr, "Cancel"},
                                                       {"landmine2", 100, nullptr, "Marines"}}) {
        SCOPED_TRACE(kind);
        ASSERT_TRUE(beginPlacing(kind, site(200, range)));
        EXPECT_EQ(driver.canTap("Confirm"), !refusal);
        EXPECT_TRUE(!refusal || shows(refusal));
        tap(wayOut);
        expectNoneOf(kind);
        EXPECT_FALSE(RunState::isObjectPlacementMode);
        EXPECT_EQ(CreditsAndTallies::creditBalance, 4000);
    }
    expectNoneOf("clusterMortarShell");
}

TEST_F(ShopPlay, InCombatAWallTakesTimeToBuildAndAnUnpaidOneGoesWithTheWave) {
    begin(4000);
    tap("Start wave");
    driver.until([] { return RunState::gamePhase == RunState::GAME_PHASE_COMBAT; }, 30);
    const Ref<ObjectPlacementScript> wall = buy("wall1", site(180, 56))->get<ObjectPlacementScript>();
    EXPECT_FALSE(wall->isOperational);
    // The wait gives up after 60 and returns the time it took, so this asks for a wall that is
    // finished, but not sooner than 5.
    EXPECT_GT(driver.until([&] { return wall->isOperational; }, 60), 5);

    ASSERT_TRUE(beginPlacing("wall2", site(90, 100)));
    // Read after the first wall was paid for, so any later change would come from the unconfirmed
    // second one.
    const int spent = CreditsAndTallies::creditsSpentDuringWave;
    RunState::baseBreached();
    driver.untilText("Retry wave", 30);
    expectNoneOf("wall2");
    EXPECT_EQ(CreditsAndTallies::creditsSpentDuringWave, spent);
}

TEST_F(ShopPlay, GoodsThatNeedNoPlacingAreSoldWhileTheCreditsLast) {
    // Exactly the price of the three goods, so the balance must end at 0 and nothing is left for a
    // second missile.
    begin(Prices::DRONE_WEAPONS_SYSTEM + Prices::MISSILE + Prices::LAZARUS_CHAMBER);
    const auto openPageFor = [this](void (MenuOptionsControllerScript::*buyClicked)()) {
        openPageOf(*std::ranges::find(SHOP_ITEMS, buyClicked, &ShopItem::buyClicked));
    };
    openPageFor(&MenuOptionsControllerScript::buyDroneMissile1Clicked);
    // The credits would cover the missile. What is lacking is the weapons system, and once that is
    // bought the same page sells it.
    EXPECT_FALSE(driver.canTap("Buy"));
    tap("Previous");
    tap("Buy");
    EXPECT_TRUE(DroneState::droneWeaponsSystemEnabled);
    EXPECT_FALSE(driver.canTap("Buy"));

    const int missiles = DroneState::missileCount;
    tap("Next");
    tap("Buy");
    EXPECT_EQ(DroneState::missileCount, missiles + 1);
    // Only the price of the chamber is left by now, which is less than the 2000 of another
    // missile.
    EXPECT_FALSE(driver.canTap("Buy"));
    EXPECT_TRUE(shows("Price: 2000 cr"));
    EXPECT_TRUE(shows("Not enough credits"));

    openPageFor(&MenuOptionsControllerScript::buyLazarusChamberClicked);
    tap("Buy");
    EXPECT_TRUE(DroneState::lazarusChamberEnabled);
    EXPECT_TRUE(shows("Cr Bal [0]"));
}

} // namespace
} // namespace lw
