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
    record.positionX = MarineScriptNew::CHAMBER_EXIT.x;
    record.positionZ = MarineScriptNew::CHAMBER_EXIT.y;
}

} // namespace

Ref<SceneObject> MarineScriptNew::fromFlyWeight(Ref<SceneObject> mdObject) {
    MarineDefinition& record = *mdObject->get<MarineDefinition>();
    if (record.inLazarusChamber)
        releaseFromChamber(record);

    SceneObject& body = Scene::instantiate("Marine", {record.positionX, 0, record.positionZ});
    MarineScriptNew& marine = *body.get<MarineScriptNew>();
    marine.marineDefinition = mdObject;
    marine.marineDefinitionScript = record;
    marine.copyFromRecord(record);
    marine.copyKitFromRecord(record);
    marine.takeCrewIdentity();
    marine.standOnGround();
    marine.ultimateTargetPosition = body.position();
    if (record.isRidingOnTruck)
        marine.resumeRide();
    return body;
}

void MarineScriptNew::copyFromRecord(const MarineDefinition& record) {
    marineNumber = record.marineNumber;
    marineProfilePhotoNumber = record.marineProfilePhotoNumber;
    rank = record.rank;
    isACroucher = record.isACroucher;
    state = record.state;
    health = record.health;
    isDead = wasDeadFromFlyweight = record.isDead;
    waveKilledIn = record.waveKilledIn;
}

void MarineScriptNew::copyKitFromRecord(const MarineDefinition& record) {
    bulletDamage = record.bulletDamage;
    gunFiringRate = record.gunFiringRate;
    hasBoughtBulletsMedium = record.hasBoughtBulletsMedium;
    hasBoughtBulletsHeavy = record.hasBoughtBulletsHeavy;

    firingGrenadesMode = record.firingGrenadesMode;
    grenadeCost = record.grenadeCost;
    grenadeDamage = record.grenadeDamage;
    grenadeBlastScale = record.grenadeBlastScale;
    fireNextGrenadeAfterDuration = record.fireNextGrenadeAfterDuration;
    countGrenadeShellsRemainingStandard = record.countGrenadeShellsRemainingStandard;
    countGrenadeShellsRemainingMedium = record.countGrenadeShellsRemainingMedium;
    countGrenadeShellsRemainingHeavy = record.countGrenadeShellsRemainingHeavy;
    hasBoughtGrenadesMedium = record.hasBoughtGrenadesMedium;
    hasBoughtGrenadesHeavy = record.hasBoughtGrenadesHeavy;

    armourHealthMedium = record.armourHealthMedium;
    armourHealthHeavy = record.armourHealthHeavy;
    hasBoughtArmourMedium = record.hasBoughtArmourMedium;
    hasBoughtArmourHeavy = record.hasBoughtArmourHeavy;
    equipArmour(record.armourLevel);

    usingMotionTracker = record.usingMotionTracker;
    scannerObject->setActive(usingMotionTracker);
    handHeldScanner->setActive(usingMotionTracker);

    flameThrowerScript->remainingFuel = record.flameThrowerFuel;
    if (record.primaryWeapon == PRIMARY_WEAPON_PULSE_RIFLE)
        setPrimaryWeaponPulseRifle();
    else
        setPrimaryWeaponFlameThrower();
}

void MarineScriptNew::takeCrewIdentity() {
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
    rank = marineDefinitionScript->rank = std::move(newRank);
}

void MarineScriptNew::recordPosition() {
    if (!marineDefinitionScript)
        return;
    const Vec3 here = position();
    marineDefinitionScript->positionX = here.x;
    marineDefinitionScript->positionZ = here.z;
}

void MarineScriptNew::recordUltimateTarget() {
    marineDefinitionScript->ultimateTargetX = ultimateTargetPosition.x;
    marineDefinitionScript->ultimateTargetY = ultimateTargetPosition.y;
    marineDefinitionScript->ultimateTargetZ = ultimateTargetPosition.z;
}

void MarineScriptNew::recordShellCounts() {
    marineDefinitionScript->countGrenadeShellsRemainingStandard = countGrenadeShellsRemainingStandard;
    marineDefinitionScript->countGrenadeShellsRemainingMedium = countGrenadeShellsRemainingMedium;
    marineDefinitionScript->countGrenadeShellsRemainingHeavy = countGrenadeShellsRemainingHeavy;
}

void MarineScriptNew::recordArmour() {
    marineDefinitionScript->armourHealthMedium = armourHealthMedium;
    marineDefinitionScript->armourHealthHeavy = armourHealthHeavy;
    marineDefinitionScript->hasBoughtArmourMedium = hasBoughtArmourMedium;
    marineDefinitionScript->hasBoughtArmourHeavy = hasBoughtArmourHeavy;
}

} // namespace lw
