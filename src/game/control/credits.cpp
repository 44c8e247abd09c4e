#include "game/control/game_settings_script.h"
#include "game/control/game_state_fields.h"
#include "game/interface/menu_options_controller_script.h"
#include "game/saves/game_state_definition.h"

namespace lw {
namespace {

void recordAndShowCredits() {
    syncGameState(Game::creditBalance, Game::creditsEarnedDuringWave, Game::creditsSpentDuringWave);
    Game::menuOptionsControllerScript->redisplayCreditAmount();
}

} // namespace

void GameSettingsScript::spendCredit(int spendAmount) {
    creditBalance = std::max(creditBalance - spendAmount, 0);
    creditsSpentDuringWave += spendAmount;
    if (creditBalance == 0)
        INSTANCE->displayAdviceWindowOutOfCredits();
    recordAndShowCredits();
}

void GameSettingsScript::addCredit(int addAmount, bool fromResale) {
    creditBalance += addAmount;
    if (!fromResale)
        creditsEarnedDuringWave += addAmount;
    recordAndShowCredits();
}

void GameSettingsScript::depositBounty(int bountyAmount) {
    addCredit(bountyAmount);
}

void GameSettingsScript::incrementCountHostilesDispatchedDuringWave() {
    ++countHostilesDispatchedDuringWave;
}

void GameSettingsScript::incrementCountMinersArrivedBackAtBase() {
    if (waveNumberOfMinersToRescue > 0) {
        ++countMinersArrivedAtBase;
        ++gameStateScript->totalNumberOfMiners;
    }
    displayCountMinersText();
}

void GameSettingsScript::decrementCountActiveAliens() {
    writeThroughGameState(countActiveAliens, countActiveAliens - 1);
}

} // namespace lw
