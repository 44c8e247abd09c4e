#pragma once

#include <cstddef>
#include <cstdint>

namespace lw {

// Asks the processor to start loading the cache lines of `bytes` bytes from `start`, which the caller will soon read.
// A walk over thousands of objects scattered in memory waits on each one's cache misses in turn, unless it asks for
// those of the objects a few steps ahead, so that the misses overlap.
inline void prefetch(const void* start, std::size_t bytes) {
    constexpr std::uintptr_t LINE = 64;
    const std::uintptr_t first = reinterpret_cast<std::uintptr_t>(start) & ~(LINE - 1);
    const std::uintptr_t end = reinterpret_cast<std::uintptr_t>(start) + bytes;
    for (std::uintptr_t line = first; line < end; line += LINE)
        __builtin_prefetch(reinterpret_cast<const void*>(line));
}

// How far ahead a walk asks for an item that it reaches through a pointer, and for each link of the chain that leads
// on from it, which it can only ask for once the link before has arrived.
constexpr std::size_t PREFETCH_FAR = 12;
constexpr std::size_t PREFETCH_NEAR = 6;
constexpr std::size_t PREFETCH_CLOSE = 3;
constexpr std::size_t PREFETCH_NEXT = 1;

} // namespace lw
