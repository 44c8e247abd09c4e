#pragma once

#include "engine/scene/behaviour.h"

namespace lw {

class DentableMesh;
class InputField;
class ObstacleScript;

// A panel for trying out how a structure dents, takes damage and is beaten out again, in a scene of one's own. The
// panel's buttons call the operations; the amounts come from its input field.
class testingDeformation : public Behaviour {
public:
    // Set by the scene.
    Ref<SceneObject> objectToDeform;
    Ref<Collider> objectToDeformCollider;
    Ref<DentableMesh> deformableMesh;
    Ref<ObstacleScript> obstacleToDamage;
    Ref<InputField> inputFieldRepairAmount;

    // A whole percentage of the structure's health.
    void inflictPercentageDamage();
    // A percentage of the dents, taken away.
    void repairTo();
    // A dent where a ray from the panel strikes the structure, near the middle of its model.
    void singleDamage();
};

} // namespace lw
