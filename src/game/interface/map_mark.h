#pragma once

#include "engine/scene/component.h"

namespace lw {

// Makes the model on its object one of the map's own marks, the truck's, a wreck's or a drone that is down: the
// labels in the world keep clear of it as they keep clear of a marine's mark (MarineLabelStacking). A mark that is
// hidden is not listed.
class MapMark final : public Listed<MapMark> {};

} // namespace lw
