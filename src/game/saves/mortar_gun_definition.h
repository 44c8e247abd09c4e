#pragma once

#include "game/saves/placeable_object_definition.h"

namespace lw {

// What a mortar has bought and fitted. The mortar and its record both hold it.
struct MortarUpgrades {
    // Grades fitted: 0 standard, 1 medium, 2 advanced.
    int mortarGrade = 0;
    int shellsGrade = 0;
    int bombletsGrade = 0;

    // Purchases. The two triggers unlock the timer and the scanner.
    bool hasBoughtMortarMedium = false;
    bool hasBoughtMortarAdvanced = false;
    bool hasBoughtShellsMedium = false;
    bool hasBoughtShellsAdvanced = false;
    bool hasBoughtBombletsMedium = false;
    bool hasBoughtBombletsAdvanced = false;
    bool hasBoughtTriggerMedium = false;
    bool hasBoughtTriggerAdvanced = false;

    [[nodiscard]] MortarUpgrades& upgrades() { return *this; }
};

// A mortar's record: a placed object's, and its fire control and upgrades.
class MortarGunDefinition : public PlaceableObjectDefinition, public MortarUpgrades {
public:
    // Fire control. The mode is 0 by hand, 1 by timer and 2 by scanner.
    int firingMode = 0;
    int mortarCount = 32;
    Vec3 targetPosition{};
    Vec3 lockedTargetPosition{};
    bool firstTime = false;
    bool timedFiringIsEnabled = false;
    int timedFiringFrequency = 5;
    bool scannerFiringIsEnabled = false;

    void forEachField(const FieldVisitor& visit) override;
};

} // namespace lw
