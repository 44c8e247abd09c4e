/*
 * Opens an OpenGL ES 3 context on SDL's offscreen video driver through a hidden window, and closes
 * both with the video system.
 */
#include "platform/render/offscreen_context.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include <stdexcept>
#include <string>

namespace lw {

OffscreenContext::OffscreenContext(Resolution size) {
    if (SDL_VideoInit("offscreen") == 0) {
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        window = SDL_CreateWindow("", 0, 0, size.width, size.height, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    }
    if (window)
        context = SDL_GL_CreateContext(window);
    if (!context) {
        // Copied first, since the SDL calls in the release may replace the message. The release is
        // called by hand because a constructor that throws never runs its own destructor.
        const std::string reason = SDL_GetError();
        release();
        throw std::runtime_error("no offscreen OpenGL ES 3 context: " + reason);
    }
}

OffscreenContext::~OffscreenContext() {
    release();
}

void OffscreenContext::present() {
    SDL_GL_SwapWindow(window);
    glFinish();
}

void OffscreenContext::release() {
    if (context)
        SDL_GL_DeleteContext(context);
    if (window)
        SDL_DestroyWindow(window);
    SDL_VideoQuit();
}

} // namespace lw
