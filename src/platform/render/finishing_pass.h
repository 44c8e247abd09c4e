#pragma once

#include "platform/render/gl_objects.h"
#include "platform/render/view.h"

#include <map>
#include <string>

namespace lw {

// Copies a camera's picture into the viewport, smoothing its edges and applying all of its image effects on the way.
// Each combination has a shader of its own, so that what is switched off costs nothing.
class FinishingPass {
public:
    void draw(const View& view, const Gl::Target& picture, bool smoothEdges, FrameCost& cost);

private:
    std::map<std::string, Gl::Program> programs;
};

} // namespace lw
