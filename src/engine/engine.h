#pragma once

#include <cstdint>

// What a host (the game's window, the driver, a test) calls to make the engine run. Drawing and sound are the host's
// own business: it reads the scene between frames.
namespace lw::Engine {

// Empties the scene and the list of save records made, winds the clock back and seeds the random generators, as the
// program's start does. Templates and scenes stay defined.
void reset(std::uint64_t seed);

// Runs one frame that lasts `seconds`. A very long one is cut short, so that a stall does not skip the game ahead.
void runFrame(double seconds);

// The processor seconds spent in physics steps, and their number, since the last reset. Benchmarks read these.
struct PhysicsCost {
    std::uint64_t steps = 0;
    double processorSeconds = 0;
};
[[nodiscard]] PhysicsCost physicsCost();

// Tells every live behaviour that the program is ending, and empties the scene.
void shutDown();

} // namespace lw::Engine
