#pragma once

// Each of these writes a wave's parameters into the game controller, and leaves alone those that it does not name.
namespace lw::WaveTable {

inline constexpr int LAST_WAVE = 30;

// A wave beyond the last has no row, and so repeats the one before it.
void applyCampaignWave(int waveNumber);
void applyTutorial();
void applyBenchmark();
// From the start parameters.
void applySandbox();

// The miners that a campaign is taken to have brought home before that wave.
[[nodiscard]] int minersAtBaseBefore(int waveNumber);

} // namespace lw::WaveTable
