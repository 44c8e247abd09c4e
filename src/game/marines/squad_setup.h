#pragma once

#include "engine/scene/behaviour.h"

namespace lw {

// Holds the squad's size at six, whatever the run was started with.
class ResetCountMarines : public Behaviour {
    void frame() override;
};

} // namespace lw
