#pragma once

#include "engine/core/math.h"
#include "engine/core/tight_vector.h"
#include "engine/fwd.h"
#include "engine/scene/component.h"
#include "engine/scene/object_name.h"
#include "engine/scene/ref.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace lw {

// A node of the scene: a name, a transform, children, and the components that give it a look and a behaviour.
// Setters return the object, so that content can chain them. Each begins a cache line, so that the fields that a move
// touches, which come first, share as few lines as they can.
class alignas(64) SceneObject final : public Entity {
public:
    // A new, active object at the root of the scene.
    static SceneObject& create(std::string name, Vec3 position = ORIGIN);
    // A new, active child on this object's layer.
    SceneObject& addChild(std::string name, Vec3 localPosition = ORIGIN);

    // At the end of the frame, with its children and components.
    void destroy();
    // At once. Code that is running on the object may still finish.
    void destroyNow();
    // Lets a root object outlive scene changes.
    void keepAcrossScenes() { kept = true; }
    [[nodiscard]] bool isKeptAcrossScenes() const { return kept; }

    [[nodiscard]] ObjectName name() const { return ObjectName(objectName); }
    SceneObject& setName(std::string name);
    // "/root/child/this".
    [[nodiscard]] std::string path() const;
    [[nodiscard]] const std::string& tag() const { return objectTag; }
    [[nodiscard]] bool hasTag(std::string_view tag) const { return objectTag == tag; }
    SceneObject& setTag(std::string tag);
    [[nodiscard]] int layer() const { return objectLayer; }
    SceneObject& setLayer(int layer);
    SceneObject& setLayerWithChildren(int layer);

    // The object's own switch, and whether it and all its parents are switched on.
    [[nodiscard]] bool isActiveSelf() const { return activeSelf; }
    [[nodiscard]] bool isActive() const { return activeInScene; }
    SceneObject& setActive(bool active);
    SceneObject& show() { return setActive(true); }
    SceneObject& hide() { return setActive(false); }

    // Hierarchy.
    [[nodiscard]] Ref<SceneObject> parent() const { return parentObject; }
    [[nodiscard]] const std::vector<SceneObject*>& children() const { return childObjects; }
    // True for the object itself too.
    [[nodiscard]] bool isWithin(const SceneObject& ancestor) const;
    // Makes it the last child of `parent`, or a root when that is empty. It stays where it is in the world.
    SceneObject& setParent(Ref<SceneObject> parent);
    // The same, but the local transform is what stays.
    SceneObject& setParentKeepingLocal(Ref<SceneObject> parent);
    // A descendant by a path such as "turret/barrel", active or not.
    [[nodiscard]] Ref<SceneObject> find(std::string_view relativePath) const;
    // The first descendant of that name at any depth, active or not.
    [[nodiscard]] Ref<SceneObject> findDescendant(ObjectName name) const;

    // The transform in the parent's space.
    [[nodiscard]] Vec3 localPosition() const { return localTransform().position; }
    [[nodiscard]] Quat localRotation() const { return localTransform().rotation; }
    [[nodiscard]] Vec3 localEulerAngles() const { return toEuler(localRotation()); }
    [[nodiscard]] Vec3 localScale() const { return localTransform().scale; }
    SceneObject& setLocalPosition(Vec3 position);
    SceneObject& setLocalRotation(Quat rotation);
    SceneObject& setLocalEulerAngles(Vec3 angles) { return setLocalRotation(euler(angles)); }
    SceneObject& setLocalScale(Vec3 scale);
    SceneObject& setLocalScale(float scale) { return setLocalScale(Vec3(scale)); }

    // The transform in the world.
    [[nodiscard]] Vec3 position() const { return parentObject ? Vec3(worldMatrix()[3]) : localPosition(); }
    [[nodiscard]] Quat rotation() const { return parentObject ? placement().rotation : localRotation(); }
    [[nodiscard]] Vec3 eulerAngles() const { return toEuler(rotation()); }
    [[nodiscard]] Vec3 worldScale() const { return placement().scale; }
    [[nodiscard]] const Mat4& worldMatrix() const { return placement().matrix; }
    [[nodiscard]] Vec3 right() const { return rotation() * WORLD_RIGHT; }
    [[nodiscard]] Vec3 up() const { return rotation() * WORLD_UP; }
    [[nodiscard]] Vec3 forward() const { return rotation() * WORLD_FORWARD; }
    [[nodiscard]] Vec3 toWorld(Vec3 localPoint) const;
    [[nodiscard]] Vec3 toLocal(Vec3 worldPoint) const;
    SceneObject& setPosition(Vec3 position);
    SceneObject& setRotation(Quat rotation);
    SceneObject& setEulerAngles(Vec3 angles) { return setRotation(euler(angles)); }
    SceneObject& moveBy(Vec3 worldOffset) { return setPosition(position() + worldOffset); }
    // Turns by Euler angles about the object's own axes.
    SceneObject& turnBy(Vec3 angles) { return setLocalRotation(localRotation() * euler(angles)); }
    // Swings the object round a world axis through `pivot`, turning it as well.
    SceneObject& orbit(Vec3 pivot, Vec3 axis, float angle);
    // Looking along a zero vector, or at the object's own position, changes nothing.
    SceneObject& lookAlong(Vec3 direction, Vec3 up = WORLD_UP);
    SceneObject& lookAt(Vec3 point, Vec3 up = WORLD_UP) { return lookAlong(point - position(), up); }

    // Inside a scene's or a template's function the component is told of its creation when that function has
    // returned, so that its fields can be set first. Anywhere else it is told at once.
    template <class T, class... Args>
    T& add(Args&&... args) {
        T* component = new T(std::forward<Args>(args)...);
        attach(component, typeid(T), sizeof(T));
        return *component;
    }

    // The object's own component of that class, or of one derived from it; empty when it has none.
    template <class T>
    [[nodiscard]] Ref<T> get() const {
        return static_cast<T*>(findComponent(queryFor<T>()));
    }
    // On the object itself or the nearest parent that has one.
    template <class T>
    [[nodiscard]] Ref<T> getInParents() const {
        return static_cast<T*>(findComponentInParents(queryFor<T>()));
    }
    // On the object itself or its active descendants, depth first.
    template <class T>
    [[nodiscard]] Ref<T> getInChildren() const {
        return static_cast<T*>(findComponentInChildren(queryFor<T>()));
    }
    template <class T>
    [[nodiscard]] std::vector<Ref<T>> getAllInChildren() const {
        std::vector<Component*> found;
        collectComponents(queryFor<T>(), found);
        std::vector<Ref<T>> result;
        for (Component* component : found)
            result.emplace_back(static_cast<T*>(component));
        return result;
    }
    [[nodiscard]] const std::vector<Component*>& components() const { return attached; }
    // Those of the components that are behaviours.
    [[nodiscard]] const std::vector<Behaviour*>& behaviours() const { return attachedBehaviours; }

    // The transform in the world, for a reader that keeps what it needs of it, such as a collider its shape. Unlike
    // the readers above it leaves the object's own copy unwritten when that is out of date.
    struct Placement {
        Mat4 matrix{1};
        Quat rotation = NO_ROTATION;
        Vec3 scale{1};
    };
    [[nodiscard]] Placement peekPlacement() const;

    // Start loading what a move or a read of the placement touches, and what a peek touches, for walks over many
    // objects.
    void prefetchPlacement() const;
    void prefetchTransform() const;
    // Once either of those has come: starts loading what the move or the read goes on to touch, which is the parent's
    // placement and the list of children that a move must tell.
    void prefetchRelatives() const;
    // Once that list has come: starts loading the children that a move must tell, and their watchers.
    void prefetchFreshChildren() const;

private:
    friend class Behaviour;
    friend class Component;
    friend struct World;

    struct LocalTransform {
        Vec3 position{};
        Quat rotation = NO_ROTATION;
        Vec3 scale{1};
    };
    // Beside each fresh child, the component that watched it when it was listed, so that a move can ask for both at
    // once. It may be out of date, or gone: it is only ever prefetched.
    struct FreshChild {
        SceneObject* object;
        const void* watcher;
    };
    struct Query {
        const std::type_info* type;
        bool (*matches)(const Component&);
    };

    template <class T>
    static Query queryFor() {
        return {&typeid(T), [](const Component& component) { return dynamic_cast<const T*>(&component) != nullptr; }};
    }

    SceneObject(std::string name, SceneObject* parent, Vec3 localPosition);

    void attach(Component* component, const std::type_info& type, std::size_t size);
    [[nodiscard]] Component* findComponent(Query query) const;
    [[nodiscard]] Component* findComponentInParents(Query query) const;
    [[nodiscard]] Component* findComponentInChildren(Query query) const;
    void collectComponents(Query query, std::vector<Component*>& found) const;

    [[nodiscard]] std::vector<SceneObject*>& siblings() const;
    void refreshActivation();
    void propagateActivation(std::vector<Component*>& affected);
    void collectTree(std::vector<SceneObject*>& tree);

    // What a poser has left to write comes first.
    void settlePose() const {
        if (poser)
            poser->settleTransforms();
    }
    const LocalTransform& localTransform() const {
        settlePose();
        return local;
    }
    const Placement& placement() const {
        settlePose();
        if (placementIsStale)
            recomputePlacement();
        return cachedPlacement;
    }
    [[nodiscard]] Placement composePlacement() const;
    void recomputePlacement() const;
    void invalidatePlacement();
    void tellPlacementWatchers();
    void leaveParentsFreshChildren();

    // What a move touches fills the first cache line, so that telling a figure's parts that it has moved reads one
    // line of each. What a peek at the placement reads fits in the first two.
    SceneObject* parentObject = nullptr;
    // The one component that has asked to hear of moves, unless several have, when all the components hear.
    Component* soleWatcher = nullptr;
    // The component that writes the local transform only when it is next read or written, such as a figure's
    // animator for its joints.
    Component* poser = nullptr;
    // The children that have been watched since this object last moved: the only ones that a move must tell. Some
    // may have been told on their own meanwhile.
    mutable TightVector<FreshChild> freshChildren;
    bool hasSeveralWatchers = false;
    // Whether the placement has been read, or peeked at, since the object or a parent last moved, so that the next
    // move must be told. An unwatched object's descendants are all unwatched too.
    mutable bool moveIsWatched = false;
    // Whether cachedPlacement is out of date. Only a watched object's can be up to date.
    mutable bool placementIsStale = true;
    // Whether the parent lists it among its fresh children.
    mutable bool isListedAsFresh = false;
    bool activeSelf = true;
    bool activeInScene = true;
    std::uint8_t objectLayer = 0;
    LocalTransform local;
    mutable Placement cachedPlacement;

    std::vector<Component*> attached;
    std::vector<SceneObject*> childObjects;
    std::vector<Behaviour*> attachedBehaviours;
    std::string objectName;
    std::string objectTag;
    bool kept = false;
    bool dying = false;
};

} // namespace lw
