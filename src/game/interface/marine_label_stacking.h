#pragma once

#include "engine/scene/behaviour.h"

#include <map>
#include <optional>
#include <set>
#include <vector>

namespace lw {

class Camera;
class TextMesh;

// Keeps a marine's name and bars whole, in the drone's view as on the map. A marine's own labels stand clear of one
// another; each marine's labels then move up together, as one block, until they clear those of the marines below
// them; and every other label in the world, a structure's or the truck's bars, a caption, gives way to the marines in
// turn: the labels of one object move up together until they clear every marine's block, and rest in their own
// places again once no marine stands there. It only moves the labels within their own plane, so nothing that the game
// decides depends on it.
class MarineLabelStacking : public Behaviour {
private:
    struct Placed;
    struct Block;

    void lateFrame() override;
    void stack(const Camera& camera);
    [[nodiscard]] std::vector<Block> marineBlocks(const Camera& camera, std::set<EntityId>& marineLabels);
    [[nodiscard]] std::vector<Block> otherBlocks(const Camera& camera, const std::set<EntityId>& marineLabels);
    // Where the label rests on the screen, if the camera draws it.
    [[nodiscard]] std::optional<Placed> placedOf(TextMesh& label, const Camera& camera);
    // The label's place when nothing is in its way, in ems.
    float restingOffset(const TextMesh& label);

    std::map<EntityId, float> restingOffsets;
};

} // namespace lw
