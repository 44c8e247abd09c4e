#pragma once

#include "engine/core/class_wide.h"
#include "engine/scene/component.h"

namespace lw {

// The root of an interface: its object covers the screen, and its descendants are drawn over the world, parents
// first and later children on top. A canvas inside another changes nothing unless it overrides the sorting order.
class Canvas : public Listed<Canvas> {
public:
    explicit Canvas(int sortingOrder = 0) : sortingOrder(sortingOrder) {}

    // Higher is on top. Of equals, the one made later is.
    int sortingOrder;
    bool overrideSorting = false;

    [[nodiscard]] std::uint64_t creationOrder() const { return serial; }

private:
    static inline std::uint64_t canvasesMade = 0;
    LW_CLASS_WIDE(canvasesMade);
    std::uint64_t serial = canvasesMade++;
};

} // namespace lw
