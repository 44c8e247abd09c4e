#include "content/content.h"

namespace lw {

void defineContent() {}

} // namespace lw
