/*
 * Plays the build phase through the console's own buttons, and reaches straight into the game's
 * state for the aliens, the camera and the saves. A test calls begin first, since the rest needs a
 * campaign whose console is ready. A purchase goes from flyOver through the shop page and Buy to
 * Confirm, then waits for placement mode to end; things already placed are reached by select and
 * openServices. Button presses go through the tap defined here, which clears notices out of the
 * way first.
 */
#pragma once

#include "content/map.h"
#include "engine/graphics/camera.h"
#include "engine/terrain/terrain.h"
#include "engine/ui/text.h"
#include "game/aliens/alien_lookups.h"
#include "game/aliens/alien_nest_script.h"
#include "game/aliens/alien_pool.h"
#include "game/aliens/alien_script_new.h"
#include "game/aliens/generator_script.h"
#include "game/base/object_placement_script.h"
#include "game/base/obstacle_script.h"
#include "game/base/shop_items.h"
#include "game/control/credits_and_tallies.h"
#include "game/control/run_state.h"
#include "game/control/save_links.h"
#include "game/control/scene_links.h"
#include "game/frontend/scene_selector_script.h"
#include "game/frontend/survival_start_game_parameters.h"
#include "game/interface/menu_options_controller_script.h"
#include "game/saves/unique_save_manager.h"
#include "game/saves/xenomorph_definition.h"
#include "game/support/drone_script.h"
#include "support/play_test.h"

#include <fmt/format.h>

namespace lw {

// A campaign's build phase, and the taps by which a player buys, places and selects things.
class WorkshopTest : public PlayTest {
protected:
    explicit WorkshopTest(Driver::Options options = {}) : PlayTest(std::move(options)) {}

    // Ends in a slash, so that a path below the console can be appended as it is.
    static inline const std::string CONSOLE = "/CanvasVDU/border/Panel/";

    void begin(int credits, int wave = 2) {
        driver.startCampaign(wave, credits);
        awaitConsole();
    }

    void saveAndLoad() {
        SaveLinks::saveGame(UniqueSaveManager::slotSaveName(1));
        // The statics are reset before the slot is chosen, so that the reset cannot undo the
        // choice.
        Scene::find<SceneSelectorScript>("/SceneSelector")->resetStatics();
        SurvivalStartGameParameters::setTypeSaveGameSlot(1);
        driver.load(SCENE_GAME);
        awaitConsole();
    }

    void awaitConsole() {
        // Waits a second at a time and stops as soon as the button can be tapped. After 40 waits
        // it returns without a word, and what follows has to show that the console never came up.
        for (int seconds = 0; seconds < 40 && !driver.canTap("Start wave"); ++seconds) {
            driver.wait(1);
            closeNotices();
        }
    }

    // Tips and advice come up by themselves, over whatever is being worked on.
    void closeNotices() {
        const auto isNotice = [](const Driver::SeenControl& control) {
            return control.label == "Close" &&
                   (control.path.starts_with("/CanvasTips") || control.path.starts_with(CONSOLE + "adviceWindow"));
        };
        // std::exchange hands back the old value and leaves false, so another pass follows only if
        // this one closed something. Two notices take three passes: two that close and one that
        // finds none. The controls are listed anew each time, as a tap changes them.
        for (bool hasClosed = true; std::exchange(hasClosed, false);) {
            const auto controls = driver.controls();
            if (const auto notice = std::ranges::find_if(controls, isNotice); notice != controls.end()) {
                driver.tap(notice->path);
                hasClosed = true;
            }
        }
    }

    void tap(std::string_view labelOrPath) {
        closeNotices();
        driver.tap(labelOrPath);
    }

    // A point on the ground, by its bearing and distance from the bunker.
    [[nodiscard]] static Vec3 site(float bearing, float range) {
        // Bearing 0 lies along WORLD_FORWARD. The turn is about the vertical, and the ground
        // height is looked up last, for the point reached.
        return Terrain::onGround(Map::BUNKER + rotationAbout(WORLD_UP, bearing) * WORLD_FORWARD * range);
    }

    // Nothing more comes out of the nests, queens included.
    static void silenceNests() {
        // Only roots with a nest script are searched, so generators elsewhere keep their cap.
        for (const Ref<SceneObject>& root : Scene::roots())
            if (root->get<AlienNestScript>())
                for (const Ref<GeneratorScript>& generator : root->getAllInChildren<GeneratorScript>())
                    generator->generationCap = 0;
        // Queens wait in a pool of their own, which the generators' caps do not empty.
        AlienQueenPool::stackAlienQueens.clear();
    }

    // It heads for the base straight, past whatever stands in the way. An alien that starts near the base is taken for
    // a stray and removed.
    static Ref<AlienScriptNew> letLoose(Vec3 point, int health = 30) {
        // The pool must still have an alien. If it is empty the test is marked as failed and the
        // caller gets a null reference, which it should check before use.
        const Ref<SceneObject> body = AlienPool::take();
        EXPECT_TRUE(body) << "the pool is empty";
        if (!body)
            return nullptr;
        XenomorphDefinition record;
        record.positionX = point.x;
        record.positionZ = point.z;
        record.health = health;
        record.avoidsObstacles = false;
        const Ref<AlienScriptNew> alien = AlienScriptCache::retrieve(body);
        alien->launch(record, nullptr, point);
        RegisteredXenos::registerXeno(body);
        return alien;
    }

    // They stay where they are.
    static void pin(const std::vector<Ref<AlienScriptNew>>& aliens) {
        // Acceleration is cleared along with the three speeds, so that no speed is built up again
        // from zero.
        for (const Ref<AlienScriptNew>& alien : aliens)
            alien->maxSpeed = alien->walkingSpeed = alien->speed = alien->acceleration = 0;
    }

    void flyOver(Vec3 point) {
        DroneScript::isReturningToHomeHoveringPosition = false;
        // The camera hangs 90 above the point and 30 to the side along z, looking at it. The frame
        // that follows runs with the camera already there, before anything is tapped or pressed.
        SceneLinks::getMainCamera()->object().setPosition(point + Vec3(0, 90, 30)).lookAt(point);
        driver.runFrame();
    }

    // The kind must be the template name of an item in SHOP_ITEMS, spelt exactly, because the
    // search result is dereferenced as it stands.
    [[nodiscard]] static const ShopItem& itemFor(std::string_view kind) {
        return *std::ranges::find(SHOP_ITEMS, kind, &ShopItem::templateName);
    }

    void openPageOf(const ShopItem& item) {
        tap("Equip");
        // Tabs are told apart by address; whatever is neither structures nor defences is looked
        // for under "Miscellaneous".
        tap(item.tab == &STRUCTURES_TAB ? "Structures" : item.tab == &DEFENCES_TAB ? "Defences" : "Miscellaneous");
        // Page 2 of a tab, for instance, is the control "tile2" under that tab's panel.
        tap(fmt::format("{}{}/tiles/tile{}", CONSOLE, item.tab->panelName, item.page));
    }

    // Returns with the placement still open, so a test can look at the object or move on before
    // confirming.
    Ref<SceneObject> beginPlacing(std::string_view kind, Vec3 point) {
        flyOver(point);
        openPageOf(itemFor(kind));
        tap("Buy");
        driver.wait(0.2f);
        return SceneLinks::menuOptionsControllerScript->objectPlaced;
    }

    // The end of placement mode is taken as the sign of payment, with a limit of 5 seconds.
    void awaitPayment() {
        driver.until([] { return !RunState::isObjectPlacementMode; }, 5, "the payment");
    }

    void closeShop() { tap(CONSOLE + "optionsInventory/Close"); }

    Ref<SceneObject> buy(std::string_view kind, Vec3 point) {
        // The reference is taken while placement is still going on, because the controller's
        // objectPlaced speaks of the current placement.
        const Ref<SceneObject> placed = beginPlacing(kind, point);
        tap("Confirm");
        awaitPayment();
        closeShop();
        return placed;
    }

    void select(const SceneObject& unit) {
        flyOver(unit.position());
        // The press below goes straight to the driver, not through tap, so notices have to be
        // closed here.
        closeNotices();
        driver.pressWorld(unit.position(), Driver::HOLD_SECONDS);
    }

    void openServices(const SceneObject& placed) {
        select(placed);
        tap("Service");
        driver.wait(0.1f);
    }

    // The number at the start of a button's "price".
    [[nodiscard]] static int priceOn(const std::string& button) {
        // std::stoi stops at the first character that is not part of the number, so "250 credits"
        // gives 250. Text that does not begin with a number throws.
        return std::stoi(Scene::find<Text>(button + "/price")->text());
    }

    // The button must change the balance by just what it says.
    void pay(const std::string& button) {
        // Worked out before the tap changes the balance: with 1000 credits and a price of 250, 750
        // must be left. The check that follows turns down a price of zero or less, which would let
        // a button that does nothing pass.
        const int expected = CreditsAndTallies::creditBalance - priceOn(button);
        EXPECT_LT(expected, CreditsAndTallies::creditBalance) << button;
        tap(button);
        EXPECT_EQ(CreditsAndTallies::creditBalance, expected) << button;
    }

    // Counts scene roots whose whole name matches; children with that name are left out.
    [[nodiscard]] static std::size_t countOf(std::string_view name) {
        return std::size_t(std::ranges::count(Scene::roots(), name, [](auto root) { return root->name().text(); }));
    }
};

} // namespace lw
