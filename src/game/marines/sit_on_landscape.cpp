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

void sitOnLandscapeEachStep::physicsStep() {
    object().setPosition(Terrain::onGround(position(), heightOffset));
}

} // namespace lw
