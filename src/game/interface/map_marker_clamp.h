#pragma once

#include "engine/scene/behaviour.h"
#include "engine/scene/ref.h"

#include <vector>

namespace lw {

// Keeps a unit's marker on the map out from under the console's top bar and what hangs below it: where the unit lies
// under them, the marker stands at the edge of the free map straight below it, and `offEdge` points the way to the
// unit. Only the marker moves, so nothing that the game decides depends on it.
class MapMarkerClamp : public Behaviour {
public:
    // In interface units: the bar's height from the top, what is kept clear below what covers the map, and how far
    // the marker, its label and `offEdge` stand above the unit's own point.
    float top = 0;
    float margin = 0;
    float headroom = 0;
    // While shown, the marker keeps below those of them that lie over it.
    std::vector<Ref<SceneObject>> above;
    Ref<SceneObject> offEdge;

private:
    void lateFrame() override;
    void rest();
};

} // namespace lw
