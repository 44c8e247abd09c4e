#include "engine/audio/audio_source.h"
#include "engine/device/input.h"
#include "engine/ui/ui_rect.h"
#include "game/base/handle_object_selection.h"
#include "game/control/button_click_sound.h"
#include "game/control/credits_and_tallies.h"
#include "game/control/run_state.h"
#include "game/control/scene_links.h"
#include "game/interface/selection_state.h"
#include "game/marines/marine_script_new.h"
#include "game/marines/squad_state.h"
#include "game/marines/voice_lines.h"
#include "game/support/vehicle_script.h"
#include "support/workshop_test.h"

#include <set>
#include <utility>

namespace lw {
namespace {

using Marine = MarineScriptNew;

class OrdersPlay : public WorkshopTest {
protected:
    static Marine& marine(int n) { return *SquadState::marineScripts.at(std::size_t(n - 1)); }

    void tapGround(Vec3 point) {
        driver.wait(0.6f);
        flyOver(point);
        closeNotices();
        driver.pressWorld(point, Driver::TAP_SECONDS);
    }

    [[nodiscard]] static bool isHeadingFor(const Marine& soldier, Vec3 point) {
        return flatDistance(soldier.ultimateTargetPosition, point) < 0.5f;
    }
};

TEST_F(OrdersPlay, ATapOnTheGroundOrdersTheSelectedMarineOrTruckAtOnce) {
    begin(2000, 1);
    Marine& okafor = marine(1);
    select(okafor.object());
    const Vec3 goal = site(300, 40);
    tapGround(goal);
    EXPECT_TRUE(isHeadingFor(okafor, goal));

    VehicleScript& truck = *SceneLinks::mainTruckVehicleScript;
    select(truck.object());
    ASSERT_EQ(SelectionState::currentlySelectedVehicleScript.get(), &truck);
    const Vec3 parking = site(200, 40);
    tapGround(parking);
    EXPECT_LT(flatDistance(truck.ultimateTargetPosition, parking), 0.5f);
}

// A finger held on the ground never stays quite still. The hold orders the selected marine or truck there once, as it
// becomes a hold, and that order is heard once: the unit is not sent after the finger frame after frame. The finger
// stays down for longer than the ten seconds in which a spoken line is not said again, and every click is heard, so
// that a repeated order or acknowledgement would be.
TEST_F(OrdersPlay, AHoldOnTheGroundOrdersTheSelectedMarineOrTruckOnce) {
    begin(2000, 1);
    Marine& okafor = marine(1);
    VehicleScript& truck = *SceneLinks::mainTruckVehicleScript;
    ButtonClickSound& clickSound = *SceneLinks::handleObjectSelectionSt->buttonClickSound;
    clickSound.minTimeBetweenClicks = 0;
    const Ref<AudioSource> spoken[] = {Affirmative::lineObject->get<AudioSource>(),
                                       YesSir::lineObject->get<AudioSource>()};

    struct Hold {
        const char* unit;
        Ref<SceneObject> selected;
        Vec3* goal;
        // Far enough from the unit that it is not under the finger before it lifts: a hold there would select it.
        Vec3 ground;
    };
    for (const Hold& hold : {Hold{"a marine", okafor.object(), &okafor.ultimateTargetPosition, site(300, 90)},
                             Hold{"the truck", truck.object(), &truck.ultimateTargetPosition, site(60, 90)}}) {
        select(*hold.selected);
        driver.wait(0.6f);
        flyOver(hold.ground);
        closeNotices();

        // Every sound is a voice of its own, never given out twice.
        std::set<std::uint64_t> heardBefore, clicks, acknowledgements;
        const auto listen = [&](const Ref<AudioSource>& source, std::set<std::uint64_t>& heard) {
            for (const AudioSource::Voice& voice : source->voices())
                if (!heardBefore.contains(voice.id))
                    heard.insert(voice.id);
        };
        listen(clickSound.audioSource, heardBefore);
        for (const Ref<AudioSource>& line : spoken)
            listen(line, heardBefore);

        int orders = 0;
        Vec3 goal = *hold.goal;
        const auto follow = [&] {
            if (*hold.goal != std::exchange(goal, *hold.goal))
                ++orders;
            listen(clickSound.audioSource, clicks);
            for (const Ref<AudioSource>& line : spoken)
                listen(line, acknowledgements);
        };
        Vec2 finger = *driver.toScreen(hold.ground);
        Input::feedFingerDown(0, finger);
        for (float end = Time::now() + 11, step = 1; Time::now() < end; follow(), step = -step) {
            finger += Vec2(step, 0);
            Input::feedFingerMove(0, finger);
            driver.runFrame();
        }
        Input::feedFingerUp(0);
        for (const float end = Time::now() + 0.5f; Time::now() < end; follow())
            driver.runFrame();

        EXPECT_EQ(orders, 1) << hold.unit;
        EXPECT_EQ(clicks.size(), 1u) << hold.unit;
        EXPECT_LE(acknowledgements.size(), 1u) << hold.unit;
    }
}

// The selected marine leads; the formation goes where the leader is sent.
TEST_F(OrdersPlay, AFormationsLeaderTakesATapOnTheGround) {
    begin(2000, 1);
    Marine& leader = marine(1);
    select(leader.object());
    tap("Tactical");
    tap("Star");
    driver.wait(2);
    ASSERT_TRUE(leader.isInFormation);
    const Vec3 goal = site(300, 40);
    tapGround(goal);
    driver.until([&] { return flatDistance(leader.position(), goal) < 3; }, 30, "the formation's arrival");
}

TEST_F(OrdersPlay, AHoldOnASecondMarineSelectsItAndMovesNobody) {
    begin(2000, 1);
    Marine& first = marine(1);
    Marine& second = marine(2);
    select(first.object());
    const Vec3 firstGoal = first.ultimateTargetPosition, secondGoal = second.ultimateTargetPosition;
    driver.wait(0.6f);
    select(second.object());
    EXPECT_EQ(SelectionState::currentlySelectedMarineScript.get(), &second);
    driver.wait(1);
    EXPECT_EQ(first.ultimateTargetPosition, firstGoal);
    EXPECT_EQ(second.ultimateTargetPosition, secondGoal);
    EXPECT_EQ(first.state, Marine::STATE_IDLE);
}

TEST_F(OrdersPlay, AfterDeselectATapOnTheGroundMovesNobody) {
    begin(2000, 1);
    Marine& okafor = marine(1);
    select(okafor.object());
    driver.wait(0.6f);
    tap("Deselect");
    EXPECT_FALSE(SelectionState::currentlySelectedMarine);
    const Vec3 goal = site(300, 40);
    tapGround(goal);
    EXPECT_FALSE(isHeadingFor(okafor, goal));
    EXPECT_EQ(okafor.state, Marine::STATE_IDLE);
}

TEST_F(OrdersPlay, ARingFillsUnderTheFingerWhileAPressMayBecomeAHold) {
    begin(2000, 1);
    const Ref<UiRect> ring = Scene::find<UiRect>(CONSOLE + "holdRing");
    ASSERT_TRUE(ring);
    const Vec3 ground = site(300, 40);
    flyOver(ground);
    closeNotices();
    const Vec2 finger = *driver.toScreen(ground);
    Input::feedFingerDown(0, finger);
    driver.wait(0.3f);
    EXPECT_TRUE(ring->object().isActive());
    EXPECT_LT(distance(ring->screenPosition(), finger), 1);
    EXPECT_NEAR(SceneLinks::handleObjectSelectionSt->holdProgress(), 0.6f, 0.1f);
    if (const char* shot = std::getenv("HOLD_RING_SHOT"))
        driver.shot(shot);
    driver.wait(0.3f);
    EXPECT_FALSE(ring->object().isActive()) << "once the hold has landed";
    Input::feedFingerUp(0);
    driver.wait(0.1f);

    // A tap is over before it shows, and a press on a panel is none of its business.
    driver.pressWorld(ground, Driver::TAP_SECONDS);
    EXPECT_FALSE(ring->object().isActive());
    Input::feedFingerDown(0, Scene::find<UiRect>(CONSOLE + "MenuBar")->screenPosition());
    driver.wait(0.3f);
    EXPECT_FALSE(ring->object().isActive());
    Input::feedFingerUp(0);
    driver.wait(0.1f);
}

// The placement panel lies over the ground that the object is dragged across.
TEST_F(OrdersPlay, ADragFromTheGroundThatEndsOnAControlPressesNothing) {
    begin(4000);
    const Ref<SceneObject> gun = beginPlacing("sentryGun1", site(90, 60));
    tap("Map view");
    driver.wait(0.3f);
    const Vec2 confirm =
        Scene::find<UiRect>(CONSOLE + "objectPlacementControls/decision/confirm")->screenPosition() + Vec2(20, 20);
    const Vec2 from = *driver.toScreen(gun->position());
    driver.drag(from, confirm, 0.6f);

    // And with the mouse.
    Input::feedMouseMove(from);
    driver.runFrame();
    Input::feedMouseButton(true);
    for (float step = 0; step <= 1; step += 0.1f) {
        Input::feedMouseMove(from + (confirm - from) * step);
        driver.runFrame();
    }
    Input::feedMouseButton(false);
    driver.wait(1.5f);
    EXPECT_TRUE(RunState::isObjectPlacementMode);
    EXPECT_EQ(CreditsAndTallies::creditBalance, 4000);
}

// A marine changes state at most every half second, and an order that comes within it is carried out once it is over:
// the members change state as the formation forms, its leader again as it halts there at once, and all of them as it
// halts at the end of a move.
TEST_F(OrdersPlay, AnOrderJustAfterAFormationFormsOrHaltsIsCarriedOut) {
    struct Case {
        const char* when;
        bool afterAMove;
        float delay;
    };
    for (const auto& [when, afterAMove, delay] :
         {Case{"0.2 s after it forms", false, 0.2f}, Case{"0.6 s after it forms", false, 0.6f},
          Case{"1.2 s after it forms", false, 1.2f}, Case{"0.3 s after it halts at its goal", true, 0.3f}}) {
        SCOPED_TRACE(when);
        begin(5000);
        Marine& leader = marine(1);
        select(leader.object());
        const Vec3 start = leader.position();
        // Any order within half a second of a selection is refused.
        driver.wait(0.6f);
        tap("Tactical");
        tap("Line");
        ASSERT_TRUE(leader.isInFormation);
        if (afterAMove) {
            driver.wait(2);
            driver.pressWorld(Terrain::onGround(start + Vec3(-30, 0, 30)), Driver::TAP_SECONDS);
            driver.until([&] { return leader.state == Marine::STATE_IN_FORMATION_HALT; }, 60, "the halt");
        }
        driver.wait(delay);
        const Vec3 goal = Terrain::onGround(start + Vec3(30, 0, 30));
        driver.pressWorld(goal, Driver::TAP_SECONDS);
        ASSERT_TRUE(isHeadingFor(leader, goal));
        EXPECT_NO_THROW(driver.until([&] { return flatDistance(leader.position(), goal) < 1; }, 60, "the arrival"));
    }
}

} // namespace
} // namespace lw
