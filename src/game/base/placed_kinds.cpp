/*
 * Finds the first entry of PLACED_KINDS whose template the name is a copy of, and points into that
 * table.
 */
#include "game/base/placed_kinds.h"

#include "engine/scene/scene.h"

namespace lw {

const PlacedKind* placedKindOf(ObjectName name) {
    const auto kind = std::ranges::find_if(
        PLACED_KINDS, [name](const PlacedKind& each) { return Scene::isCopyOf(name, each.objectTemplate); });
    return kind != PLACED_KINDS.end() ? &*kind : nullptr;
}

} // namespace lw
