#pragma once

#include "engine/core/picture.h"
#include "engine/device/screen.h"

#include <functional>
#include <memory>

namespace lw {

struct FrameCost {
    int drawCalls = 0;
    int triangles = 0;
};

// Draws the running scene: every live camera, then the interface. An OpenGL ES 3 context must be current for as long
// as it lives; its window needs no depth buffer and no multisampling.
class SceneRenderer {
public:
    SceneRenderer();
    ~SceneRenderer();

    // Into the context's own framebuffer, which is that large, with black bars where the game's aspect leaves room.
    FrameCost draw(Resolution window);
    // Draws a frame and has `present` show one. A software renderer's threads go on drawing after its calls return, so
    // there the picture shown is the last one drawn, which they finished while the game ran this frame.
    FrameCost drawAndPresent(Resolution window, const std::function<void()>& present);
    // The same into a picture of that size, whatever the size of the context's framebuffer.
    [[nodiscard]] Picture capture(Resolution size);
    [[nodiscard]] FrameCost lastCost() const;

private:
    class Passes;
    std::unique_ptr<Passes> passes;
    bool hasPicture = false;
};

} // namespace lw
