#include "content/templates/templates.h"

namespace lw {

void defineMarineTemplates() {
    // TODO
}

} // namespace lw
