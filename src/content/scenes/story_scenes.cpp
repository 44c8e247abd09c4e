#include "content/scenes/scenes.h"

namespace lw {

void defineStoryScenes() {
    // TODO
}

} // namespace lw
