#pragma once

namespace lw {
class Driver;
}

namespace lw::Bench {

// The last wave at its worst: its defences brought up to a hundred structures, as a save of a well-built base would
// give them, and then in combat every alien and queen of its pools, times `poolScale`, out at once and on their way
// from the nests. Returns with the aliens five seconds out.
void startLastWave(Driver& driver, int poolScale = 1);

[[nodiscard]] int countAliensAlive();
[[nodiscard]] int countStructures();

} // namespace lw::Bench
