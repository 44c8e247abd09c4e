#pragma once

#include "engine/scene/scene_object.h"

namespace lw {

enum class LookupScope { ObjectOnly, ObjectAndParents };

// From a scene object to one of its components. The answer is empty for an empty object and for one without such a
// component. The engine's own search is quick enough that nothing is remembered, so there is nothing to reset.
template <class T, LookupScope scope = LookupScope::ObjectOnly>
struct ComponentLookup {
    [[nodiscard]] static Ref<T> retrieve(Ref<SceneObject> object) {
        if (!object)
            return nullptr;
        return scope == LookupScope::ObjectOnly ? object->get<T>() : object->getInParents<T>();
    }
    [[nodiscard]] static Ref<T> getScriptFromObject(Ref<SceneObject> object) { return retrieve(object); }
};

// The object itself if it has that name, else its first descendant that has; empty when there is none.
[[nodiscard]] inline Ref<SceneObject> findComponentWithName(Ref<SceneObject> parent, ObjectName name) {
    if (!parent || parent->name() == name)
        return parent;
    return parent->findDescendant(name);
}

} // namespace lw
