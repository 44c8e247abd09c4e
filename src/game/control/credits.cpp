/*
 * Changes the credit balance and the wave's tallies. Spending and earning both end in one helper,
 * which copies the three credit figures to the game-state record and then has the menu show the
 * new amount. A bounty counts as ordinary income. The tallies of hostiles, miners and aliens do
 * not pass through that helper.
 */
#include "game/control/credits_and_tallies.h"
#include "game/control/game_state_fields.h"
#include "game/control/save_links.h"
#include "game/control/scene_links.h"
#include "game/control/wave_parameters.h"
#include "game/interface/advice_windows.h"
#include "game/interface/console_panels.h"
#include "game/interface/menu_options_controller_script.h"
#include "game/saves/game_state_definition.h"

namespace lw {
namespace {

void recordAndShowCredits() {
    syncGameState(CreditsAndTallies::creditBalance, CreditsAndTallies::creditsEarnedDuringWave,
                  CreditsAndTallies::creditsSpentDuringWave);
    SceneLinks::menuOptionsControllerScript->redisplayCreditAmount();
}

} // namespace

void CreditsAndTallies::spendCredit(int spendAmount) {
    // The balance stops at 0 but the tally takes the full amount: spending 50 out of 30 leaves 0
    // and adds 50 to the wave's spending.
    creditBalance = std::max(creditBalance - spendAmount, 0);
    creditsSpentDuringWave += spendAmount;
    if (creditBalance == 0)
        AdviceWindows::displayAdviceWindowOutOfCredits();
    recordAndShowCredits();
}

void CreditsAndTallies::addCredit(int addAmount, bool fromResale) {
    creditBalance += addAmount;
    // Money from a resale raises the balance without counting as earned in the wave.
    if (!fromResale)
        creditsEarnedDuringWave += addAmount;
    recordAndShowCredits();
}

void CreditsAndTallies::depositBounty(int bountyAmount) {
    addCredit(bountyAmount);
}

void CreditsAndTallies::incrementCountHostilesDispatchedDuringWave() {
    ++countHostilesDispatchedDuringWave;
}

void CreditsAndTallies::incrementCountMinersArrivedBackAtBase() {
    // In a wave without miners to rescue an arrival is not counted, though the display is still
    // refreshed.
    if (WaveParameters::waveNumberOfMinersToRescue > 0) {
        ++countMinersArrivedAtBase;
        ++SaveLinks::gameStateScript->totalNumberOfMiners;
    }
    ConsolePanels::displayCountMinersText();
}

void CreditsAndTallies::decrementCountActiveAliens() {
    writeThroughGameState(countActiveAliens, countActiveAliens - 1);
}

} // namespace lw
