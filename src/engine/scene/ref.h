#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <new>
#include <stdexcept>
#include <typeinfo>
#include <vector>

namespace lw {

// Names one scene object or component for good: no id is ever given out twice. The default id names nothing.
struct EntityId {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;

    auto operator<=>(const EntityId&) const = default;
};

// What scene objects and components share: an id through which a Ref can tell that they are gone.
class Entity {
public:
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;
    virtual ~Entity();

    // Entities live in memory of their own (EntityMemory).
    static void* operator new(std::size_t size);
    static void* operator new(std::size_t size, std::align_val_t alignment);
    static void operator delete(void* memory, std::size_t size) noexcept;
    static void operator delete(void* memory, std::size_t size, std::align_val_t alignment) noexcept;

    [[nodiscard]] EntityId id() const { return identity; }
    [[nodiscard]] bool isDestroyed() const { return !exists(identity); }
    [[nodiscard]] static bool exists(EntityId id) {
        return id.generation != 0 && generations[id.slot] == id.generation;
    }

protected:
    Entity();
    // Empties every Ref to this. The memory stays until the end of the frame.
    void retire();

private:
    static std::vector<std::uint32_t>& generations;
    EntityId identity;
};

// Thrown by following an empty Ref. The engine catches it around each call-back and logs it.
class EmptyRefError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

[[noreturn]] void throwEmptyRef(const std::type_info& refType);

// A handle to a scene object or a component. It owns nothing, and tests as empty once its target is destroyed.
// T may be incomplete wherever the Ref is only stored, copied or tested.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T& target) : pointer(&target), identity(target.id()) {}
    Ref(T* target) : pointer(target), identity(target ? target->id() : EntityId{}) {}
    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other)
        : pointer(other.get()), identity(other.id()) {}

    // Null when empty. The pointer is good until the end of the frame: never store it.
    [[nodiscard]] T* get() const { return Entity::exists(identity) ? pointer : nullptr; }
    [[nodiscard]] EntityId id() const { return identity; }
    explicit operator bool() const { return Entity::exists(identity); }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!Entity::exists(identity))
            throwEmptyRef(typeid(Ref));
        return pointer;
    }

    // All empty handles are equal, whatever they once named. Key maps by id().
    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }

private:
    T* pointer = nullptr;
    EntityId identity;
};

} // namespace lw
