#pragma once

#include "game/base/obstacle_script.h"
#include "game/control/component_lookup.h"
#include "game/scene_paths.h"

namespace lw {

// Look-ups from an object to its structure or its sight probe, made afresh at every call. They keep the names
// that the rest of the game calls them by, though none of them remembers anything (see ComponentLookup).
using CacheOfObstacleScript = ComponentLookup<ObstacleScript>;

// From a unit to the point on it at which miners aim their sight rays.
struct CacheOfIsVisible {
    [[nodiscard]] static Ref<SceneObject> retrieve(Ref<SceneObject> unit) {
        return findComponentWithName(unit, Names::IS_VISIBLE);
    }
};

} // namespace lw
