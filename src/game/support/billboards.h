#pragma once

#include "engine/scene/behaviour.h"

namespace lw {

// Holds the chosen world Euler angles of its object.
class fixAxisRotation : public Behaviour {
public:
    bool fixX = false;
    bool fixY = false;
    bool fixZ = false;
    float rotX = 0;
    float rotY = 0;
    float rotZ = 0;

private:
    void frame() override;
};

} // namespace lw
