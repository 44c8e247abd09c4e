#pragma once

#include "engine/core/math.h"
#include "engine/ui/ui_rect.h"

#include <optional>

// Where a camera draws a model or a text in the world, worked out as the renderer draws it, so that the game's labels
// can keep apart and the tools can check them by the same boxes as the player sees.
namespace lw {

class Camera;
class MeshRenderer;
class TextMesh;

// A text's origin and the directions of its lines and columns, an em long, as a camera draws it.
struct TextPlane {
    Vec3 origin, across, up;

    [[nodiscard]] Vec3 at(Vec2 ems) const { return origin + across * ems.x + up * ems.y; }
};

// Turned square to the camera if the text faces it, kept within its pixel limits and moved by its offset; what hangs
// on an eased camera trails with its picture.
[[nodiscard]] TextPlane textPlaneOf(const TextMesh& text, const Camera& camera);

// On the screen, in pixels from the bottom left: the box round a mesh's points, or round a text's glyphs with the
// plate or the shadow that is drawn behind them. Nothing when the camera does not draw it (a text too small to read
// is not drawn), or when some of it lies behind the camera.
[[nodiscard]] std::optional<Box2> screenBoxOf(const MeshRenderer& mesh, const Camera& camera);
[[nodiscard]] std::optional<Box2> screenBoxOf(const TextMesh& text, const Camera& camera);

// The pixels of the screen that an em of the text takes upwards: what a change of its offset moves it by.
[[nodiscard]] float emPixelsOf(const TextMesh& text, const Camera& camera);

} // namespace lw
