/*
 * Replaces the program's plain global allocation operators with versions that count, and registers
 * a section that measures the last wave twice: right after its start and again after 60 more
 * seconds. Each measurement plays 500 frames, reads running totals before and after them, and
 * divides the differences by the physics steps in between.
 */
#include "battle.h"
#include "bench.h"
#include "drive/driver.h"
#include "engine/engine.h"
#include "engine/scene/time.h"

#include <atomic>
#include <cstdlib>
#include <fmt/format.h>
#include <new>

// Every allocation of the program is counted, so that the section below can tell what a step allocates.
namespace {

std::atomic<long> allocations = 0;

void* allocate(std::size_t size) {
    // Relaxed order is enough, because no other data is published through the counter.
    allocations.fetch_add(1, std::memory_order_relaxed);
    // malloc may return null for a size of zero, which would be taken for a lack of memory, so one
    // byte is asked for.
    if (void* memory = std::malloc(size == 0 ? 1 : size))
        return memory;
    throw std::bad_alloc();
}

} // namespace

void* operator new(std::size_t size) {
    return allocate(size);
}
void* operator new[](std::size_t size) {
    return allocate(size);
}
// Must match the malloc in allocate, as must the three forms below.
void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete[](void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, std::size_t) noexcept {
    std::free(memory);
}

namespace lw::Bench {
namespace {

constexpr int MEASURED_STEPS = 500;

void measureSteps(std::string_view when) {
    const int aliveBefore = countAliensAlive();
    const Engine::PhysicsCost before = Engine::physicsCost();
    const long allocationsBefore = allocations.load();
    for (int frame = 0; frame < MEASURED_STEPS; ++frame)
        Engine::runFrame(Time::PHYSICS_STEP);
    const Engine::PhysicsCost after = Engine::physicsCost();
    const double steps = double(after.steps - before.steps);
    // The mean of the counts before and after: 300 and 261 give 280.5, as dividing by 2.0 keeps
    // the half.
    report(fmt::format("last wave {}, aliens alive", when), (aliveBefore + countAliensAlive()) / 2.0, "");
    report(fmt::format("last wave {}, physics step", when),
           1000 * (after.processorSeconds - before.processorSeconds) / steps, "ms");
    report(fmt::format("last wave {}, allocations a frame", when),
           double(allocations.load() - allocationsBefore) / steps, "");
}

// The allocations are those of whole frames, which hold one physics step each.
void measureLastWave() {
    const ScratchFolder folder;
    Driver driver({.dataFolder = folder.path()});
    startLastWave(driver);
    report("last wave, structures", countStructures(), "");
    measureSteps("on the way");
    driver.wait(60);
    measureSteps("at the perimeter");
}

const Section section("wave", measureLastWave);

} // namespace
} // namespace lw::Bench
