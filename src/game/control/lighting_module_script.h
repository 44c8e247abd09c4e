#pragma once

#include "engine/scene/behaviour.h"

namespace lw {

class ObjectPlacementScript;

// The bulb of a placed lighting module: lit while the module has power. The template sets both fields.
class LightingModuleScript : public Behaviour {
public:
    Ref<SceneObject> bulb;
    Ref<ObjectPlacementScript> objectPlacementScript;

private:
    void start() override;
    void periodicallyCheckIsOperational();
    [[nodiscard]] bool shouldBeLit() const;
};

} // namespace lw
