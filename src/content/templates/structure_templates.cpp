#include "content/templates/templates.h"

namespace lw {

void defineStructureTemplates() {
    // TODO
}

} // namespace lw
