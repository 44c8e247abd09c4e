#pragma once

#include "game/control/component_lookup.h"
#include "game/marines/marine_script_new.h"
#include "game/scene_paths.h"

namespace lw {

// Look-ups from an object to its marine or its sight probe, made afresh at every call. They keep the names
// that the rest of the game calls them by, though none of them remembers anything (see ComponentLookup).
using MarineScriptCache = ComponentLookup<MarineScriptNew>;
using CacheOfMarineScriptNew = ComponentLookup<MarineScriptNew, LookupScope::ObjectAndParents>;
using CacheOfMarineScriptNew2 = MarineScriptCache;

// From a marine, a miner or the drone to the probe at which aliens aim their sight rays.
struct CacheOfIsVisibleMarine {
    [[nodiscard]] static Ref<SceneObject> retrieve(Ref<SceneObject> unit) {
        return findComponentWithName(unit, Names::IS_VISIBLE_MARINE);
    }
};

} // namespace lw
