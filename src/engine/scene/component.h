#pragma once

#include "engine/core/math.h"
#include "engine/fwd.h"
#include "engine/scene/ref.h"

#include <exception>
#include <span>
#include <vector>

namespace lw {

// Something attached to a scene object. It is live while it is enabled and its object is active.
class Component : public Entity {
public:
    // Not available in a constructor: use onCreate.
    [[nodiscard]] SceneObject& object() const { return *owner; }
    [[nodiscard]] Vec3 position() const;

    [[nodiscard]] bool isComponentEnabled() const { return enabled; }

    [[nodiscard]] bool isLive() const { return liveNow; }
    void setEnabled(bool on);

    // Takes the component off its object at the end of the frame.
    void removeFromObject();

    // Runs one of this component's call-backs. An exception ends the call-back, is logged, and goes no further.
    template <class Function>
    void runGuarded(const char* callback, Function&& function) {
        try {
            function();
        } catch (const std::exception& failure) {
            logFailure(callback, failure);
        }
    }

protected:
    Component() = default;

    // Once, as soon as the object is active, whether the component is enabled or not.
    virtual void onCreate() {}
    virtual void onEnable() {}
    virtual void onDisable() {}
    // Only for a component whose onCreate has run.
    virtual void onDestroy() {}

    // Asks for placementChanged.
    void watchPlacement() const;
    // Makes this component the poser of `object`, which asks it for settleTransforms before anything reads or writes
    // its local transform. Only a poser hands the object back, and it must before it is destroyed.
    void pose(SceneObject& object);
    void stopPosing(SceneObject& object);

private:
    friend class SceneObject;
    friend struct World;

    // The engine's own book-keeping, ahead of onEnable and onDisable and behind onDestroy.
    virtual void liveStateChanged() {}
    virtual void releaseScheduledWork() {}
    // The object has changed layer, or has moved for the first time since its world transform was read. This comes in
    // the middle of the change, so it may only take note.
    virtual void placementChanged() {}
    // A poser writes what it has left to write. It may set the transforms of the objects that it poses.
    virtual void settleTransforms() {}

    void refreshLiveState();
    void announceDestruction();
    void removeNow();
    void bury();
    void logFailure(const char* callback, const std::exception& failure) const;

    SceneObject* owner = nullptr;
    const std::type_info* exactType = nullptr;
    bool enabled = true;
    bool created = false;
    bool liveNow = false;
    bool dying = false;
    std::uint32_t exactSize = 0;
};

// A base for the engine's components that must be enumerated every frame: T::live() lists those that are live, in
// an order that is arbitrary but the same in every run. Copy the list before running call-backs over it.
template <class T>
class Listed : public Component {
public:
    [[nodiscard]] static std::span<T* const> live() { return list; }

private:
    void liveStateChanged() final {
        if (isLive()) {
            index = list.size();
            list.push_back(static_cast<T*>(this));
        } else {
            list[index] = list.back();
            static_cast<Listed*>(list[index])->index = index;
            list.pop_back();
        }
    }

    static inline std::vector<T*> list;
    std::size_t index = 0;
};

} // namespace lw
