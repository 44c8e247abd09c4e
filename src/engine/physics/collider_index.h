#pragma once

#include "engine/physics/collider.h"

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include <array>
#include <span>

namespace lw {

// The live colliders, in a bounding-volume tree for each layer. A collider that moves only leaves a note, and a tree
// catches up with its notes when it is searched, so a layer that nobody searches costs nothing.
//
// A search gives candidates, good until the next search. Their order depends on the tree's history: put them in order
// with `comesFirst` before it can affect play.
class ColliderIndex {
public:
    [[nodiscard]] static ColliderIndex& instance();
    [[nodiscard]] static bool comesFirst(const Collider* a, const Collider* b) { return a->serial < b->serial; }

    // For a collider that is new, has moved or has changed layer.
    void noteChange(Collider& collider);
    void remove(Collider& collider);

    [[nodiscard]] std::span<Collider* const> near(const Bounds& bounds, LayerMask mask);
    // Near the way of a box of `halfSize` that travels along a unit direction.
    [[nodiscard]] std::span<Collider* const> along(Vec3 origin, Vec3 direction, float maxDistance, Vec3 halfSize,
                                                   LayerMask mask);

private:
    struct Layer {
        btDbvt tree;
        std::vector<Collider*> moved;
    };
    struct Gatherer : btDbvt::ICollide {
        std::vector<Collider*> found;

        using ICollide::Process;
        void Process(const btDbvtNode* leaf) override { found.push_back(static_cast<Collider*>(leaf->data)); }
    };

    template <class Search>
    std::span<Collider* const> gather(LayerMask mask, Search search);
    static void catchUp(Layer& layer);

    std::array<Layer, LAYER_COUNT> layers;
    Gatherer gatherer;
    btNodeStack boxStack;
    btNodeStack rayStack;
};

} // namespace lw
