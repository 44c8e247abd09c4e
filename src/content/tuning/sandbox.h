#pragma once

// What the sandbox form offers. At its upper limits the wave is as crowded as the campaign's last.
namespace lw::SandboxTuning {

struct Range {
    int min, max, step, initial;
};

// Minutes of the wave's clock, which runs at half speed.
inline constexpr Range WAVE_DURATION{1, 30, 1, 3};
inline constexpr Range CREDITS{0, 99000, 1000, 10000};
inline constexpr Range MARINES{1, 6, 1, 6};
inline constexpr Range ALIENS_AT_ONCE{5, 50, 5, 15};
inline constexpr Range QUEENS_PER_NEST{0, 20, 1, 0};
// Seconds.
inline constexpr Range QUEEN_INTERVAL{5, 120, 5, 30};
inline constexpr Range NESTS{1, 8, 1, 2};
// Credits.
inline constexpr Range NEST_REWARD{0, 25000, 500, 500};
inline constexpr Range POD_REWARD{0, 20000, 500, 2000};
// The truck has six seats.
inline constexpr Range MINERS{0, 6, 1, 0};
// Real minutes.
inline constexpr Range DRONE_BREAKDOWN{1, 30, 1, 1};

} // namespace lw::SandboxTuning
