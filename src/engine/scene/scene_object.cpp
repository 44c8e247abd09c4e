/*
 * Keeps the tree of scene objects: its links, activation, components and destruction. A new object
 * enters one sibling list, its parent's children or the world's roots, and reparenting moves it
 * between them. Activation and destruction first settle the flags of the whole subtree and only
 * then run call-backs, since those may change the tree. A destroyed object has its id retired,
 * which empties every Ref to it, and goes to the world's graveyard instead of being deleted here.
 */
#include "engine/scene/scene_object.h"

#include "engine/scene/behaviour.h"
#include "engine/scene/world.h"

namespace lw {

SceneObject::SceneObject(std::string name, SceneObject* parent, Vec3 localPosition)
    : parentObject(parent), objectName(std::move(name)) {
    local.position = localPosition;
    // A child added under an inactive parent starts inactive, although its own switch is on.
    if (parent) {
        activeInScene = parent->activeInScene;
        objectLayer = parent->objectLayer;
    }
    siblings().push_back(this);
}

SceneObject& SceneObject::create(std::string name, Vec3 position) {
    return *new SceneObject(std::move(name), nullptr, position);
}

SceneObject& SceneObject::addChild(std::string name, Vec3 localPosition) {
    if (dying)
        throw EmptyRefError("added a child to the destroyed object " + objectName);
    return *new SceneObject(std::move(name), this, localPosition);
}

void SceneObject::destroy() {
    // This only queues the object. It is not yet marked as dying, so it stays in the tree and can
    // still be given children.
    world().doomedObjects.emplace_back(this);
}

void SceneObject::destroyNow() {
    if (dying)
        return;
    std::vector<SceneObject*> tree;
    collectTree(tree);
    // Marked before any call-back runs, so that none can reshape the tree: addChild throws,
    // setActive and setParentKeepingLocal return early, and a newly attached component is buried
    // at once.
    for (SceneObject* object : tree)
        object->dying = true;
    // Every last call-back runs while the whole tree can still be reached.
    for (SceneObject* object : tree)
        for (std::size_t i = 0; i < object->attached.size(); ++i)
            object->attached[i]->announceDestruction();
    // Only the top object leaves its list; the links inside the destroyed tree stay as they are.
    std::erase(siblings(), this);
    leaveParentsFreshChildren();
    for (SceneObject* object : tree) {
        object->activeInScene = false;
        for (Component* component : object->attached)
            component->bury();
        // The last call-backs could still follow Refs to this object; from here on those test as
        // empty.
        object->retire();
        world().graveyard.emplace_back(object);
    }
}

// Lists parents before their children. A child that is already dying is left out, because a
// call-back of its own destruction may be destroying this parent, and it would otherwise be
// announced and sent to the graveyard twice.
void SceneObject::collectTree(std::vector<SceneObject*>& tree) {
    tree.push_back(this);
    for (SceneObject* child : childObjects)
        if (!child->dying)
            child->collectTree(tree);
}

SceneObject& SceneObject::setName(std::string name) {
    objectName = std::move(name);
    return *this;
}

std::string SceneObject::path() const {
    return (parentObject ? parentObject->path() : "") + "/" + objectName;
}

SceneObject& SceneObject::setTag(std::string tag) {
    objectTag = std::move(tag);
    return *this;
}

SceneObject& SceneObject::setLayer(int layer) {
    // Checked before the cast to eight bits, which would turn 256 into 0.
    if (layer < 0 || layer >= LAYER_COUNT)
        throw std::out_of_range("put " + objectName + " on layer " + std::to_string(layer));
    if (std::exchange(objectLayer, std::uint8_t(layer)) != layer)
        tellPlacementWatchers();
    return *this;
}

SceneObject& SceneObject::setLayerWithChildren(int layer) {
    // Children go first, so an invalid layer throws at the first leaf reached, before any object
    // has changed.
    for (SceneObject* child : childObjects)
        child->setLayerWithChildren(layer);
    return setLayer(layer);
}

SceneObject& SceneObject::setActive(bool active) {
    if (active != activeSelf && !dying) {
        activeSelf = active;
        refreshActivation();
    }
    return *this;
}

// The flags of the whole subtree are settled before any call-back runs, because call-backs may change the tree.
void SceneObject::refreshActivation() {
    std::vector<Component*> affected;
    propagateActivation(affected);
    // A call-back may destroy a component further down the list; its memory lasts until the end of
    // the frame, so the pointer can still be followed.
    for (Component* component : affected)
        component->refreshLiveState();
}

void SceneObject::propagateActivation(std::vector<Component*>& affected) {
    // Switching on a child of an inactive parent gives true && false, the same as before, so the
    // walk stops: descendants depend on this object only through that flag.
    const bool active = activeSelf && (!parentObject || parentObject->activeInScene);
    if (active == activeInScene)
        return;
    activeInScene = active;
    // Going inactive ends the routines; becoming active again does not restart them here.
    if (!active)
        for (Behaviour* behaviour : attachedBehaviours)
            behaviour->stopRoutines();
    affected.insert(affected.end(), attached.begin(), attached.end());
    for (SceneObject* child : childObjects)
        child->propagateActivation(affected);
}

// The list that holds this object. It follows parentObject, so an object must be erased from it
// before that pointer changes.
std::vector<SceneObject*>& SceneObject::siblings() const {
    return parentObject ? parentObject->childObjects : world().roots;
}

bool SceneObject::isWithin(const SceneObject& ancestor) const {
    return this == &ancestor || (parentObject && parentObject->isWithin(ancestor));
}

SceneObject& SceneObject::setParent(Ref<SceneObject> parent) {
    // A poser's pending writes must land now, or they could overwrite the local transform set
    // below.
    settlePose();
    const Vec3 worldPosition = position();
    const Quat worldRotation = rotation();
    const Vec3 scale = worldScale();
    // The world pose is expressed in the new parent's space. With a shared axis, 120 degrees under
    // a parent turned by 90 leaves 30; a world scale of 6 under a parent scaled by 2 leaves 3.
    local.position = parent ? parent->toLocal(worldPosition) : worldPosition;
    local.rotation = parent ? glm::normalize(glm::conjugate(parent->rotation()) * worldRotation) : worldRotation;
    local.scale = parent ? scale / parent->worldScale() : scale;
    return setParentKeepingLocal(parent);
}

SceneObject& SceneObject::setParentKeepingLocal(Ref<SceneObject> parent) {
    // A parent still running its last call-backs tests as present and is refused here. Once it is
    // retired its Ref is empty, and the object becomes a root instead.
    if (dying || (parent && parent->dying))
        return *this;
    // isWithin is true for the object itself, so this also stops it becoming its own parent. A
    // cycle would make the recursive walks endless.
    if (parent && parent->isWithin(*this))
        throw std::logic_error("made " + path() + " its own ancestor");
    settlePose();
    std::erase(siblings(), this);
    leaveParentsFreshChildren();
    parentObject = parent.get();
    siblings().push_back(this);
    invalidatePlacement();
    // Comes after both links are in place, because the new activity is worked out from the new
    // parent.
    refreshActivation();
    return *this;
}

Ref<SceneObject> SceneObject::find(std::string_view relativePath) const {
    return findAmong(childObjects, relativePath);
}

Ref<SceneObject> SceneObject::findDescendant(ObjectName name) const {
    for (SceneObject* child : childObjects) {
        if (child->name() == name)
            return child;
        // A match deep below the first child wins over the second child itself.
        if (const Ref<SceneObject> found = child->findDescendant(name))
            return found;
    }
    return {};
}

void SceneObject::attach(Component* component, const std::type_info& type, std::size_t size) {
    component->owner = this;
    component->exactType = &type;
    component->exactSize = std::uint32_t(size);
    // add still hands its caller a reference, so the component is buried rather than refused, and
    // enters neither list.
    if (dying) {
        component->bury();
        return;
    }
    attached.push_back(component);
    if (auto* behaviour = dynamic_cast<Behaviour*>(component))
        attachedBehaviours.push_back(behaviour);
    // Last, so that call-backs run from here find the component in the lists.
    component->refreshLiveState();
}

Component* SceneObject::findComponent(Query query) const {
    // Nearly every search is for a component's exact class, which needs no dynamic cast.
    for (Component* component : attached)
        if (component->exactType == query.type)
            return component;
    // Reached only without an exact match, so an exact class wins even over a derived one attached
    // earlier.
    for (Component* component : attached)
        if (query.matches(*component))
            return component;
    return nullptr;
}

Component* SceneObject::findComponentInParents(Query query) const {
    Component* own = findComponent(query);
    return own || !parentObject ? own : parentObject->findComponentInParents(query);
}

Component* SceneObject::findComponentInChildren(Query query) const {
    if (Component* own = findComponent(query))
        return own;
    // Tests each child's own switch, not isActive, so a search that starts on an inactive object
    // still covers its switched-on children.
    for (const SceneObject* child : childObjects)
        if (Component* found = child->activeSelf ? child->findComponentInChildren(query) : nullptr)
            return found;
    return nullptr;
}

void SceneObject::collectComponents(Query query, std::vector<Component*>& found) const {
    // Appends to the one shared list, an object's own matches before those of its children.
    for (Component* component : attached)
        if (query.matches(*component))
            found.push_back(component);
    for (const SceneObject* child : childObjects)
        if (child->activeSelf)
            child->collectComponents(query, found);
}

} // namespace lw
