#pragma once

#include "engine/physics/collider.h"
#include "game/aliens/alien_nest_script.h"
#include "game/aliens/alien_script_new.h"
#include "game/control/component_lookup.h"
#include "game/control/game_tag_comparer.h"

namespace lw {

// Look-ups from an object to its alien or its nest, made afresh at every call. They keep the names
// that the rest of the game calls them by, though none of them remembers anything (see ComponentLookup).
using AlienScriptCache = ComponentLookup<AlienScriptNew>;
using CacheOfAlienScriptNew = ComponentLookup<AlienScriptNew, LookupScope::ObjectAndParents>;
using AlienNestScriptCache = ComponentLookup<AlienNestScript>;

// The alien that a collider tagged "Alien" is part of; empty for any other collider.
[[nodiscard]] inline Ref<AlienScriptNew> alienOf(const Collider& collider) {
    return GameTagComparer::isAlien(collider.object()) ? CacheOfAlienScriptNew::retrieve(collider.object()) : nullptr;
}

} // namespace lw
