#include "content/scenes/scenes.h"

namespace lw {

void addDesktopQualityMenu() {
    // TODO
}

} // namespace lw
