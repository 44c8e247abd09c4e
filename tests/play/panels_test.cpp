/*
 * Works the console's panels by taps and checks that what they show and what they do agree with
 * the state of the game: sales, weapons, names, formations, overlays, helmet cameras and advice
 * windows. Each test starts a campaign, usually through a helper that clears the opening windows,
 * then sets up marines directly where play would take too long. Widgets are reached by their
 * visible text or by a path under the console's root. Credits, squad and pause state are static
 * and shared with the game, so a test can set them and read back the effect of a tap.
 */
#include "engine/graphics/camera.h"
#include "engine/graphics/image_effect.h"
#include "engine/graphics/renderer.h"
#include "engine/ui/text.h"
#include "game/control/credits_and_tallies.h"
#include "game/control/run_state.h"
#include "game/interface/advice_windows.h"
#include "game/interface/console_services.h"
#include "game/interface/helmet_camera_manager_script.h"
#include "game/marines/flame_thrower_script.h"
#include "game/marines/marine_script_new.h"
#include "game/marines/squad_state.h"
#include "game/support/drone_state.h"
#include "support/play_test.h"

namespace lw {
namespace {

// Root of the widget paths; it ends in a slash so that a panel's name can be appended directly.
const std::string CONSOLE = "/CanvasVDU/border/Panel/";

class Panels : public PlayTest {
protected:
    // Either button shows that the console is ready. Windows may still open after that, so a
    // further 1.5 s passes before the loop closes them one by one, leaving none over the buttons
    // under test.
    void start(int wave = 1) {
        driver.startCampaign(wave, 5000);
        driver.until([&] { return driver.canTap("Start wave") || driver.canTap("Close"); }, 30);
        driver.wait(1.5f);
        while (driver.canTap("Close"))
            driver.tap("Close");
    }

    // Counts from 1 with no range check, so n has to be between 1 and the size of the squad.
    static MarineScriptNew& marine(int n) { return *SquadState::marineScripts[n - 1]; }
    // For example, row(3, "weapons/rifleAvailable") ends in
    // allMarineProfiles/marine3/weapons/rifleAvailable.
    static std::string row(int n, const std::string& part) {
        return CONSOLE + "allMarineProfiles/marine" + std::to_string(n) + "/" + part;
    }
    // The reference is to the widget's own text, so a caller that needs the old value after a
    // press has to copy it.
    static const std::string& textAt(const std::string& path) { return Scene::find<Text>(path)->text(); }

    // The list is tapped by the marine's current surname, so this still works after a renaming.
    void select(int n) {
        driver.tap("Marines");
        driver.tap(marine(n).surname);
        driver.tap("Close");
    }
    void openOverview() {
        driver.tap("Marines");
        driver.tap("Overview");
    }
    void kill(int n) {
        marine(n).inflictDamage(1000);
        // The advice that a death brings up needs time to appear. It is hidden afterwards so that
        // it does not cover the panels tapped next.
        driver.wait(3);
        AdviceWindows::adviceWindowMarineKilled->hide();
        AdviceWindows::adviceWindowMarineLowHealth->hide();
    }

    // The finger comes down on the button's place whether it is offered, covered or gone.
    void pressPlaceOf(const std::string& path, int credits) {
        // The balance is set before the wait, so the panel has 0.6 s to react to it before the
        // finger comes down.
        CreditsAndTallies::creditBalance = credits;
        driver.wait(0.6f);
        driver.press(Scene::find<UiRect>(path)->screenPosition(), Driver::TAP_SECONDS);
    }

    // Tries one purchase a credit short and one with seven to spare. At a price of 150, the press
    // with 149 has to leave 149 and the goods unchanged, and the press with 157 has to leave 7 and
    // more goods.
    void expectSale(const std::string& button, const std::string& priceLabel, const std::function<float()>& goods) {
        SCOPED_TRACE(button);
        driver.wait(0.6f);
        const std::string label = textAt(priceLabel);
        // The number is read from just after the bracket and stops at the first character that is
        // not a digit. With no bracket, npos + 1 wraps to 0 and the label is read from its start.
        const int price = std::stoi(label.substr(label.find('[') + 1));
        // Goods are compared as floats so that health, shells, fuel and a flag all fit; a flag
        // that turns true goes from 0 to 1 and counts as a gain.
        const float before = goods();

        pressPlaceOf(button, price - 1);
        EXPECT_EQ(CreditsAndTallies::creditBalance, price - 1);
        EXPECT_EQ(goods(), before);

        pressPlaceOf(button, price + 7);
        EXPECT_EQ(CreditsAndTallies::creditBalance, 7);
        EXPECT_GT(goods(), before);
    }

    // Marine n is wounded, and short of what the other two buy.
    static void needSupplies(int n) {
        marine(n).health = 10;
        marine(n).flameThrowerScript->remainingFuel = 0;
    }
};

TEST_F(Panels, TheProfileSellsAtThePricesItShows) {
    start();
    needSupplies(2);
    select(2);
    driver.tap("Profile");
    EXPECT_TRUE(RunState::isGamePaused);
    const std::string profile = CONSOLE + "marineProfile/";

    expectSale(profile + "applyMediKit", profile + "applyMediKit/Text", [] { return marine(2).health; });
    // The marine went in with a health of 10, and the single kit that was paid for has to show
    // here at once.
    EXPECT_EQ(textAt(profile + "health"), "70%");

    // This call names no marine; it relies on marine 2 having been selected above.
    ConsoleServices::equipShells();
    expectSale(profile + "supplies/buyGrenade", profile + "supplies/grenadeCost",
               [] { return marine(2).getCountGrenadeShellsRemaining(); });
    ConsoleServices::equipFlameGun();
    expectSale(profile + "supplies/refuel", profile + "supplies/refuelCost",
               [] { return marine(2).flameThrowerScript->getCurrentFuelPercentage(); });

    driver.tap("Minimize");
    EXPECT_FALSE(RunState::isGamePaused);
}

// Nobody is selected by this test, and the goods are read from the marine of the row pressed, so a
// sale that went to another marine would fail.
TEST_F(Panels, TheOverviewSellsToTheMarineOfEachRow) {
    start();
    needSupplies(3);
    ConsoleServices::equipFlameGunMarine(3);
    ConsoleServices::equipShellsMarine(4);
    kill(5);
    // Switched on directly, so that the dead marine's row can offer the chamber without playing on
    // to earn it.
    DroneState::lazarusChamberEnabled = true;
    openOverview();

    expectSale(row(3, "healthCapsule/applyMediKit"), row(3, "healthCapsule/applyMediKit/Text"),
               [] { return marine(3).health; });
    expectSale(row(3, "weapons/flameGunRefuelButton"), row(3, "weapons/flameGunRefuelButton/Text"),
               [] { return marine(3).flameThrowerScript->getCurrentFuelPercentage(); });
    expectSale(row(4, "weapons/GrenadeCountIncreaseButton"),
               row(4, "weapons/GrenadeCountIncreaseButton/AmmoCostGrenades"),
               [] { return marine(4).getCountGrenadeShellsRemaining(); });
    // The goods here are the flag for being in the chamber, so the sale has to take the marine in
    // straight away.
    expectSale(row(5, "healthCapsule/useLazarus"), row(5, "healthCapsule/useLazarus/Text"),
               [] { return marine(5).inLazarusChamber; });
    driver.untilText("In the chamber", 1);
}

TEST_F(Panels, ARowSwitchesWhatItsMarineHolds) {
    start();
    ConsoleServices::equipShellsMarine(1);
    openOverview();
    driver.tap(row(1, "weapons/grenadesAvailable"));
    EXPECT_TRUE(marine(1).firingGrenadesMode);
    driver.tap(row(1, "weapons/trackerAvailable"));
    EXPECT_TRUE(marine(1).isScannerActivated());
    // Going back to the rifle has to end both the tracker and the grenade mode, whichever of them
    // the earlier taps left on.
    driver.tap(row(1, "weapons/rifleAvailable"));
    EXPECT_FALSE(marine(1).isScannerActivated() || marine(1).firingGrenadesMode);
}

TEST_F(Panels, TheEditorRenamesAMarineEverywhereUnlessItIsCancelled) {
    start();
    select(2);
    driver.tap("Profile");
    // Cancel comes first on purpose: the check at the top of the second round then proves that the
    // cancelled edit left the surname alone, before the same edit is saved.
    for (const char* answer : {"Cancel", "Save"}) {
        EXPECT_NE(marine(2).surname, "Zielinski");
        driver.tap("Edit details");
        driver.tap("Surname");
        driver.type("Zielinski");
        driver.tap("Rank");
        driver.tap("Lieutenant");
        driver.tap(answer);
    }
    EXPECT_EQ(marine(2).rank, "Lieutenant");
    EXPECT_TRUE(shows("Marine: Zielinski"));
    // The new name has to reach the selection's title, the overview's row and the list of marines,
    // not only the marine himself.
    EXPECT_EQ(textAt(row(2, "surnameField")), "Zielinski");
    driver.tap("Marines");
    EXPECT_TRUE(driver.canTap("Zielinski"));
}

TEST_F(Panels, TheTacticalPanelFormsResizesAndDisbands) {
    start();
    // Marines 2, 3 and 4 are placed 6, 9 and 12 along x from marine 1, so that they are at hand to
    // join him.
    for (int n = 2; n <= 4; ++n)
        marine(n).object().setPosition(marine(1).position() + Vec3(3 * n, 0, 0));
    const auto members = [] {
        return std::ranges::count_if(SquadState::marineScripts, [](auto m) { return m->isInFormation; });
    };
    select(1);
    driver.tap("Tactical");
    // The size starts at one, so two taps make three; one tap of the opposite button later leaves
    // two.
    driver.tap("More marines");
    driver.tap("More marines");
    driver.tap("Line");
    EXPECT_EQ(SquadState::formationCurrentlySelected, "three");
    EXPECT_EQ(members(), 3);
    driver.tap("Fewer marines");
    EXPECT_EQ(members(), 2);
    driver.tap("None");
    EXPECT_EQ(members(), 0);
    EXPECT_FALSE(RunState::isGamePaused);
}

TEST_F(Panels, TheTerminalSettingsReachTheMarinesOverlays) {
    start();
    driver.tap("Settings");
    driver.tap("Terminal");
    driver.tap("Overlay transparency");
    // The tolerance allows for rounding in the setting; one tap has to bring the overlay to about
    // half opacity.
    EXPECT_NEAR(marine(1).healthBarLabel->get<Renderer>()->material.color.a, 0.5f, 0.05f);
    driver.tap("Marine health bars");
    driver.tap("Name labels");
    // The two switches have just been turned off, and the labels are given a second to follow.
    driver.wait(1);
    EXPECT_FALSE(marine(1).healthBarLabel->isActive());
    EXPECT_FALSE(marine(1).nameLabelAlive->isActive());
}

// Forward over the scanner only while the marine fights with it up; back in its place otherwise.
TEST_F(Panels, AHelmetCameraStandsForwardOverTheScannerInAFight) {
    start();
    const HelmetCameraWindow& window = HelmetCameraManagerScript::INSTANCE->helmetCameraMinimizedLeft;
    driver.tap("Marines");
    driver.tap("Camera 2");
    driver.wait(1);
    MarineScriptNew& watched = marine(2);
    watched.usingMotionTracker = true;
    watched.isIdle = true;
    // The fighting case runs first, so the idle case also shows that the camera goes back. Only
    // the depth differs, 50 against 30.
    for (const auto& [state, expected] : {std::pair{MarineScriptNew::STATE_FIRING_AT_GUN_TARGET, Vec3{40, 70, 50}},
                                          std::pair{MarineScriptNew::STATE_IDLE, Vec3{40, 70, 30}}}) {
        watched.state = state;
        // Called directly, with no frame run after the state is set, so the marine's own behaviour
        // cannot change the state before the check.
        watched.repositionHeadCamRotationDependingOnAnimationNameForCurrentState();
        EXPECT_EQ(window.rig->localPosition(), expected) << state;
    }
}

TEST_F(Panels, AHelmetFeedLooksWhereItsMarineDoesAndTurnsToStaticWithDeath) {
    start();
    const HelmetCameraWindow& window = HelmetCameraManagerScript::INSTANCE->helmetCameraMinimizedLeft;
    // Counted before a feed is opened, so that the last check can show that closing the enlarged
    // view leaves no extra camera live.
    const std::size_t camerasWhileClosed = Camera::live().size();
    driver.tap("Marines");
    driver.tap("Camera 2");
    driver.wait(1);
    EXPECT_LT(distance(window.rig->position(), marine(2).position() + Vec3(0, 5, 0)), 3);
    // For unit vectors, a dot product above 0.85 means that the two directions are within about 32
    // degrees of each other.
    EXPECT_GT(dot(window.rig->forward(), marine(2).object().forward()), 0.85f);
    EXPECT_NE(window.camera->cullingMask, 0u);

    kill(2);
    // An empty mask draws no layer at all, so the picture is gone and the noise takes its place.
    EXPECT_EQ(window.camera->cullingMask, 0u);
    EXPECT_TRUE(window.noise->isLive());
    EXPECT_EQ(window.noise->intensity, 1);
    EXPECT_TRUE(window.heartMonitor.flatline->isActive());

    driver.tap("Camera 3");
    // The same window is switched from the dead marine to a living one, and has to draw the scene
    // again.
    EXPECT_NE(window.camera->cullingMask, 0u);
    driver.tap("Enlarge camera");
    EXPECT_FALSE(window.panel->isActive());
    driver.tap("Close camera");
    EXPECT_EQ(Camera::live().size(), camerasWhileClosed);
}

struct Advice {
    // Opens the window directly, without the event in play that would normally bring it up.
    void (*open)();
    const char* title;
};
constexpr Advice FLAGGED_ADVICE[] = {{&AdviceWindows::displayAdviceWindowDockDrone, "Dock the drone"},
                                     {&AdviceWindows::displayAdviceWindowOutOfCredits, "Out of credits"},
                                     {&AdviceWindows::displayAdviceBlastDoors, "Blast doors hit"},
                                     {&AdviceWindows::displayAdviceSupplyPod, "Supply pod"},
                                     {&AdviceWindows::displayAdviceMinersLocated, "Miners located"},
                                     {&AdviceWindows::displayAdviceMarineLowHealth, "Marine wounded"},
                                     {&AdviceWindows::displayAdviceObjectNeedsRepair, "Repairs needed"},
                                     {&AdviceWindows::displayAdviceMarineKilled, "Marine down"},
                                     {&AdviceWindows::displayAdviceTruckRepaired, "Truck repaired"}};

TEST_F(Panels, AdviceIsGivenOnceForAnInstallation) {
    // Opens each piece of advice in turn and counts those that appeared and could be closed again.
    // Closing matters for the next entry too, as a window left open could be in its way.
    const auto countOpened = [this] {
        return std::ranges::count_if(FLAGGED_ADVICE, [this](const Advice& advice) {
            advice.open();
            // The column of windows places it at the end of the frame.
            driver.runFrame();
            const bool isOpen = driver.sees(advice.title);
            if (isOpen)
                driver.tap("Close");
            // A window that stays up after the tap is not counted, so the total falls short of
            // nine and the first run fails.
            return isOpen && !driver.sees(advice.title);
        });
    };
    // The first run is another process, so only the file can tell this one about it.
    EXPECT_EXIT(
        {
            start();
            const auto first = countOpened();
            std::_Exit(first == std::ssize(FLAGGED_ADVICE) && countOpened() == 0 ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
    // The child has by now seen all nine open and then none. This process has opened none itself,
    // so a count of zero has to come from what the child stored.
    start();
    EXPECT_EQ(countOpened(), 0);
}

TEST_F(Panels, TheTruckAdviceOpensWheneverWaveSevenStarts) {
    // The second 7 shows that this advice is not limited to one showing, and the 6 between them
    // that other waves do not bring it up. The campaign is started without the fixture's helper,
    // which would close the window before it could be seen.
    for (const int wave : {7, 6, 7}) {
        driver.startCampaign(wave);
        EXPECT_EQ(driver.sees("Truck repairable"), wave == 7);
    }
}

} // namespace
} // namespace lw
