#pragma once

#include "engine/graphics/camera.h"
#include "engine/graphics/image_effect.h"

#include <array>

namespace lw {

// A square of the ground plane.
struct GroundPatch {
    Vec3 centre{};
    float side = 0;

    // Moved onto a grid of that many cells a side, so that what is drawn into it does not shimmer as it moves.
    [[nodiscard]] GroundPatch snapped(int cells) const;
    [[nodiscard]] bool reaches(Vec3 point, float margin) const {
        return std::max(std::abs(point.x - centre.x), std::abs(point.z - centre.z)) < side / 2 + margin;
    }
};

// What one camera sees in this frame.
struct View {
    // Sizes in pixels are given for a picture of this height.
    static constexpr float REFERENCE_HEIGHT = 720;

    View(const Camera& camera, float pictureHeight);

    const Camera& camera;
    Vec3 eye, right, up, forward;
    Mat4 worldToClip;
    Frustum frustum;
    float pictureHeight;
    // The camera's live image effects; 0 for those that it lacks.
    std::array<float, ImageEffect::KIND_COUNT> effects{};
    float flipIntensity = 0;

    [[nodiscard]] bool shows(const SceneObject& object) const;
    [[nodiscard]] Vec3 towardsEye(Vec3 from) const { return camera.orthographic ? -forward : eye - from; }
    [[nodiscard]] float depthOf(Vec3 point) const { return dot(point - eye, forward); }
    [[nodiscard]] float pixelsPerUnit(float distance) const {
        return camera.orthographic ? pixelsAtUnitDistance : pixelsAtUnitDistance / std::max(distance, 0.01f);
    }
    // The ground near enough for shadows and pools of light to be worth drawing.
    [[nodiscard]] GroundPatch nearGround() const;

    // What hangs on an eased camera is drawn as if it hung on the eased pose: `trail` takes it there.
    [[nodiscard]] bool carries(const SceneObject& object) const;
    Mat4 trail;

private:
    float pixelsAtUnitDistance;
};

} // namespace lw
