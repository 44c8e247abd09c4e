#pragma once

#include "engine/graphics/camera.h"
#include "engine/graphics/text_mesh.h"

#include <vector>

// What the driver's looking commands share.
namespace lw::OnScreen {

// Labels in the world with words in a colour that shows, whose objects are in view.
[[nodiscard]] std::vector<const TextMesh*> worldLabels();
// The main camera, unless one that draws later covers its whole picture.
[[nodiscard]] Ref<Camera> camera();

} // namespace lw::OnScreen
