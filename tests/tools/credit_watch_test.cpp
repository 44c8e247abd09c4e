#include "game/control/credits_and_tallies.h"
#include "monkey/credit_watch.h"
#include "support/play_test.h"

namespace lw {
namespace {

class CreditWatchPlay : public PlayTest {
protected:
    CreditWatchPlay() : PlayTest({.firstScene = {}}) {}
};

TEST_F(CreditWatchPlay, CreditsMayRiseOnlyByWhatWasEarned) {
    driver.startCampaign();
    CreditWatch watch;
    EXPECT_FALSE(watch.look());
    CreditsAndTallies::addCredit(50);
    CreditsAndTallies::spendCredit(500);
    EXPECT_FALSE(watch.look());

    CreditsAndTallies::creditBalance += 10;
    EXPECT_TRUE(watch.look());
    EXPECT_FALSE(watch.look());

    // A resale must be paid for by a structure that stood at the last look.
    CreditsAndTallies::addCredit(10, true);
    EXPECT_TRUE(watch.look());
}

TEST_F(CreditWatchPlay, ANewSceneSetsTheBalanceAfresh) {
    driver.startCampaign();
    CreditWatch watch;
    EXPECT_FALSE(watch.look());
    driver.startCampaign(1, 99999);
    EXPECT_FALSE(watch.look());
}

} // namespace
} // namespace lw
