#pragma once

#include "engine/core/class_wide.h"

namespace lw {

// Credits and the wave's tallies. The controller inherits them. The balance is written by the credit operations
// (credits.cpp), which write the game-state record too; by the wave's rewards (wave_end.cpp); by the start values of
// a new mission, of each run type and of a chosen first wave (start_up.cpp, wave_table.cpp); by the reset and a load
// of the game-state record; and by the menu's redraw (`MenuOptionsControllerScript::redisplayCreditAmount`), which
// lifts a balance below 0 to 0.
struct CreditsAndTallies {
    // Credits per alien killed, the same in every run: no reset or start changes it.
    static constexpr int alienBountyCredits = 4;

    // The tallies that each wave's set-up gives back too. Three of them are mirrored in the game-state record.
    struct WaveTallies {
        int creditsEarnedDuringWave = 0;
        int creditsSpentDuringWave = 0;
        int countHostilesDispatchedDuringWave = 0;
        int countMinersLostDuringWave = 0;

        bool operator==(const WaveTallies&) const = default;
    };

    // What every reset gives back.
    struct Start {
        int creditBalance = 800;
        WaveTallies waveTallies;
        int countNestsDestroyedInCurrentWave = 0;
        int countMinersArrivedAtBase = 0;
        int countActiveAliens = 0;
        int maxNumberOfAliensPermitted = 40;

        bool operator==(const Start&) const = default;
    };
    static Start state;
    LW_CLASS_WIDE(state);
    static constexpr int& creditBalance = state.creditBalance;
    static constexpr WaveTallies& waveTallies = state.waveTallies;
    static constexpr int& creditsEarnedDuringWave = waveTallies.creditsEarnedDuringWave;
    static constexpr int& creditsSpentDuringWave = waveTallies.creditsSpentDuringWave;
    static constexpr int& countHostilesDispatchedDuringWave = waveTallies.countHostilesDispatchedDuringWave;
    static constexpr int& countMinersLostDuringWave = waveTallies.countMinersLostDuringWave;
    static constexpr int& countNestsDestroyedInCurrentWave = state.countNestsDestroyedInCurrentWave;
    static constexpr int& countMinersArrivedAtBase = state.countMinersArrivedAtBase;
    static constexpr int& countActiveAliens = state.countActiveAliens;
    static constexpr int& maxNumberOfAliensPermitted = state.maxNumberOfAliensPermitted;

    // credits.cpp. Each writes the game-state record too. Spending never refuses: the caller checks the balance.
    static void spendCredit(int spendAmount);
    static void addCredit(int addAmount, bool fromResale = false);
    static void depositBounty(int bountyAmount);
    static void incrementCountHostilesDispatchedDuringWave();
    static void incrementCountMinersArrivedBackAtBase();
    static void decrementCountActiveAliens();

    static void reset() { state = {}; }
};

inline CreditsAndTallies::Start CreditsAndTallies::state;

} // namespace lw
