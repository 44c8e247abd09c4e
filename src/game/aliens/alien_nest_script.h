#pragma once

#include "engine/scene/behaviour.h"
#include "game/marines/squad_size.h"
#include "game/saves/mirrored_fields.h"
#include "game/saves/placeable_object_definition.h"

#include <array>
#include <string>

namespace lw {

class GeneratorScript;

// A nest: the spire that aliens pour out of. Every hit wakes its guards and chips its shell; its death pays a bounty
// and counts towards ending the wave early.
class AlienNestScript : public Behaviour {
public:
    static constexpr int SHELL_SECTION_COUNT = 33;

    // Set by the template. The generators' objects, the queens' too, are direct children of the nest.
    int maxHealth = 1000;
    Ref<GeneratorScript> generator;
    Ref<SceneObject> alienGenerator;
    Ref<SceneObject> underAttackGuardsGenerator;

    // Set by the template: what marines turn to, what their sight rays must hit, what the drone must face to discover
    // the nest, what missiles and bomblets sense, and the trigger that notices marines.
    Ref<SceneObject> eggShell;
    Ref<SceneObject> nestIsVisible;
    Ref<SceneObject> isVisibleGameObject;
    Ref<SceneObject> missileSensitive;
    Ref<SceneObject> marineInVicinityDetector;

    // Set by the template: the map label and the health bar (a TextMesh), the shell in the order in which it breaks,
    // and fires and explosions, which start hidden. An explosion hides itself again.
    Ref<SceneObject> nestLabelForSchematicView;
    Ref<SceneObject> healthBarLabel;
    std::array<Ref<SceneObject>, SHELL_SECTION_COUNT> nestShellSections;
    std::array<Ref<SceneObject>, SHELL_SECTION_COUNT> nestShellSectionsInner;
    std::array<Ref<SceneObject>, 4> nestFire;
    std::array<Ref<SceneObject>, 14> nestExplosions;

    // Set by the level set-up.
    int nestNumber = 0;
    int sectorNumber = 0;
    int bountyValueCredits = 1000;

    // How it is faring. `stateOfAwareness` is "peaceTime" or "underAttack".
    int health = 0;
    bool isDead = false;
    bool marinesInVicinity = false;
    std::string stateOfAwareness;
    Ref<SceneObject> lastMarineWhoFiredGunAtNest;

    void setValuesFromFlyWeight(Ref<SceneObject> recordObject);
    void inflictDamage(int damageAmount, Ref<SceneObject> marineWhoFiredGun = nullptr);
    void guardReturnedToBase(Ref<SceneObject> guard);

private:
    void start() override;
    void setUp();
    void setUnderAttack();
    void setPeaceTime();
    void handleDisplayOfHealthbar();
    void updateHealthBar();
    void breakNestShell();
    void setDead();
    void switchOffRemains();

    bool isSetUp = false;
    float currentHealthPercentage = 1;
    Ref<PlaceableObjectDefinition> placeableObjectDefinitionScript;
    Ref<GeneratorScript> underAttackGuardGeneratorScript;
    Ref<TextMesh> healthBarLabelTextMesh;
};

// The nest's receiver of flame particles, beside the collider that they strike. A hit burns a little at once, and
// goes on burning once a second for a while after the flame has gone.
class AlienNestFlameThrowerColliderScript : public Behaviour {
public:
    // Set by the template. The frequencies are seconds between two counted events.
    Ref<AlienNestScript> nestScript;
    int inflictDamageAmount = 2;
    int inflictResidualDamageAmount = 0;
    float inflictDamageFrequency = 0.2f;
    float residualFlameDamageFrequency = 0.7f;
    float frequencyToRecordHits = 0.1f;

private:
    void start() override;
    void onParticleHit(SceneObject& emitter) override;
    void inflictDamage();
    void FixedTimeStep();

    float timeLastIgnited = 0;
    std::array<float, SQUAD_SIZE> timeLastHitByMarine{};
    std::array<float, SQUAD_SIZE> timeLastResidualFlameInflictedDamageMarine{};
};

// The fields that a nest and its record hold alike. A dead nest is not rebuilt.
template <class Visit>
void forEachMirroredField(AlienNestScript& live, PlaceableObjectDefinition& record, Visit visit) {
    visit(live.health, record.health);
    visit(live.isDead, record.isDead, Mirror::ToRecord);
}

} // namespace lw
