#include "game/control/game_settings_script.h"
#include "game/control/wave_table.h"
#include "game/frontend/survival_start_game_parameters.h"

#include <gtest/gtest.h>

#include <set>

namespace lw {
namespace {

using Game = GameSettingsScript;

TEST(WaveTableTest, EveryWaveCanBeWonAndEveryPodHasAPlaceToLand) {
    for (int wave = 1; wave <= WaveTable::LAST_WAVE + 1; ++wave) {
        SCOPED_TRACE(wave);
        WaveTable::applyCampaignWave(wave);
        EXPECT_GE(Game::waveNumberOfMinersGenerated, Game::waveNumberOfMinersToRescue);
        EXPECT_TRUE(Game::waveNestCount >= 1 && Game::waveNestCount <= 8);
        if (Game::waveRecoverSupplyPodOccurenceSeconds > 0) {
            EXPECT_TRUE(Game::waveRecoverPodLocationNumber >= 1 && Game::waveRecoverPodLocationNumber <= 6);
        }
    }
    EXPECT_EQ(Game::waveNestCount * Game::countQueensInEachNest, 160) << "wave 31 repeats wave 30";
}

TEST(WaveTableTest, ASandboxOffersAllSixPodPlacesAndCountsInMinutes) {
    using Chosen = SurvivalStartGameParameters;
    Chosen::resetStatics();
    Chosen::podsEnabled = Chosen::droneMalfunctioning = true;
    Chosen::timeOfDay = "DUSK";
    std::set<int> places;
    for (int run = 0; run < 200; ++run) {
        WaveTable::applySandbox();
        places.insert(Game::waveRecoverPodLocationNumber);
    }
    EXPECT_EQ(places, (std::set{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(Game::waveDurationSeconds, 300);
    EXPECT_EQ(Game::waveDroneOutOfActionDuration, 60);
    EXPECT_EQ(Game::waveTimeOfDay, "dusk");
}

} // namespace
} // namespace lw
