/*
 * Gives each entity an identity made of a slot and that slot's generation, and takes its memory
 * from EntityMemory. Retiring raises the generation, so identities noted earlier stop matching,
 * and frees the slot for reuse.
 */
#include "engine/scene/ref.h"

#include "engine/scene/entity_memory.h"
#include "engine/scene/world.h"

#include <limits>

namespace lw {
namespace {

// Never freed, so that class-wide handles can still be tested while the program shuts down.
std::vector<std::uint32_t>& freeSlots = *new std::vector<std::uint32_t>;

} // namespace

std::vector<std::uint32_t>& Entity::generations = *new std::vector<std::uint32_t>;

Entity::Entity() {
    if (freeSlots.empty()) {
        freeSlots.push_back(static_cast<std::uint32_t>(generations.size()));
        generations.push_back(1);
    }
    // If slot 5 is retired at generation 1, its next holder gets slot 5 with generation 2.
    identity = {freeSlots.back(), generations[freeSlots.back()]};
    freeSlots.pop_back();
}

void* Entity::operator new(std::size_t size) {
    return EntityMemory::allocate(size, __STDCPP_DEFAULT_NEW_ALIGNMENT__);
}

void* Entity::operator new(std::size_t size, std::align_val_t alignment) {
    return EntityMemory::allocate(size, std::size_t(alignment));
}

void Entity::operator delete(void* memory, std::size_t size) noexcept {
    EntityMemory::release(memory, size, __STDCPP_DEFAULT_NEW_ALIGNMENT__);
}

void Entity::operator delete(void* memory, std::size_t size, std::align_val_t alignment) noexcept {
    EntityMemory::release(memory, size, std::size_t(alignment));
}

Entity::~Entity() {
    // A buried component has been retired already, and then this does nothing, so its slot is not
    // freed twice.
    retire();
}

void Entity::retire() {
    if (isDestroyed())
        return;
    // A slot whose generation reaches the maximum is never reused, as the count would wrap and
    // repeat old identities.
    if (++generations[identity.slot] != std::numeric_limits<std::uint32_t>::max())
        freeSlots.push_back(identity.slot);
}

void throwEmptyRef(const std::type_info& refType) {
    throw EmptyRefError("followed an empty " + readableName(refType));
}

} // namespace lw
