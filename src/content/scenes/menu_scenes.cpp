#include "content/scenes/scenes.h"

namespace lw {

void defineMenuScenes() {
    // TODO
}

} // namespace lw
