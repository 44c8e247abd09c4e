#pragma once

#include "engine/scene/scene_object.h"

// Where a marine's loose pieces sit in each posture. Every pose is local to the piece's parent, in rig units, which
// are far smaller than the world's: the template gives each piece a scaled mount.
namespace lw::RigPoses {

struct Pose {
    Vec3 position;
    Vec3 eulerAngles;

    void applyTo(SceneObject& piece) const { piece.setLocalPosition(position).setLocalEulerAngles(eulerAngles); }
};

struct Weapons {
    Pose pulseRifle;
    Pose flameThrower = pulseRifle;
};

inline constexpr Weapons WEAPONS_ATTACKING{{{16.7f, 84.7f, 14.6f}, {11.757f, 365.222f, -268.423f}}};
inline constexpr Weapons WEAPONS_CROUCHING{{{15.46776f, 82.96716f, 22.51116f}, {17.285f, 365.465f, -267.806f}}};
inline constexpr Weapons WEAPONS_RUNNING{{{29.2f, 71.9f, 18.8f}, {15.726f, 369.655f, -282.985f}}};
inline constexpr Weapons WEAPONS_STANDING{
    {{8, 77.2f, -3}, {-4.249f, 388.646f, -255.5f}},
    {{-0.4f, 100, 4.8f}, {-2.167f, 10.295f, 102.149f}},
};

struct Pads {
    Pose leftArm;
    Pose rightArm;
    Pose leftThigh;
    Pose rightThigh;
};

inline constexpr Pads PADS_CROUCHING{
    {{-1, 30.8f, -8.9f}, {272.149f, 269.168f, 75.493f}},
    {{5.3f, 37.5f, -6.6f}, {274.577f, 316.45f, 0.711f}},
    {{5.108076f, 95.89867f, 26.29206f}, {264.551f, -11.75201f, 192.488f}},
    {{-3.6f, 89.2f, 25.8f}, {275.158f, 131.831f, 45.482f}},
};
inline constexpr Pads PADS_STANDING{
    {{-10.27997f, 32.88731f, 4.551876f}, {278.57f, 107.602f, 340.292f}},
    {{5.124491f, 37.59541f, -6.414707f}, {279.636f, 316.825f, 0.339f}},
    {{8.321386f, 93.39309f, 25.30693f}, {265.584f, 5.265991f, 176.191f}},
    {{1.5f, 88.9f, 26.1f}, {275.158f, 131.831f, 45.482f}},
};
inline constexpr Pads PADS_RUNNING{
    PADS_CROUCHING.leftArm,
    PADS_CROUCHING.rightArm,
    {{-2, 96.4f, 26.3f}, {264.559f, 12.922f, 167.922f}},
    PADS_STANDING.rightThigh,
};

// The scanner is posed only while the marine's helmet camera is watched.
inline constexpr Pose SCANNER_STANDING{{-217.2f, 173.2f, -24.4f}, {18.495f, -85.41f, -69.988f}};
inline constexpr Pose SCANNER_RUNNING{{-233.4f, 77.1f, 88.7f}, {37.678f, -45.582f, -50.973f}};

// Local to the marine's `helmetCameraPosition`. In a fight with the scanner up the camera stands further forward.
inline constexpr Vec3 HELMET_CAMERA{40, 70, 30};
inline constexpr Vec3 HELMET_CAMERA_OVER_SCANNER{40, 70, 50};

} // namespace lw::RigPoses
