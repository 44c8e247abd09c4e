#pragma once

#include "engine/device/screen.h"

struct SDL_Window;

namespace lw {

// A current OpenGL ES 3 context that needs no display, for SceneRenderer::capture. Throws std::runtime_error when
// there is none to be had.
class OffscreenContext {
public:
    // The framebuffer of its own is that large; SceneRenderer::capture draws elsewhere and needs none.
    explicit OffscreenContext(Resolution size = {16, 16});
    ~OffscreenContext();
    OffscreenContext(const OffscreenContext&) = delete;
    OffscreenContext& operator=(const OffscreenContext&) = delete;

    // Shows what has been drawn into its own framebuffer, and returns once the picture is finished.
    void present();

private:
    void release();

    SDL_Window* window = nullptr;
    void* context = nullptr;
};

} // namespace lw
