#pragma once

#include "platform/render/gl_objects.h"
#include "platform/render/lighting.h"

namespace lw {

// Paints the atmosphere's gradient, stars, sun and clouds wherever nothing has been drawn.
class SkyPass {
public:
    SkyPass();

    // The picture has been cleared to the fog's colour, which is all that the sky shows below the horizon.
    void draw(const View& view, const Lighting& lighting, FrameCost& cost) const;

private:
    Gl::Program program;
    Gl::Texture cloudNoise;
};

} // namespace lw
