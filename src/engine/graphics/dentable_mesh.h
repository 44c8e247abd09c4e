#pragma once

#include "engine/graphics/mesh.h"
#include "engine/scene/component.h"

#include <vector>

namespace lw {

// Dents and scorches a model where it is struck, and beats it out again. Other users of the same mesh are not affected.
class DentableMesh : public Component {
public:
    // Set by the template: the model to dent. When empty, the first one on or below this object or else its parent.
    Ref<MeshRenderer> target;
    // The reach of one dent, and the furthest that any point can be pushed, in world units.
    float radius = 2.5f;
    float maxDepth = 0.9f;

    // Both in world space. The dent is centred on the model's nearest point and is as deep as the force is long.
    void deform(Vec3 point, Vec3 force);
    // Takes away that fraction of every dent; 1 or more restores the model.
    void repair(float fraction);
    [[nodiscard]] bool isDented() const { return intact != nullptr; }

private:
    void beginDenting();
    void showDents();

    MeshPtr intact;
    // The intact mesh with its long edges split, and how far each point of each of its pieces has been pushed.
    Mesh subdivided;
    std::vector<std::vector<Vec3>> offsets;
};

} // namespace lw
