#include "content/templates/templates.h"

namespace lw {

void defineAlienTemplates() {
    // TODO
}

} // namespace lw
