#pragma once

#include "game/aliens/alien_nest_script.h"
#include "game/aliens/alien_script_new.h"
#include "game/control/component_lookup.h"

namespace lw {

using AlienScriptCache = ComponentLookup<AlienScriptNew>;
using CacheOfAlienScriptNew = ComponentLookup<AlienScriptNew, LookupScope::ObjectAndParents>;
using AlienNestScriptCache = ComponentLookup<AlienNestScript>;

} // namespace lw
