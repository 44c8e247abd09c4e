/*
 * Checks what marine 1's tracker shows in combat: arrows towards a supply pod and towards the
 * trapped miners, and pings on a pod and an alien. beginCombat must come first, because it starts
 * the wave and equips the tracker that sweep() looks into. The marine is then walked to set
 * distances from a target, and the arrows, pings and credits are read from the live objects.
 */
#include "engine/audio/audio_source.h"
#include "game/control/credits_and_tallies.h"
#include "game/control/run_state.h"
#include "game/control/scene_links.h"
#include "game/marines/marine_script_new.h"
#include "game/marines/squad_state.h"
#include "game/support/drone_state.h"
#include "game/support/scanner_script.h"
#include "game/support/supply_pod_script.h"
#include "support/workshop_test.h"

namespace lw {
namespace {

// Marine 1 holds his tracker out, in a wave whose nests are kept quiet.
class ScannerPlay : public WorkshopTest {
protected:
    void beginCombat(int wave) {
        begin(2000, wave);
        tap("Start wave");
        driver.until([] { return RunState::gamePhase == RunState::GAME_PHASE_COMBAT; }, 30, "the combat phase");
        silenceNests();
        marine().health = 10000;
        tap("Marines");
        tap("Overview");
        // The full path picks marine 1's own button, as the label alone would not say whose
        // tracker is meant.
        tap(CONSOLE + "allMarineProfiles/marine1/weapons/trackerAvailable");
        tap("Close");
        ASSERT_TRUE(marine().isScannerActivated());
    }

    [[nodiscard]] static bool isControllerSaying(std::string_view clip) {
        return std::ranges::any_of(SceneLinks::audioSourceStatic->voices(),
                                   [&](const AudioSource::Voice& voice) { return voice.clip.name() == clip; });
    }

    // Arrival means within 6 units on the flat, so a walk to a point 4 units from the pod may end
    // up to 10 from it.
    void walkTo(Vec3 point) {
        marine().setTarget(point);
        driver.until([&] { return flatDistance(marine().position(), point) < 6; }, 300, "the marine to get there");
    }

    // Seen from the marine, the arrow lies towards the point.
    [[nodiscard]] bool pointsTowards(const SceneObject& arrow, Vec3 point) const {
        // Both directions are flattened and normalised, so the dot product is the cosine of the
        // angle between them: 1 is dead on, and 0.95 allows about 18 degrees. A hidden arrow never
        // counts as pointing.
        return arrow.isActive() && dot(normalized(withY(arrow.position() - marine().position(), 0)),
                                       normalized(withY(point - marine().position(), 0))) > 0.95f;
    }

    [[nodiscard]] ScannerSweepScript& sweep() const {
        return *marine().scannerObject->getInChildren<ScannerSweepScript>();
    }

    [[nodiscard]] static MarineScriptNew& marine() { return *SquadState::marineScripts[0]; }
};

TEST_F(ScannerPlay, TheTrackerPointsToAPodAndPingsItAndThePodPaysOnce) {
    beginCombat(5);
    driver.until([] { return !SupplyPodScript::activeSupplyPods.empty(); }, 300, "the pod to land");
    const Ref<SceneObject> pod = SupplyPodScript::activeSupplyPods.front();
    SupplyPodScript& supplies = *pod->get<SupplyPodScript>();
    driver.until([&] { return supplies.isSupplyPodRecoverable; }, 60, "the pod to be recoverable");
    driver.wait(1);
    EXPECT_NEAR(pod->position().y, Terrain::groundHeight(pod->position()), 1e-3f) << "on its landing place's pad";
    EXPECT_TRUE(pointsTowards(*sweep().supplyPodDirectionIndicator, pod->position()));

    // 50 units from the pod, on the marine's side of it: near enough for a ping, and not yet near
    // enough to secure it.
    walkTo(Terrain::onGround(moveTowards(pod->position(), marine().position(), 50)));
    driver.until([&] { return supplies.isBeingPinged; }, 10, "a ping on the pod");
    // Once the pod is pinged, the arrow to it is hidden.
    EXPECT_FALSE(sweep().supplyPodDirectionIndicator->isActive());

    const int before = CreditsAndTallies::creditBalance;
    walkTo(Terrain::onGround(moveTowards(pod->position(), marine().position(), 4)));
    driver.untilText("SUPPLY POD SECURED", 10);
    EXPECT_EQ(CreditsAndTallies::creditBalance, before + supplies.rewardAmount);
    EXPECT_GT(supplies.rewardAmount, 0);
    // The negative step puts the point 40 units beyond the pod as seen from the marine. He leaves
    // and comes back, and the balance must not rise a second time.
    walkTo(Terrain::onGround(moveTowards(pod->position(), marine().position(), -40)));
    walkTo(Terrain::onGround(moveTowards(pod->position(), marine().position(), 4)));
    driver.wait(12);
    EXPECT_EQ(CreditsAndTallies::creditBalance, before + supplies.rewardAmount);
}

TEST_F(ScannerPlay, TheTrackerPointsToTheTrappedMinersAndPingsAliens) {
    beginCombat(6);
    // Checked before anything else, while the controller's message is still playing.
    EXPECT_TRUE(isControllerSaying("marineSignals"));
    const Vec3 mine = DroneState::activeTrappedMiners->position();
    driver.wait(1);
    EXPECT_TRUE(pointsTowards(*sweep().trappedMinersDirectionIndicator, mine));

    // Out where an alien can be let loose.
    walkTo(site(90, 140));
    // 30 units further out than where the marine stands, along one axis.
    const Vec3 ahead = site(90, 170);
    const Ref<AlienScriptNew> alien = letLoose(ahead);
    ASSERT_TRUE(alien);
    pin({alien});
    driver.until([&] { return alien->isBeingPinged; }, 20, "a ping on the alien");
}

} // namespace
} // namespace lw
