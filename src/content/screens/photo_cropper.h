#pragma once

#include "content/screens/kit.h"
#include "game/frontend/photo_picking.h"

namespace lw {

// Furnishes a cropping panel's window: the photo under a frame, which a drag anywhere in the view moves, and the Crop
// and Cancel buttons. Shown twice as large as the photo's pixels, so that a finger can frame a face.
void furnishPhotoCropper(const Kit::Window& window, PhotoCroppingPanel& script);

// A modal cropping panel with its script, which starts shown and hides itself.
template <class Script>
Script& addPhotoCropper(Kit::Parent parent, std::string name) {
    const Kit::Window window = Kit::modal(parent, std::move(name), Place::centre(0, 0, 600, 480), "Frame the photo");
    auto& script = window.root.add<Script>();
    furnishPhotoCropper(window, script);
    return script;
}

} // namespace lw
