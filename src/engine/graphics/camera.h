#pragma once

#include "engine/graphics/frustum.h"
#include "engine/scene/component.h"

#include <memory>

namespace lw {

// A picture that a camera draws into and a RawImage shows.
struct RenderTexture {
    int width = 256;
    int height = 256;
};
using RenderTexturePtr = std::shared_ptr<RenderTexture>;

// Looks along its object's forward axis. Screen points are pixels of the game's resolution, or of the target texture,
// from the bottom left.
class Camera : public Listed<Camera> {
public:
    enum class Clear {
        // The live Atmosphere's sky; `background` when there is none, or when the camera is orthographic or blind.
        Sky,
        Background,
        // What earlier cameras drew shows through.
        DepthOnly,
    };
    struct Pose {
        Vec3 position{};
        Quat rotation = NO_ROTATION;
    };

    // The lens. The field of view is vertical, and the orthographic size is half the height seen.
    float fieldOfView = 60;
    bool orthographic = false;
    float orthographicSize = 100;
    float nearClip = 0.5f;
    float farClip = 3000;

    // What is drawn, and where. Cameras draw in order of depth, lowest first.
    LayerMask cullingMask = ALL_LAYERS;
    Clear clear = Clear::Sky;
    Color background{0, 0, 0, 1};
    float depth = 0;
    // Left, bottom, width and height, as fractions of the screen.
    Vec4 viewport{0, 0, 1, 1};
    RenderTexturePtr targetTexture;
    // Light added to everything that this camera sees, for a map or a night sight.
    float extraLight = 0;
    // A fixed light from over its shoulder takes the place of the sun, the sky and the fog.
    bool hasStudioLight = false;

    // Seconds by which the drawn picture trails a camera that is moved in steps. What hangs on the camera trails with
    // it. Rays and visibility always use the true pose.
    float pictureEasing = 0;

    // The live camera whose object is tagged "MainCamera", or else the first to draw on the screen; empty without one.
    [[nodiscard]] static Ref<Camera> main();

    [[nodiscard]] Ray screenPointToRay(Vec2 point) const;
    // In both, z is the distance in front of the camera.
    [[nodiscard]] Vec3 screenToWorldPoint(Vec3 point) const;
    [[nodiscard]] Vec3 worldToScreenPoint(Vec3 point) const;

    [[nodiscard]] Vec2 pixelSize() const;
    [[nodiscard]] Pose pose() const;
    [[nodiscard]] Pose drawnPose() const { return pictureEasing > 0 && hasEasedPose ? easedPose : pose(); }
    [[nodiscard]] Mat4 worldToClip(const Pose& from) const;
    [[nodiscard]] Frustum frustum() const { return Frustum(worldToClip(pose())); }
    // Half the width and height seen at that distance.
    [[nodiscard]] Vec2 halfExtentAt(float distance) const;

    // The engine calls this once a frame.
    static void easePictures(float seconds);

private:
    void onEnable() override { hasEasedPose = false; }
    [[nodiscard]] Vec2 pixelOrigin() const;

    Pose easedPose;
    bool hasEasedPose = false;
};

} // namespace lw
