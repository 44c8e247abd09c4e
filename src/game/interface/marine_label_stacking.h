#pragma once

#include "engine/scene/behaviour.h"

#include <map>
#include <optional>
#include <set>
#include <vector>

namespace lw {

class Camera;
class TextMesh;

// Keeps the labels in the world apart, in the drone's view as on the map, at any zoom. The labels of one owner, a
// marine or any other object, stand clear of one another, the lowest in its place. Each marine's labels then move up
// together, as one block, until they clear those of the marines below them and the marines' marks on the map, his
// own among them, and the map's own marks (MapMark), the truck's, a wreck's and a downed drone's. Every other
// object's labels, a structure's or the truck's bars, a mark's caption, then give way in turn, the lowest on the screen
// first: they move up together until they clear the marines, all those marks and the labels below them, and rest in
// their own places again once nothing is in the way. It goes by the boxes in which the renderer draws each label, plate
// and all, and each mark. It only moves the labels within their own plane, so nothing that the game decides depends on
// it.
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
