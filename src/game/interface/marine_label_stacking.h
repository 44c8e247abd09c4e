#pragma once

#include "engine/scene/behaviour.h"

#include <map>

namespace lw {

class Camera;
class TextMesh;

// Keeps the names and bars of marines who stand together from printing over each other, in the drone's view as on
// the map: each marine's labels move up together, as one block, until they clear those of the marines below them.
// It only moves the labels within their own plane, so nothing that the game decides depends on it.
class MarineLabelStacking : public Behaviour {
private:
    struct Block;

    void lateFrame() override;
    void stack(const Camera& camera);
    // The label's place when nothing is in its way, in ems.
    float restingOffset(const TextMesh& label);

    std::map<EntityId, float> restingOffsets;
};

} // namespace lw
