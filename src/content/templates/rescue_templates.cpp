#include "content/templates/templates.h"

namespace lw {

void defineRescueTemplates() {
    // TODO
}

} // namespace lw
