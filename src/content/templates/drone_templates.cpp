#include "content/templates/templates.h"

namespace lw {

void defineDroneTemplates() {
    // TODO
}

} // namespace lw
