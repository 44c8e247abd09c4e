#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/core/class_wide.h"
#include "engine/scene/behaviour.h"

#include <vector>

namespace lw {

// Shakes the terrain to the sound of sirens, and damages the base's structures when the shaking stops. It sits on the
// terrain, beside an audio source.
class QuakeScript : public Behaviour {
public:
    // Set by the scene. Their lengths time the quake.
    AudioClip quakeFadeInSound;
    AudioClip quakeSound;
    AudioClip quakeFadeOutSound;
    AudioClip sirenSound;

    // Of each structure's full health.
    int percentageDamageToInflict = 0;

    // Shakes for that many seconds once the fade-in has played.
    void quake(int duration);

    static void registerDamageableObject(SceneObject& structure) { objectsToDamage.emplace_back(structure); }
    static void resetStatics() { objectsToDamage.clear(); }

private:
    void start() override;
    void moveTerrain();
    void stopShaking();
    void damageObjects() const;
    void play(AudioClip clip) const;

    static inline std::vector<Ref<SceneObject>> objectsToDamage;
    LW_CLASS_WIDE(objectsToDamage);
    Vec3 origTerrainPosition{};
    bool isMovingDown = true;
};

// Marks a structure, on the object with its ObstacleScript, as one that a quake damages.
class QuakeDamagableScrpt : public Behaviour {
    void start() override { QuakeScript::registerDamageableObject(object()); }
};

} // namespace lw
