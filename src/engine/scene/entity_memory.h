#pragma once

#include <cstddef>

// Where scene objects and components live. A scene's entities are laid side by side in fresh memory in the order in
// which they are made, so that the walks over a crowd read memory nearly in order, and a scene never inherits the
// scattered holes of the one before. Memory freed during a scene is reused by that scene; the memory of a scene that
// has ended goes back to the system as the last entity in each of its blocks goes, which for an entity kept across
// scenes is never.
//
// Only the main thread makes and destroys entities. A build with the address sanitizer leaves all of this to the
// general heap, so that the sanitizer can watch each entity's memory.
namespace lw::EntityMemory {

[[nodiscard]] void* allocate(std::size_t size, std::size_t alignment);
void release(void* memory, std::size_t size, std::size_t alignment) noexcept;
// What is made from now on belongs to a new scene.
void beginScene();

// False where the general heap does the work.
[[nodiscard]] bool isLaidOut();
// The blocks of memory held from the system, each of BLOCK_BYTES.
[[nodiscard]] std::size_t blocksHeld();
inline constexpr std::size_t BLOCK_BYTES = 64 * 1024;

} // namespace lw::EntityMemory
