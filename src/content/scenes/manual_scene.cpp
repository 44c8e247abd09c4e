#include "content/scenes/scenes.h"

namespace lw {

void defineManualScene() {
    // TODO
}

} // namespace lw
