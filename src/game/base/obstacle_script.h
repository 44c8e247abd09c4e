#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/behaviour.h"
#include "game/saves/game_state_definition.h"
#include "game/saves/mirrored_fields.h"
#include "game/saves/placeable_object_definition.h"

#include <array>
#include <string>

namespace lw {

class AlienScriptNew;
class ObjectPlacementScript;

// A structure that can be hurt and repaired: every placed object, and the base's blast door. Its colliders tagged
// "obstacle" are direct children. One that has yet to be built keeps its colliders off until then.
class ObstacleScript : public Behaviour {
public:
    // Set by the template: what it is. A static obstacle only blocks; aliens go round it and nothing hurts it.
    // `inventoryCategory` is "defensive", "structural" or "misc". Only a named structure's loss is announced.
    std::string displayName;
    std::string inventoryCategory;
    int maxHealth = 50;
    int health = 1;
    float percentagePointRepairCost = 0;
    int inflictsDamageEachTimeHit = 0;
    bool isStaticObstacle = false;
    bool isFire = false;
    bool isBaseBlastDoor = false;
    bool destroyWhenHealthIsEmpty = true;
    bool deathResultsInLevelFailed = false;

    // Set by the template, all optional: the health bar (a TextMesh), the warning below a fifth of its health, and
    // its sounds. The blast door plays on `localAudioSource`.
    Ref<SceneObject> healthBarLabel;
    bool displayHealthbarBackwards = false;
    bool shouldDisplayWarningWhenHealthCritical = false;
    std::string displayCriticalHealthHeading = "Critical Health Warning";
    std::string displayCriticalHealthMessage = "Object in need of repair";
    AudioClip destroyedSound;
    AudioClip beingAttackedSound;
    AudioClip beingAttackedSound2;
    Ref<AudioSource> localAudioSource;

    // Set by the template, all optional: dents. A bite is aimed from the alien's eye at the line between the two
    // points, or at the structure's position, and does no harm if that ray misses `dentableMeshCollider`.
    // `dentableMeshObject` is destroyed when dents are switched off, so it must not carry the visible model.
    Ref<DentableMesh> dentableMesh;
    Ref<SceneObject> dentableMeshObject;
    Ref<Collider> dentableMeshCollider;
    Ref<SceneObject> deformationPointOne;
    Ref<SceneObject> deformationPointTwo;
    float deformationAmountPerDamagePoint = 0.009f;
    float deformationRandomPositionHeightAdjustUpper = 1;
    float deformationRandomPositionHeightAdjustLower = -2;
    bool applyDeformationPositionOffset = true;

    // Set by the template: a structure that sinks loses half its height, up to `topOfObject`, with all its health.
    bool deformationSinkIntoGround = false;
    Ref<SceneObject> topOfObject;

    // Set by the template: a model template for each health band, index 0 for band 10 and index 9 for band 100, and
    // the model that it starts with. Each takes the place of the last. Bands may share a template.
    bool modelChangesWithHealth = false;
    std::array<std::string, 10> resource_name_model;
    Ref<SceneObject> modelIntegrityCurrent;

    // Set when the placement component binds the record.
    Ref<PlaceableObjectDefinition> placeableObjectDefinitionScript;
    Ref<ObjectPlacementScript> objectPlacementScript;

    // A bite, or with no alien a blast, which leaves no dent.
    void inflictDamage(int damage, Ref<AlienScriptNew> alientWhoInflictedDamage);
    void inflictDamage(int damage);
    void inflictPercentageDamage(int percentageDamage);
    // Also how a structure is sold. It happens once, however often it is called.
    void setDead();
    [[nodiscard]] bool isDead() const { return hasDied; }

    // The caller charges for it. A dead structure stays as it is.
    void repairToPercentage(int percentage);
    // 0 when there is nothing to repair.
    [[nodiscard]] int getCostOfRepairingToPercentage(int targetPercentage);
    // 0..1, and the same for a display: then a low one brings up the repair advice and the critical warning.
    [[nodiscard]] float healthFraction() const;
    float getCurrentHealthPercentage();
    void updateHealthBar();
    void updatePropertiesOfDefinition();

    void performDeformation(int damage);
    void performDeformationIfNotFullHealth();
    void disableDeformationStuff();

private:
    void start() override;

    // obstacle_script.cpp
    void registerObjectsForOverlayTransparency();
    void registerHealthBarVisibilityCallback();
    void takeDamage(int damage, bool deformWithDamage);
    void collapse();
    void playBeingAttackedSound();
    [[nodiscard]] std::string getHealthBarDisplayTextValue();

    // obstacle_deformation.cpp
    void takeDentingBite(int damage, const AlienScriptNew& alien);
    bool dentAlong(Vec3 from, Vec3 towards, float reach, float force);
    void dentBlastDoor(int damage);
    [[nodiscard]] Vec3 getRandomDeformationPoint() const;
    void measureSinking();
    void sinkTo(float depth);
    void repairDeformation(int newHealth);
    [[nodiscard]] int getCurrentHealthBand() const;
    void showModelForHealthBand();

    bool hasDied = false;
    int currentHealthBand = 100;
    float deformationHeightPerDamagePoint = 0;
    float sunkDepth = 0;
    float baseBuildingTimeLastPlayedBeingAttacked = 0;
    Ref<TextMesh> healthBarTextMesh;
};

// A trigger round a structure, on a direct child of it, that tells aliens that they are near.
class InObstacleVicinityScript : public Behaviour {
public:
    float frequencyToConsiderVicinity = 0.02f;

private:
    void onTriggerStay(Collider& other) override;
    void onTriggerExit(Collider& other) override;

    float considerNext = 0;
};

// Switches every collider of the object and of its children, active or not.
void setCollidersEnabled(const SceneObject& object, bool areEnabled);

// The fields that a structure and its record hold alike. A health of -1 in the record keeps the template's, so
// loading them is the placement's.
template <class Visit>
void forEachMirroredField(ObstacleScript& live, PlaceableObjectDefinition& record, Visit visit) {
    visit(live.health, record.health, Mirror::ToRecord);
    visit(live.maxHealth, record.maxHealth, Mirror::ToRecord);
}

// The base's blast door keeps its health in the game-state record instead, copied in when the game is saved.
template <class Visit>
void forEachMirroredField(ObstacleScript& blastDoor, GameStateDefinition& record, Visit visit) {
    visit(blastDoor.health, record.baseHealth, Mirror::AtSave);
    visit(blastDoor.maxHealth, record.baseMaxHealth, Mirror::AtSave);
}

} // namespace lw
