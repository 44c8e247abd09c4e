#pragma once

#include "engine/animation/animation_set.h"
#include "engine/graphics/mesh_builder.h"

// The skeleton of a person six units tall, and the ways in which its legs carry it. The joints are "hips", "chest" and
// "head", and "arm", "forearm", "thigh", "shin" and "foot" followed by "Left" or "Right".
namespace lw::Human {

// At rest, with the limbs of the right side hanging straight down.
inline constexpr Vec3 HIPS{0, 3.05f, 0}, WAIST{0, 3.45f, 0}, NECK{0, 5.05f, 0};
inline constexpr Vec3 SHOULDER{0.98f, 4.7f, 0}, ELBOW{0.98f, 3.68f, 0}, PALM{0.98f, 2.55f, 0};
inline constexpr Vec3 HIP{0.43f, 2.95f, 0}, KNEE{0.43f, 1.65f, 0}, ANKLE{0.43f, 0.38f, 0};

// The shapes that follow each joint, written where they are at rest. Limbs are written for the right side.
struct Parts {
    using Part = void (*)(MeshBuilder&);
    Part hips, chest, head, arm, forearm, thigh, shin, foot;
};
void build(MeshBuilder& b, const Parts& parts);

// A body that rises through eight-sided sections, each with its width and depth.
void trunk(MeshBuilder& b, std::vector<MeshBuilder::HullSection> sections, float roundness = 0.5f);

// Hips and legs alone.
[[nodiscard]] Pose standing();
[[nodiscard]] Pose braced();
[[nodiscard]] Pose kneeling();
// A stride with each leg, in evenly spaced poses; the trunk swings with them.
[[nodiscard]] std::vector<Pose> running();
[[nodiscard]] std::vector<Pose> walking();

// The whole body, on the ground.
[[nodiscard]] Pose lyingOnBack();
[[nodiscard]] Pose lyingOnFace();

} // namespace lw::Human
