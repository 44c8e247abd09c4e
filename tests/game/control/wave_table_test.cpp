/*
 * Checks the values that the wave table writes into the static WaveParameters, for each campaign
 * wave and for a sandbox game made from the player's choices.
 */
#include "game/control/wave_parameters.h"
#include "game/control/wave_table.h"
#include "game/frontend/survival_start_game_parameters.h"

#include <gtest/gtest.h>

#include <set>

namespace lw {
namespace {

TEST(WaveTableTest, EveryWaveCanBeWonAndEveryPodHasAPlaceToLand) {
    // Goes one past the last wave, which has to be playable as well.
    for (int wave = 1; wave <= WaveTable::LAST_WAVE + 1; ++wave) {
        SCOPED_TRACE(wave);
        WaveTable::applyCampaignWave(wave);
        EXPECT_GE(WaveParameters::waveNumberOfMinersGenerated, WaveParameters::waveNumberOfMinersToRescue);
        EXPECT_TRUE(WaveParameters::waveNestCount >= 1 && WaveParameters::waveNestCount <= 8);
        // The place matters only when a pod is due, so it is not checked at zero seconds.
        if (WaveParameters::waveRecoverSupplyPodOccurenceSeconds > 0) {
            EXPECT_TRUE(WaveParameters::waveRecoverPodLocationNumber >= 1 &&
                        WaveParameters::waveRecoverPodLocationNumber <= 6);
        }
    }
    // The statics still hold the last wave applied, which is 31.
    EXPECT_EQ(WaveParameters::waveNestCount * WaveParameters::countQueensInEachNest, 160) << "wave 31 repeats wave 30";
}

TEST(WaveTableTest, ASandboxOffersAllSixPodPlacesAndCountsInMinutes) {
    using Chosen = SurvivalStartGameParameters;
    Chosen::resetStatics();
    Chosen::podsEnabled = Chosen::droneMalfunctioning = true;
    Chosen::timeOfDay = "DUSK";
    std::set<int> places;
    // The place is drawn at random. With even odds, 200 draws miss a given place with a chance of
    // (5/6)^200, about 10^-16.
    for (int run = 0; run < 200; ++run) {
        WaveTable::applySandbox();
        places.insert(WaveParameters::waveRecoverPodLocationNumber);
    }
    EXPECT_EQ(places, (std::set{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(WaveParameters::waveDurationSeconds, 300);
    EXPECT_EQ(WaveParameters::waveDroneOutOfActionDuration, 60);
    EXPECT_EQ(WaveParameters::waveTimeOfDay, "dusk");
}

} // namespace
} // namespace lw
