#include "game/marines/sit_on_landscape.h"

#include "engine/terrain/terrain.h"

namespace lw {

void SitOnLandscape::start() {
    sitOnLandscape();
    every(frequency, frequency, "sitOnLandscape", &SitOnLandscape::sitOnLandscape);
}

// Timers run on while their component is disabled.
void SitOnLandscape::sitOnLandscape() {
    if (isComponentEnabled())
        object().setPosition(Terrain::onGround(position(), heightOffset));
}

// Each step begins from where the object was built: on a parent that leans, the moves would otherwise add up.
void sitOnLandscapeEachStep::physicsStep() {
    object().setLocalPosition(home);
    object().setPosition(Terrain::onGround(position(), heightOffset));
}

} // namespace lw
