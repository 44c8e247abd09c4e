#include "engine/scene/entity_memory.h"

#include <sys/mman.h>

#include <array>
#include <cstdint>
#include <new>
#include <utility>
#include <vector>

namespace lw::EntityMemory {
namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool LAID_OUT = false;
#else
constexpr bool LAID_OUT = true;
#endif

// Every entity's size is rounded up to this, which is also the alignment that operator new promises.
constexpr std::size_t GRAIN = __STDCPP_DEFAULT_NEW_ALIGNMENT__;
// The widest alignment laid out here: that of a cache line, which some entities ask for.
constexpr std::size_t LINE = 64;
// Larger or more widely aligned entities, of which there are few, come from the general heap.
constexpr std::size_t LARGEST = 4096;
constexpr std::size_t CLASSES = LARGEST / GRAIN + 1;

// The head of each block, which lies at an address that is a multiple of BLOCK_BYTES, so that an entity finds its
// block by rounding its address down. The entities start a cache line in.
struct Block {
    std::size_t live = 0;
    bool isCurrent = true;
};
static_assert(sizeof(Block) <= LINE);

// Entities of one size, and so mostly of one class, lie together: a walk over one kind of component, such as the
// renderers or the colliders, then reads memory nearly in order.
struct SizeClass {
    std::byte* next = nullptr;
    std::byte* end = nullptr;
    // Memory freed in the current scene's blocks, linked through the memory itself.
    void* freed = nullptr;
};

struct Memory {
    std::vector<Block*> current;
    // By whether the memory is aligned to a cache line, then by its size in grains.
    std::array<std::array<SizeClass, CLASSES>, 2> classes{};
    std::size_t held = 0;
};

Memory& memory() {
    // Never destroyed: entities may still be freed while the program shuts down.
    static Memory& instance = *new Memory;
    return instance;
}

Block* blockOf(void* entity) {
    return reinterpret_cast<Block*>(reinterpret_cast<std::uintptr_t>(entity) & ~(BLOCK_BYTES - 1));
}

// Memory is kept apart only by whether it is aligned to a cache line, so a narrower alignment is widened to one.
bool isAlignedToLine(std::size_t alignment) {
    return alignment > GRAIN;
}

SizeClass& classFor(std::size_t size, std::size_t alignment) {
    return memory().classes[isAlignedToLine(alignment)][(size + GRAIN - 1) / GRAIN];
}

std::size_t strideFor(std::size_t size, std::size_t alignment) {
    const std::size_t unit = isAlignedToLine(alignment) ? LINE : GRAIN;
    return (size + unit - 1) / unit * unit;
}

// Maps twice the size and gives back what lies outside the aligned middle.
Block* mapBlock() {
    void* mapped = mmap(nullptr, 2 * BLOCK_BYTES, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED)
        throw std::bad_alloc();
    const auto start = reinterpret_cast<std::uintptr_t>(mapped);
    const std::uintptr_t aligned = (start + BLOCK_BYTES - 1) & ~(BLOCK_BYTES - 1);
    if (aligned > start)
        munmap(mapped, aligned - start);
    if (const std::uintptr_t tail = start + 2 * BLOCK_BYTES - (aligned + BLOCK_BYTES); tail > 0)
        munmap(reinterpret_cast<void*>(aligned + BLOCK_BYTES), tail);
    ++memory().held;
    memory().current.push_back(new (reinterpret_cast<void*>(aligned)) Block);
    return memory().current.back();
}

void unmapBlock(Block* block) {
    munmap(block, BLOCK_BYTES);
    --memory().held;
}

} // namespace

void* allocate(std::size_t size, std::size_t alignment) {
    if (!LAID_OUT || size > LARGEST || alignment > LINE)
        return ::operator new(size, std::align_val_t(alignment));
    SizeClass& sizeClass = classFor(size, alignment);
    void* entity = sizeClass.freed;
    if (entity) {
        sizeClass.freed = *static_cast<void**>(entity);
    } else {
        const std::size_t stride = strideFor(size, alignment);
        if (sizeClass.end - sizeClass.next < std::ptrdiff_t(stride)) {
            std::byte* block = reinterpret_cast<std::byte*>(mapBlock());
            sizeClass.next = block + LINE;
            sizeClass.end = block + BLOCK_BYTES;
        }
        entity = std::exchange(sizeClass.next, sizeClass.next + stride);
    }
    ++blockOf(entity)->live;
    return entity;
}

void release(void* entity, std::size_t size, std::size_t alignment) noexcept {
    if (!LAID_OUT || size > LARGEST || alignment > LINE) {
        ::operator delete(entity, std::align_val_t(alignment));
        return;
    }
    Block* block = blockOf(entity);
    --block->live;
    if (block->isCurrent) {
        void*& freed = classFor(size, alignment).freed;
        *static_cast<void**>(entity) = std::exchange(freed, entity);
    } else if (block->live == 0) {
        unmapBlock(block);
    }
}

void beginScene() {
    Memory& state = memory();
    for (Block* block : std::exchange(state.current, {})) {
        block->isCurrent = false;
        if (block->live == 0)
            unmapBlock(block);
    }
    state.classes = {};
}

bool isLaidOut() {
    return LAID_OUT;
}

std::size_t blocksHeld() {
    return memory().held;
}

} // namespace lw::EntityMemory
