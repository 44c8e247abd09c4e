/*
 * Plays campaign waves through the driver and checks the aliens' side of them: the walk from nest
 * to door, the breach and retry, a nest's defence and bounty, the marine's question about
 * attacking it, and the pools over a long wave. Tests start with `startCombat`, which skips the
 * build phase, and then either send the squad away or bring marine 1 up to a nest. The driver
 * passes game time and taps buttons as a player would, while the tests read and adjust the game's
 * shared state directly.
 */
#include "content/map.h"
#include "content/models/ground.h"
#include "content/tuning/aliens.h"
#include "game/aliens/alien_lookups.h"
#include "game/aliens/alien_pool.h"
#include "game/aliens/generator_script.h"
#include "game/base/obstacle_script.h"
#include "game/control/credits_and_tallies.h"
#include "game/control/run_state.h"
#include "game/control/scene_links.h"
#include "game/control/wave_end_links.h"
#include "game/control/wave_parameters.h"
#include "game/frontend/scene_selector_script.h"
#include "game/marines/marine_script_new.h"
#include "game/marines/squad_state.h"
#include "support/play_test.h"

#include <fmt/format.h>

#include <optional>

namespace lw {
namespace {

class AliensPlayTest : public PlayTest {
protected:
    void startCombat(int wave) {
        driver.startCampaign(wave);
        RunState::buildPhaseCompleteButtonClicked();
    }

    // Far from every nest and from the way to the base.
    static void sendSquadAway() {
        // Hidden as well as moved, so that the squad takes no part in the wave.
        for (const Ref<MarineScriptNew>& marine : SquadState::marineScripts)
            marine->object().setPosition(onGround({1300, 0, 1600})).hide();
    }

    template <class T>
    static std::vector<Ref<T>> active(std::string_view tag) {
        std::vector<Ref<T>> found;
        for (const Ref<SceneObject>& object : Scene::findAllTagged(tag))
            if (const Ref<T> component = object->get<T>())
                found.push_back(component);
        return found;
    }
    static auto nests() { return active<AlienNestScript>("AlienNest"); }
    static auto aliens() { return active<AlienScriptNew>("Alien"); }

    // Leaves marine 1 within sight of the nest, with nothing coming out of it.
    Ref<AlienNestScript> approachQuietNest() {
        startCombat(1);
        const Ref<AlienNestScript> nest = nests().at(0);
        // Set before the marine is brought near, so that no alien disturbs the wait for the
        // question.
        nest->alienGenerator->get<GeneratorScript>()->generationCap = 0;
        // 45 from the nest, on the side that faces the bunker.
        const Vec3 place = onGround(moveTowards(nest->position(), Map::BUNKER, 45));
        SquadState::marineScripts[0]->object().setPosition(place);
        // The question is open when this method returns, and callers take their times from that
        // moment.
        driver.until([&] { return driver.canTap("Grant"); }, 40);
        return nest;
    }
};

class EveryNestPlayTest : public AliensPlayTest, public testing::WithParamInterface<int> {};

TEST_P(EveryNestPlayTest, LeftAloneItsAliensCrossTheMapAndBreachTheDoorWithoutLoitering) {
    startCombat(1);
    sendSquadAway();
    // Sets each nest one way or the other, whatever the wave chose: the one under test on and the
    // rest off.
    for (const Ref<SceneObject>& root : Scene::roots())
        if (const Ref<AlienNestScript> nest = root->get<AlienNestScript>())
            root->setActive(nest->nestNumber == GetParam());

    const auto isAtPerimeter = [](const auto& alien) { return flatDistance(alien->position(), Map::BUNKER) < 75; };
    const auto isIdle = [](const auto& alien) { return alien->state == AlienScriptNew::STATE_IDLE; };
    driver.wait(45);
    // Nobody is there after 45 seconds and somebody is after 75, which bounds the pace of the walk
    // from both sides.
    EXPECT_TRUE(std::ranges::none_of(aliens(), isAtPerimeter));
    driver.wait(30);
    EXPECT_TRUE(std::ranges::any_of(aliens(), isAtPerimeter));

    // The wave's own clock would send them home first.
    WaveParameters::waveDurationSeconds = 1000;
    std::map<EntityId, int> secondsIdle;
    for (int second = 0; second < 500 && !RunState::isBlastDoorBreached; ++second) {
        driver.wait(1);
        // Counts seconds idle in a row for each alien: a second spent in another state puts its
        // count back to 0, and ten in a row fail the test.
        for (const Ref<AlienScriptNew>& alien : aliens())
            ASSERT_LT(secondsIdle[alien.id()] = isIdle(alien) ? secondsIdle[alien.id()] + 1 : 0, 10);
    }
    EXPECT_TRUE(RunState::isBlastDoorBreached);
}

// The end of the range is left out: nests 1 to 8.
INSTANTIATE_TEST_SUITE_P(Nests, EveryNestPlayTest, testing::Range(1, 9));

TEST_F(AliensPlayTest, ABreachFailsTheWaveAndTheRetryBeginsItAgain) {
    startCombat(4);
    sendSquadAway();
    driver.untilText("Base blast doors were breached.", 400);
    driver.tap("Retry wave");
    // A retry goes back through the initialising scene, so the wave is built again rather than
    // resumed.
    driver.untilScene(SCENE_INITIALISING_SCREEN, 2);
    driver.untilText("Wave # [4]", 20);
    // Looked up after the reload, since a door taken before it would belong to the scene that was
    // left.
    const ObstacleScript& door = *SceneLinks::baseEntrance->get<ObstacleScript>();
    EXPECT_EQ(door.health, door.maxHealth);
    EXPECT_TRUE(aliens().empty());
}

TEST_F(AliensPlayTest, ANestUnderFireSendsGuardsAndItsDeathPaysOnceAndEndsTheWave) {
    const Ref<AlienNestScript> nest = approachQuietNest();
    // A campaign's nests are as the template and the level set-up make them, and untouched until the answer.
    EXPECT_EQ(nest->maxHealth, Tuning::NEST_HEALTH);
    // Nest 1 pays 1000 and each further number 200 more: nest 3 pays 1400.
    EXPECT_EQ(nest->bountyValueCredits, 1000 + 200 * (nest->nestNumber - 1));
    driver.wait(5);
    // Five seconds with the question open must not cost the nest any health.
    EXPECT_EQ(nest->health, nest->maxHealth);
    // Enough to outlast the guards that the attack brings out.
    SquadState::marineScripts[0]->health = 10000;
    driver.tap("Grant");
    // Guards come although the generator's cap is 0.
    driver.until([] { return std::ranges::any_of(aliens(), [](const auto& alien) { return alien->isNestGuard; }); },
                 30);
    EXPECT_LT(nest->health, nest->maxHealth);

    const int bounty = nest->bountyValueCredits, before = CreditsAndTallies::creditBalance;
    // The first blow kills the nest and pays the bounty; the second lands on a dead nest and must
    // pay nothing.
    nest->health = 1;
    nest->inflictDamage(5);
    nest->inflictDamage(5);
    EXPECT_EQ(CreditsAndTallies::creditBalance, before + bounty);

    // The window's rewards go to the balance alone.
    const int balance = CreditsAndTallies::creditBalance, earned = CreditsAndTallies::creditsEarnedDuringWave;
    driver.untilText("All nests destroyed!", 40);
    // Credits earned while waiting for the window raise the balance and the wave's earnings alike.
    // With that rise allowed for, the reward and the bonus are all that is left.
    EXPECT_EQ(CreditsAndTallies::creditBalance, balance + (CreditsAndTallies::creditsEarnedDuringWave - earned) +
                                                    WaveParameters::waveCompletionReward +
                                                    WaveParameters::waveEarlyCompletionBonus);
    EXPECT_EQ(WaveEndLinks::waveCompleteEarlyCompletionField->isActive(), WaveParameters::waveEarlyCompletionBonus > 0);
}

TEST_F(AliensPlayTest, AQuestionAboutANestThatHasGoneClosesUnansweredAndReleasesTheRadio) {
    // Destroys the nest while the question about it is still open.
    approachQuietNest()->inflictDamage(5000);
    driver.wait(1);
    EXPECT_FALSE(driver.sees("Grant"));
    driver.untilText("NEST DESTROYED", 15);
    // A flag left set would keep the marine waiting for an answer that can no longer come.
    EXPECT_FALSE(SquadState::marineScripts[0]->alienNestCombatWaitingForPermission);
    EXPECT_NE(SquadState::marineScripts[0]->state, MarineScriptNew::STATE_ALIEN_NEST_COMBAT);
}

struct LateAnswer {
    const char* button;
    float after;
};

// GoogleTest finds this by the type's namespace and uses it to name the parameter in its messages.
void PrintTo(const LateAnswer& answer, std::ostream* out) {
    *out << answer.button << " after " << answer.after << " s";
}

// The question opens with marine 1 standing near a quiet nest, and is answered that many seconds later.
class NestAnswerPlayTest : public AliensPlayTest, public testing::WithParamInterface<LateAnswer> {
protected:
    // Seconds from `opened` to marine 1's next question, or none before `until` seconds.
    std::optional<float> nextQuestion(float opened, float until) {
        const MarineScriptNew& asker = *SquadState::marineScripts[0];
        // The name is checked too, since another marine may be the one asking.
        const auto asks = [&] { return driver.canTap("Grant") && driver.sees(asker.surname + ":"); };
        while (!asks() && Time::now() < opened + until)
            driver.wait(0.25f);
        // Looks once more, so a question that opens in the last step still counts. The steps make
        // the time up to a quarter of a second late.
        return asks() ? std::optional(Time::now() - opened) : std::nullopt;
    }
};

TEST_P(NestAnswerPlayTest, TheAnswerStandsHoweverLongThePlayerTookToGiveIt) {
    const Ref<AlienNestScript> nest = approachQuietNest();
    const float opened = Time::now();
    MarineScriptNew& asker = *SquadState::marineScripts[0];
    // The guards that a grant brings out do not end the watch.
    asker.health = 10000;
    const auto [button, after] = GetParam();
    driver.wait(after);
    driver.tap(button);
    // A view, so that the comparisons below go by the text and not by the pointer.
    const std::string_view answer = button;

    if (answer == "Grant") {
        // Read after the tap, so the loss a second later comes from the granted attack.
        const int health = nest->health;
        driver.wait(1);
        EXPECT_EQ(asker.state, MarineScriptNew::STATE_ALIEN_NEST_COMBAT);
        EXPECT_LT(nest->health, health);
        // It is busy with the nest, and has nothing to ask.
        const std::optional<float> again = nextQuestion(opened, after + 5);
        // The message is built only on failure, when there is a value to read.
        EXPECT_FALSE(again) << "asked again " << *again << " s after the first question";
    } else if (answer == "Delay") {
        const std::optional<float> again = nextQuestion(opened, 45);
        ASSERT_TRUE(again) << "it never asked again";
        // Both bounds run from the opening of the first question, not from the answer: a delay
        // given after 20 seconds still has to bring the next question between 30 and about 45.
        EXPECT_GE(*again, 30);
    } else {
        const std::optional<float> again = nextQuestion(opened, 60);
        EXPECT_FALSE(again) << "asked again " << *again << " s after the first question";
        // Nest numbers start at 1 and the array at 0, so nest 1 has element 0.
        EXPECT_FALSE(asker.hasPermissionToAttackNest.at(std::size_t(nest->nestNumber - 1)));
    }
}

INSTANTIATE_TEST_SUITE_P(Answers, NestAnswerPlayTest,
                         testing::Values(LateAnswer{"Delay", 0.5f}, LateAnswer{"Delay", 6}, LateAnswer{"Delay", 20},
                                         LateAnswer{"Deny", 0.5f}, LateAnswer{"Deny", 6}, LateAnswer{"Deny", 20},
                                         LateAnswer{"Grant", 6}),
                         [](const testing::TestParamInfo<LateAnswer>& answer) {
                             // Test names may hold only letters, digits and underscores, so 0.5
                             // seconds is written as 500 ms, without a point.
                             return fmt::format("{}After{}ms", answer.param.button, int(answer.param.after * 1000));
                         });

TEST_F(AliensPlayTest, OverALongWaveThePoolsLoseNothingEachKillPaysOnceAndTheRestRetreat) {
    startCombat(12);
    sendSquadAway();
    const int before = CreditsAndTallies::creditBalance;
    int kills = 0, queens = 0, armoured = 0;
    for (int round = 0; round < 24; ++round) {
        driver.wait(10);
        // Aliens on the map and in the two pools always add up to 27. One that is lost, or put
        // back twice, changes the sum.
        EXPECT_EQ(aliens().size() + AlienPool::stackAliens.size() + AlienQueenPool::stackAlienQueens.size(), 21u + 6u);
        for (const Ref<AlienScriptNew>& alien : aliens()) {
            // Counted before the blows, and only if still alive, so a body that lies there for
            // more than one round is one kill.
            kills += !alien->isDead;
            queens += !alien->isDead && alien->isQueen;
            armoured += alien->armour->isActive();
            // More blows than a kill may pay for: any payment for hitting a dead alien would show
            // in the balance below.
            for (int blow = 0; blow < 3; ++blow)
                alien->inflictDamage(1000);
        }
    }
    EXPECT_GT(kills, 100);
    EXPECT_EQ(queens, 6);
    EXPECT_GT(armoured, 10);
    // Every kill pays 4, queens and armoured aliens included: 100 kills would bring 400.
    EXPECT_EQ(CreditsAndTallies::creditBalance, before + 4 * kills);

    // Time for new aliens to come out after the last round of blows, so that there are some to
    // retreat.
    driver.wait(15);
    RunState::waveComingToAnEnd();
    driver.wait(0.2f);
    for (const Ref<AlienScriptNew>& alien : aliens())
        EXPECT_TRUE(alien->isDead || alien->state == AlienScriptNew::STATE_RETREAT_BACK_TO_NEST);
}

} // namespace
} // namespace lw
