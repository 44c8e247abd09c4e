#pragma once

#include "game/saves/save_record.h"

namespace lw {

// A marine's bought kit and what is left of it. The marine and its record both hold it. Rates are seconds between
// shots; `grenadeCost` names the grade of shell being bought.
struct MarineKit {
    // Bullets and grenades.
    int bulletDamage = 1;
    float gunFiringRate = 0.1f;
    int grenadeDamage = 30;
    int grenadeCost = 20;
    float grenadeBlastScale = 1;
    float fireNextGrenadeAfterDuration = 1.2f;
    float countGrenadeShellsRemainingStandard = 0;
    float countGrenadeShellsRemainingMedium = 0;
    float countGrenadeShellsRemainingHeavy = 0;

    // What is left of each grade of armour.
    int armourHealthMedium = 0;
    int armourHealthHeavy = 0;

    // Purchases.
    bool hasBoughtArmourMedium = false;
    bool hasBoughtArmourHeavy = false;
    bool hasBoughtGrenadesMedium = false;
    bool hasBoughtGrenadesHeavy = false;
    bool hasBoughtBulletsMedium = false;
    bool hasBoughtBulletsHeavy = false;

    [[nodiscard]] MarineKit& kit() { return *this; }
};

// The record of one marine. The fields mirror the marine's own.
class MarineDefinition : public SaveRecord, public MarineKit {
public:
    // Who it is.
    int marineNumber = 0;
    std::string rank = "Corporal";
    int marineProfilePhotoNumber = 0;
    bool isACroucher = false;
    bool wasOriginallyACroucher = false;

    // How it is.
    int state = 0;
    int health = 20;
    bool isDead = false;
    bool inLazarusChamber = false;
    int waveKilledIn = 0;

    // Where it is, and where it is going.
    float positionX = 0;
    float positionZ = 0;
    float ultimateTargetX = 0;
    float ultimateTargetY = 0;
    float ultimateTargetZ = 0;
    bool isRidingOnTruck = false;

    // What it holds and wears. The fuel is in seconds of flame.
    int primaryWeapon = 0;
    bool usingMotionTracker = false;
    bool firingGrenadesMode = false;
    float flameThrowerFuel = 5;
    int armourLevel = 0;

    void forEachField(const FieldVisitor& visit) override;
};

} // namespace lw
