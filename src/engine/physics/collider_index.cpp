/*
 * Keeps a bounding-volume tree of colliders for each layer and answers box and ray searches with
 * candidates from them. Changes only add a collider to its layer's moved list; gather() has
 * catchUp() work that list into the tree before it searches the layer. The results lie in one
 * buffer that the next search clears, and each collider stores its own layer, list slot and leaf,
 * so these must change together with the lists and trees.
 */
#include "engine/physics/collider_index.h"

#include "engine/core/prefetch.h"
#include "engine/physics/bullet_math.h"
#include "engine/scene/scene_object.h"

#include <bit>
#include <utility>

namespace lw {
namespace {

// A leaf is this much larger than its collider, so that a running figure leaves the tree alone for tens of steps:
// putting a leaf back walks down from the root, which in a crowd of thousands reads nodes all over memory.
constexpr float LEAF_MARGIN = 3;

btDbvtVolume volumeOf(const Bounds& bounds) {
    return btDbvtVolume::FromMM(toBullet(bounds.min), toBullet(bounds.max));
}

} // namespace

ColliderIndex& ColliderIndex::instance() {
    // Never destroyed, like the scene whose colliders it lists.
    static ColliderIndex& index = *new ColliderIndex;
    return index;
}

void ColliderIndex::noteChange(Collider& collider) {
    const int layer = collider.object().layer();
    // On a change of layer the collider must leave its old tree and old moved list first, because
    // its leaf and slot mean something only there. A new collider is unlisted, so remove() does
    // nothing for it.
    if (collider.indexedLayer != layer) {
        remove(collider);
        collider.indexedLayer = layer;
    }
    // However often a collider moves between two searches, it is listed once.
    if (collider.movedSlot == Collider::UNLISTED) {
        std::vector<Collider*>& moved = layers.at(layer).moved;
        collider.movedSlot = int(moved.size());
        moved.push_back(&collider);
    }
}

void ColliderIndex::remove(Collider& collider) {
    if (collider.indexedLayer == Collider::UNLISTED)
        return;
    Layer& layer = layers.at(std::exchange(collider.indexedLayer, Collider::UNLISTED));
    if (collider.leaf)
        layer.tree.remove(std::exchange(collider.leaf, nullptr));
    if (collider.movedSlot != Collider::UNLISTED) {
        // The last entry fills the gap, so removal takes constant time. If the collider is itself
        // the last, it is written over itself and then popped, which is why its slot is cleared
        // only afterwards.
        layer.moved[collider.movedSlot] = layer.moved.back();
        layer.moved.back()->movedSlot = collider.movedSlot;
        layer.moved.pop_back();
        collider.movedSlot = Collider::UNLISTED;
    }
}

// The colliders that a crowd moves lie each in memory of its own, so they are asked for ahead.
void ColliderIndex::catchUp(Layer& layer) {
    const std::vector<Collider*>& moved = layer.moved;
    for (std::size_t i = 0; i < moved.size(); ++i) {
        if (i + PREFETCH_FAR < moved.size())
            prefetch(moved[i + PREFETCH_FAR], sizeof(SphereCollider));
        if (i + PREFETCH_NEAR < moved.size()) {
            moved[i + PREFETCH_NEAR]->object().prefetchTransform();
            if (const btDbvtNode* leaf = moved[i + PREFETCH_NEAR]->leaf)
                prefetch(leaf, sizeof(btDbvtNode));
        }
        if (i + PREFETCH_CLOSE < moved.size())
            moved[i + PREFETCH_CLOSE]->object().prefetchRelatives();
        Collider* collider = moved[i];
        // Must be cleared along with the list, or noteChange() would take the collider for listed
        // already and miss its next move.
        collider->movedSlot = Collider::UNLISTED;
        btDbvtVolume volume = volumeOf(collider->bounds());
        if (collider->leaf) {
            // Bullet leaves the leaf alone while its enlarged box still contains the new bounds.
            // Otherwise it enlarges the new bounds by the margin and puts the leaf back.
            layer.tree.update(collider->leaf, volume, LEAF_MARGIN);
        } else {
            // insert() adds no margin itself. Bounds 1 wide become 7 wide, 3 more on each side.
            volume.Expand(toBullet(Vec3(LEAF_MARGIN)));
            collider->leaf = layer.tree.insert(volume, collider);
        }
    }
    layer.moved.clear();
}

template <class Search>
std::span<Collider* const> ColliderIndex::gather(LayerMask mask, Search search) {
    gatherer.found.clear();
    // Each turn clears the lowest set bit: a mask of binary 1010 visits layer 1 and then layer 3.
    for (; mask != 0; mask &= mask - 1) {
        Layer& layer = layers[std::countr_zero(mask)];
        // Comes before the test for an empty tree, since the first colliders of a layer enter its
        // tree here.
        if (!layer.moved.empty())
            catchUp(layer);
        if (!layer.tree.empty())
            search(layer.tree);
    }
    return gatherer.found;
}

std::span<Collider* const> ColliderIndex::near(const Bounds& bounds, LayerMask mask) {
    const btDbvtVolume volume = volumeOf(bounds);
    return gather(mask,
                  [&](const btDbvt& tree) { tree.collideTVNoStackAlloc(tree.m_root, volume, boxStack, gatherer); });
}

std::span<Collider* const> ColliderIndex::along(Vec3 origin, Vec3 direction, float maxDistance, Vec3 halfSize,
                                                LayerMask mask) {
    btVector3 inverse(0, 0, 0);
    unsigned isNegative[3];
    for (int axis = 0; axis < 3; ++axis) {
        // A large finite number stands in for the infinite inverse of a zero component.
        inverse[axis] = direction[axis] == 0 ? BT_LARGE_FLOAT : 1 / direction[axis];
        isNegative[axis] = inverse[axis] < 0;
    }
    return gather(mask, [&](const btDbvt& tree) {
        // Bullet widens each node's box by the half size, so the travelling box is tested as a ray
        // from its centre.
        tree.rayTestInternal(tree.m_root, toBullet(origin), toBullet(origin + direction), inverse, isNegative,
                             maxDistance, toBullet(-halfSize), toBullet(halfSize), rayStack, gatherer);
    });
}

} // namespace lw
