#pragma once

namespace lw {

// Credits and the wave's tallies. The controller inherits them. The balance is written by the credit operations
// (credits.cpp), which write the game-state record too; by the wave's rewards (wave_end.cpp); by the start values of
// a new mission, of each run type and of a chosen first wave (start_up.cpp, wave_table.cpp); by the reset and a load
// of the game-state record; and by the menu's redraw (`MenuOptionsControllerScript::redisplayCreditAmount`), which
// lifts a balance below 0 to 0.
struct CreditsAndTallies {
    static constexpr int START_CREDIT_BALANCE = 800;
    static constexpr int START_MAX_NUMBER_OF_ALIENS_PERMITTED = 40;

    static inline int creditBalance = START_CREDIT_BALANCE;
    static inline int alienBountyCredits = 2;
    static inline int creditsEarnedDuringWave = 0;
    static inline int creditsSpentDuringWave = 0;
    static inline int countHostilesDispatchedDuringWave = 0;
    static inline int countNestsDestroyedInCurrentWave = 0;
    static inline int countMinersArrivedAtBase = 0;
    static inline int countMinersLostDuringWave = 0;
    static inline int countActiveAliens = 0;
    static inline int maxNumberOfAliensPermitted = START_MAX_NUMBER_OF_ALIENS_PERMITTED;

    // credits.cpp. Each writes the game-state record too. Spending never refuses: the caller checks the balance.
    static void spendCredit(int spendAmount);
    static void addCredit(int addAmount, bool fromResale = false);
    static void depositBounty(int bountyAmount);
    static void incrementCountHostilesDispatchedDuringWave();
    static void incrementCountMinersArrivedBackAtBase();
    static void decrementCountActiveAliens();

    // The bounty per alien outlives the reset.
    static void reset() {
        creditBalance = START_CREDIT_BALANCE;
        creditsEarnedDuringWave = creditsSpentDuringWave = 0;
        countHostilesDispatchedDuringWave = countNestsDestroyedInCurrentWave = 0;
        countMinersArrivedAtBase = countMinersLostDuringWave = 0;
        countActiveAliens = 0;
        maxNumberOfAliensPermitted = START_MAX_NUMBER_OF_ALIENS_PERMITTED;
    }
};

} // namespace lw
