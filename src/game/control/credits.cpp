#include "game/control/game_settings_script.h"
#include "game/control/game_state_fields.h"
#include "game/interface/advice_windows.h"
#include "game/interface/console_panels.h"
#include "game/interface/menu_options_controller_script.h"
#include "game/saves/game_state_definition.h"

namespace lw {
namespace {

void recordAndShowCredits() {
    syncGameState(Game::creditBalance, Game::creditsEarnedDuringWave, Game::creditsSpentDuringWave);
    Game::menuOptionsControllerScript->redisplayCreditAmount();
}

} // namespace

void CreditsAndTallies::spendCredit(int spendAmount) {
    creditBalance = std::max(creditBalance - spendAmount, 0);
    creditsSpentDuringWave += spendAmount;
    if (creditBalance == 0)
        AdviceWindows::displayAdviceWindowOutOfCredits();
    recordAndShowCredits();
}

void CreditsAndTallies::addCredit(int addAmount, bool fromResale) {
    creditBalance += addAmount;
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
    if (Game::waveNumberOfMinersToRescue > 0) {
        ++countMinersArrivedAtBase;
        ++Game::gameStateScript->totalNumberOfMiners;
    }
    ConsolePanels::displayCountMinersText();
}

void CreditsAndTallies::decrementCountActiveAliens() {
    writeThroughGameState(countActiveAliens, countActiveAliens - 1);
}

} // namespace lw
