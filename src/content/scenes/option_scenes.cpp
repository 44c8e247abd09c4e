#include "content/scenes/scenes.h"

namespace lw {

void defineOptionScenes() {
    // TODO
}

} // namespace lw
