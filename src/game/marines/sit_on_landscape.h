#pragma once

#include "engine/scene/behaviour.h"

namespace lw {

// Keeps its object on the ground, from its start and then every `frequency` seconds, until it is disabled.
class SitOnLandscape : public Behaviour {
public:
    float frequency = 0.3f;
    float heightOffset = 0.2f;

private:
    void start() override;
    void sitOnLandscape();
};

// The same for a part of something that moves: in every physics step.
class sitOnLandscapeEachStep : public Behaviour {
public:
    float heightOffset = 0.2f;

private:
    void onCreate() override { home = object().localPosition(); }
    void physicsStep() override;

    Vec3 home{};
};

} // namespace lw
