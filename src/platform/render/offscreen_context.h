#pragma once

struct SDL_Window;

namespace lw {

// A current OpenGL ES 3 context that needs no display, for SceneRenderer::capture. Throws std::runtime_error when
// there is none to be had.
class OffscreenContext {
public:
    OffscreenContext();
    ~OffscreenContext();
    OffscreenContext(const OffscreenContext&) = delete;
    OffscreenContext& operator=(const OffscreenContext&) = delete;

private:
    void release();

    SDL_Window* window = nullptr;
    void* context = nullptr;
};

} // namespace lw
