/*
 * Builds a marine from its saved record and writes later changes back to it. fromFlyWeight first
 * corrects the record of a marine under treatment, then creates the body, links and loads the
 * record, and only then sets identity, ground height and target. A ride on the truck is resumed
 * last, when the marine is complete.
 */
#include "engine/scene/scene.h"
#include "game/control/level_start_state_script.h"
#include "game/marines/flame_thrower_script.h"
#include "game/marines/marine_script_new.h"
#include "game/saves/marine_definition.h"

namespace lw {
namespace {

// The time spent in the chamber is not saved, so a load finishes the treatment.
void releaseFromChamber(MarineDefinition& record) {
    record.inLazarusChamber = false;
    record.isDead = false;
    record.health = MarineScriptNew::resurrectionHealth;
    // CHAMBER_EXIT is a flat point, so its y is the z of the world.
    record.positionX = MarineScriptNew::CHAMBER_EXIT.x;
    record.positionZ = MarineScriptNew::CHAMBER_EXIT.y;
}

} // namespace

Ref<SceneObject> MarineScriptNew::fromFlyWeight(Ref<SceneObject> mdObject) {
    MarineDefinition& record = *mdObject->get<MarineDefinition>();
    // Has to come before the body is created, as it changes the position used there and the health
    // and death loaded afterwards.
    if (record.inLazarusChamber)
        releaseFromChamber(record);

    SceneObject& body = Scene::instantiate("Marine", {record.positionX, 0, record.positionZ});
    MarineScriptNew& marine = *body.get<MarineScriptNew>();
    marine.marineDefinition = mdObject;
    marine.marineDefinitionScript = record;
    marine.loadFromRecord(record);
    marine.takeCrewIdentity();
    marine.standOnGround();
    // The marine's own spot, taken after it is put on the ground, so a loaded marine has nowhere
    // to run to.
    marine.ultimateTargetPosition = body.position();
    if (record.isRidingOnTruck)
        marine.resumeRide();
    return body;
}

void MarineScriptNew::loadFromRecord(MarineDefinition& record) {
    loadMirroredFields(*this, record);
    wasDeadFromFlyweight = isDead;
    equipArmour(record.armourLevel);
    scannerObject->setActive(usingMotionTracker);
    handHeldScanner->setActive(usingMotionTracker);
    loadMirroredFields(*flameThrowerScript, record);
    // Any value other than the pulse rifle gives the flame thrower.
    if (record.primaryWeapon == PRIMARY_WEAPON_PULSE_RIFLE)
        setPrimaryWeaponPulseRifle();
    else
        setPrimaryWeaponFlameThrower();
}

void MarineScriptNew::takeCrewIdentity() {
    // A marine without a squad number has no entry in the crew lists and keeps the identity it
    // has.
    if (!hasSquadNumber())
        return;
    const std::size_t index = squadIndex();
    firstName = LevelStartStateScript::defaultFirstNameMarine[index];
    surname = LevelStartStateScript::defaultSurnameMarine[index];
    rank = LevelStartStateScript::defaultRankMarine[index];
    serialNumber = LevelStartStateScript::defaultSerialNumberMarine[index];
    customProfilePhoto = LevelStartStateScript::customProfilePhotoMarine[index];
}

void MarineScriptNew::setRank(std::string newRank) {
    writeThrough(rank, std::move(newRank));
}

void MarineScriptNew::recordPosition() {
    if (!marineDefinitionScript)
        return;
    // Height is not recorded; on loading, the body starts at 0 and standOnGround finds the height
    // again.
    const Vec3 here = position();
    marineDefinitionScript->positionX = here.x;
    marineDefinitionScript->positionZ = here.z;
}

} // namespace lw
