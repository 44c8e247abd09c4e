#pragma once

#include "game/base/gun_turret_script.h"

namespace lw {

// On a sentry gun's main object: the way to its turret, and the ring that shows its range while it is being placed.
class SentryGunScript : public Behaviour {
public:
    // Set by the template. The ring starts hidden.
    Ref<SceneObject> rangeSphere;
    Ref<SceneObject> rotatingGun;

    Ref<gunTurretScript> gunScript;

    void initialiseGunScriptIfNull() {
        if (!gunScript)
            gunScript = rotatingGun->get<gunTurretScript>();
    }
    void showRangeSphere() { rangeSphere->show(); }
    void hideRangeSphere() { rangeSphere->hide(); }

private:
    void onCreate() override { initialiseGunScriptIfNull(); }
};

} // namespace lw
