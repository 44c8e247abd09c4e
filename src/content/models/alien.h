#pragma once

#include "engine/animation/animation_set.h"
#include "engine/fwd.h"

namespace lw {

enum class Caste { Runner, Queen };

struct AlienFigure {
    // Carries the renderer and the animator.
    SceneObject& model;
    Animator& animator;
    // Hidden.
    SceneObject& plating;
};

// The look of an alien and nothing more, on a new child "rig_Hips". A runner is 7 units long; a queen is built to the
// same scale, and her parent enlarges her.
AlienFigure addAlienFigure(SceneObject& parent, Caste caste);

// "running1".."running3", "walking1".."walking4", "idle1".."idle5", "attack1".."attack5", "death1".."death6",
// "death_instant" and "deathFromGroundExplosion".
[[nodiscard]] AnimationSetPtr alienAnimations(Caste caste);

} // namespace lw
