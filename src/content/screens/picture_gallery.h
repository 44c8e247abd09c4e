#pragma once

#include "content/screens/kit.h"

namespace lw {

// The gallery from which a crew photo is picked: a modal window over all that was drawn before it, which starts shown
// and hides itself.
SceneObject& addPictureGallery(Kit::Parent parent);

} // namespace lw
