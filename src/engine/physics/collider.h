#pragma once

#include "engine/physics/shape.h"
#include "engine/scene/component.h"

#include <optional>
#include <vector>

struct btDbvtNode;

namespace lw {

struct RayHit {
    // The collider's own object, not the root of its figure.
    Ref<SceneObject> object;
    Ref<Collider> collider;
    Vec3 point{};
    Vec3 normal{};
    float distance = 0;
};

// A volume on its object's layer that rays can hit and triggers can sense. It follows the object's position, rotation
// and scale, and blocks nothing. There are no collision events: a shell that must know what it strikes is a trigger.
//
//     root.add<CapsuleCollider>(0.5f, 2.0f, Vec3{0, 1, 0});
//     root.addChild("sensor").setLayer(Layer::SENSOR).add<SphereCollider>(40.0f).sense(maskOf(Layer::ALIEN));
//
// Each begins a cache line, like its object.
class alignas(64) Collider : public Component {
public:
    // Makes it a trigger: every physics step, the behaviours on its object hear of the colliders of these layers that
    // enter it, stay in it (from the step of entry on) and leave it. Other colliders on the same object are ignored.
    Collider& sense(LayerMask layers);
    [[nodiscard]] bool isTrigger() const { return sensed != 0; }

    // In the object's own space.
    [[nodiscard]] Vec3 centre() const { return localCentre; }

    // These are in world space, and answer for a collider that is switched off too.
    [[nodiscard]] const Shape& shape() const;
    [[nodiscard]] Bounds bounds() const { return shape().bounds(); }
    [[nodiscard]] Vec3 closestPoint(Vec3 point) const { return shape().closestPoint(point); }
    [[nodiscard]] bool contains(Vec3 point) const { return shape().overlaps(Shape::sphere(point, 0)); }
    // A ray that starts inside does not hit.
    [[nodiscard]] std::optional<RayHit> raycast(const Ray& ray, float maxDistance);

protected:
    explicit Collider(Vec3 centre) : localCentre(centre) {}
    void shapeChanged();

private:
    friend class ColliderIndex;
    friend class TriggerPass;

    static constexpr int UNLISTED = -1;

    [[nodiscard]] virtual Shape placeInWorld() const = 0;
    void liveStateChanged() final;
    void placementChanged() final { shapeChanged(); }

    // What a move of its object touches comes first, beside the engine's own fields, in one cache line.
    mutable bool placedIsStale = true;
    // Set while the trigger being examined has found this collider but not yet matched it with a contact.
    bool isNewlyFound = false;

    // Its entry in the index of colliders.
    int indexedLayer = UNLISTED;
    int movedSlot = UNLISTED;
    btDbvtNode* leaf = nullptr;
    // Counts the times that any collider went live, so it gives an order and tells one spell of life from the next.
    // 0 while it is not live.
    std::uint64_t serial = 0;

    LayerMask sensed = 0;
    Vec3 localCentre;
    mutable Shape placed;

    // A trigger's place among the live triggers, and what was inside it at the last step.
    struct Contact {
        std::uint64_t serial;
        Collider* collider;
        EntityId id;
    };
    int triggerSlot = UNLISTED;
    std::vector<Contact> contacts;
};

// Its radius grows with the largest of the object's scales.
class SphereCollider : public Collider {
public:
    explicit SphereCollider(float radius = 0.5f, Vec3 centre = ORIGIN) : Collider(centre), localRadius(radius) {}

    [[nodiscard]] float radius() const { return localRadius; }
    SphereCollider& setRadius(float radius);

private:
    [[nodiscard]] Shape placeInWorld() const override;

    float localRadius;
};

// `size` is the whole length of each side.
class BoxCollider : public Collider {
public:
    explicit BoxCollider(Vec3 size = Vec3(1), Vec3 centre = ORIGIN) : Collider(centre), localSize(size) {}

    [[nodiscard]] Vec3 size() const { return localSize; }
    BoxCollider& setSize(Vec3 size);

private:
    [[nodiscard]] Shape placeInWorld() const override;

    Vec3 localSize;
};

// Stands along the object's y axis. `height` runs from tip to tip.
class CapsuleCollider : public Collider {
public:
    explicit CapsuleCollider(float radius = 0.5f, float height = 2, Vec3 centre = ORIGIN)
        : Collider(centre), localRadius(radius), localHeight(height) {}

    [[nodiscard]] float radius() const { return localRadius; }
    [[nodiscard]] float height() const { return localHeight; }
    CapsuleCollider& setRadius(float radius);
    CapsuleCollider& setHeight(float height);

private:
    [[nodiscard]] Shape placeInWorld() const override;

    float localRadius;
    float localHeight;
};

// Everything below the surface of a terrain, which must be on the same object.
class TerrainCollider : public Collider {
public:
    explicit TerrainCollider(Terrain& terrain);

private:
    [[nodiscard]] Shape placeInWorld() const override;

    Ref<Terrain> terrain;
};

} // namespace lw
