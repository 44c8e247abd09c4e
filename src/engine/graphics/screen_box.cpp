/*
 * Works out where a camera puts a mesh or a text on the screen. For a text, textPlaneOf first
 * finds the plane it is drawn in, with its limits of size applied, and screenBoxOf projects the
 * four corners of its glyphs, widened for the plate or shadow; for a mesh it projects each point.
 * Both gather their points in a ScreenBounds, which gives no box once one point lies behind the
 * camera.
 */
#include "engine/graphics/screen_box.h"

#include "engine/graphics/camera.h"
#include "engine/graphics/mesh.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/text_mesh.h"
#include "engine/scene/scene_object.h"

#include <glm/ext/matrix_transform.hpp>

#include <limits>

namespace lw {
namespace {

Mat4 matrixOf(const Camera::Pose& pose) {
    return glm::translate(Mat4(1), pose.position) * glm::mat4_cast(pose.rotation);
}

bool isDrawnBy(const Renderer& renderer, const Camera& camera) {
    return renderer.isComponentEnabled() && renderer.object().isActive() &&
           (camera.cullingMask & (LayerMask{1} << renderer.object().layer())) != 0;
}

// Grows as points are added to it.
struct ScreenBounds {
    // Starts inside out, so that the first point sets both corners.
    Box2 box{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    bool hasPoints = false;
    bool isBehind = false;

    void add(const Camera& camera, Vec3 point) {
        const Vec3 onScreen = camera.worldToScreenPoint(point);
        hasPoints = true;
        isBehind = isBehind || onScreen.z <= 0;
        box = {glm::min(box.min, Vec2(onScreen)), glm::max(box.max, Vec2(onScreen))};
    }
    [[nodiscard]] std::optional<Box2> seen() const {
        return hasPoints && !isBehind ? std::optional(box) : std::nullopt;
    }
};

float emPixelsOf(const TextPlane& plane, const Camera& camera) {
    return length(Vec2(camera.worldToScreenPoint(plane.origin + plane.up)) -
                  Vec2(camera.worldToScreenPoint(plane.origin)));
}

} // namespace

TextPlane textPlaneOf(const TextMesh& text, const Camera& camera) {
    const SceneObject& object = text.object();
    const Mat4 drawn = matrixOf(camera.drawnPose());
    // Taken out of the camera's pose and put into the drawn one, an object below the camera keeps
    // its place in the eased picture.
    const bool trails = camera.pictureEasing > 0 && object.isWithin(camera.object());
    const Mat4 matrix =
        trails ? drawn * glm::inverse(matrixOf(camera.pose())) * object.worldMatrix() : object.worldMatrix();
    TextPlane plane{matrix[3], Vec3(matrix[0]) * text.size, Vec3(matrix[1]) * text.size};
    if (text.facesCamera)
        plane = {plane.origin, Vec3(drawn[0]) * length(plane.up), Vec3(drawn[1]) * length(plane.up)};

    // In pixels of a picture 720 high, which the text's limits are given in.
    const float depth = dot(plane.origin - Vec3(drawn[3]), Vec3(drawn[2]));
    // With a half extent of 0.5 at distance 1 and a depth of 10, a unit is 360 / 0.5 / 10 = 72
    // pixels. The floor under the depth keeps the divisor above zero for a text level with the
    // camera or behind it.
    const float pixelsPerUnit = 360 / camera.halfExtentAt(1).y / (camera.orthographic ? 1 : std::max(depth, 0.01f));
    const float pixels = length(plane.up) * pixelsPerUnit;
    // The lower limit is applied last and wins if the two conflict; a maxPixels of 0 sets no upper
    // limit.
    const float wanted = std::max(text.maxPixels > 0 ? std::min(pixels, text.maxPixels) : pixels, text.minPixels);
    if (pixels > 0) {
        plane.across *= wanted / pixels;
        plane.up *= wanted / pixels;
    }
    // Moved after the resizing, so that an offset of one em is an em as drawn.
    plane.origin = plane.at(text.offset);
    return plane;
}

std::optional<Box2> screenBoxOf(const MeshRenderer& mesh, const Camera& camera) {
    if (!mesh.mesh || !isDrawnBy(mesh, camera))
        return std::nullopt;
    const Mat4 toWorld = mesh.object().worldMatrix();
    ScreenBounds bounds;
    for (const Mesh::Piece& piece : mesh.mesh->pieces)
        for (const Vec3 point : piece.points)
            bounds.add(camera, Vec3(toWorld * Vec4(point, 1)));
    return bounds.seen();
}

std::optional<Box2> screenBoxOf(const TextMesh& text, const Camera& camera) {
    const std::span<const TextQuad> quads = text.quads();
    if (quads.empty() || !isDrawnBy(text, camera))
        return std::nullopt;
    Box2 ems{quads.front().min, quads.front().max};
    for (const TextQuad& quad : quads)
        ems = {glm::min(ems.min, quad.min), glm::max(ems.max, quad.max)};
    // A shadow widens the box on its own side only: glyphs from 0 to 1 each way come to 0 to 1.07
    // across and -0.07 to 1 upwards.
    if (text.backing.a > 0)
        ems = {ems.min - TextMesh::BACKING_MARGIN, ems.max + TextMesh::BACKING_MARGIN};
    else
        ems = {glm::min(ems.min, ems.min + TextMesh::SHADOW_OFFSET),
               glm::max(ems.max, ems.max + TextMesh::SHADOW_OFFSET)};
    const TextPlane plane = textPlaneOf(text, camera);
    if (emPixelsOf(plane, camera) < TextMesh::LEAST_PIXELS)
        return std::nullopt;
    ScreenBounds bounds;
    for (const Vec2 corner : {ems.min, ems.max, Vec2(ems.min.x, ems.max.y), Vec2(ems.max.x, ems.min.y)})
        bounds.add(camera, plane.at(corner));
    return bounds.seen();
}

float emPixelsOf(const TextMesh& text, const Camera& camera) {
    return emPixelsOf(textPlaneOf(text, camera), camera);
}

} // namespace lw
