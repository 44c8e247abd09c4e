/*
 * Logs as an error, with both type names made readable, a written-through field that matched
 * nothing in the pair's list.
 */
#include "game/saves/mirrored_fields.h"

#include "engine/core/log.h"
#include "engine/scene/world.h"

namespace lw {

void reportUnlistedField(const std::type_info& live, const std::type_info& record) {
    Log::error("A field written through from {} to its {} is none of those that they list, so no save would keep it",
               readableName(live), readableName(record));
}

} // namespace lw
