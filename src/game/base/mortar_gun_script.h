#pragma once

#include "engine/core/class_wide.h"
#include "game/base/landmine_script.h"
#include "game/saves/mirrored_fields.h"
#include "game/saves/mortar_gun_definition.h"

#include <array>
#include <string_view>

namespace lw {

class ObjectPlacementScript;
class clusterMortarShellScript;

// The mortar, which lobs cluster shells at a locked target: on the fire button, on a timer, or when its scanner at the
// target senses an alien. Each mortar has its own fire-control panel, and mirrors its state into its save record.
// Its whole object is turned to point at the target.
class mortarGunScript : public Behaviour, public LandmineTriggerable, public MortarUpgrades {
public:
    static constexpr int FIRING_MODE_MANUAL = 0;
    static constexpr int FIRING_MODE_TIMER = 1;
    static constexpr int FIRING_MODE_SCANNER = 2;

    // By mortar grade: seconds between shots, and range. By shell grade: units a second.
    static constexpr std::array<float, 3> FIRING_RATES{5.5f, 4, 2.5f};
    static constexpr std::array<float, 3> FIRING_RANGES{200, 300, 400};
    static constexpr std::array<float, 3> SHELL_SPEEDS{50, 80, 110};

    // The mortar that taps on the terrain are aiming, if any.
    static inline Ref<mortarGunScript> currentlyTargettingMortarGun;
    LW_CLASS_WIDE(currentlyTargettingMortarGun);

    // Set by the template: the stock, the read-out above the mortar, the flash (which hides itself) and the sounds.
    int maxMortarCount = 32;
    float firingRangeMin = 20;
    Ref<TextMesh> ammoReadout;
    Ref<SceneObject> gunFireFlare;
    Ref<AudioSource> gunFiringAudioSource;
    Ref<AudioSource> mortarShellFallingAudioSource;

    // Set by the template: children that are moved out to the target. The scanner carries a LandmineScript in
    // mortar-trigger mode; the three target rings, by shell grade, start hidden and are kept level.
    Ref<SceneObject> mortarAutoFireSensorCollider;
    Ref<Collider> mortarAutoFireSensorSphereCollider;
    Ref<SceneObject> mortarTargetAreaProjectorStd;
    Ref<SceneObject> mortarTargetAreaProjectorMid;
    Ref<SceneObject> mortarTargetAreaProjectorAdv;

    // Set by the template: the fire-control panel, which starts hidden. The blocked and reloading buttons stand in the
    // fire button's place. The drop-down starts with the one option "MANUAL".
    Ref<SceneObject> canvasControlPanel;
    Ref<SceneObject> buttonSelectTarget;
    Ref<SceneObject> buttonLockTarget;
    Ref<SceneObject> buttonFire;
    Ref<SceneObject> buttonFiringBlocked;
    Ref<SceneObject> buttonReloading;
    Ref<Dropdown> firingModeDropDown;
    Ref<SceneObject> firingModeManualObjects;
    Ref<SceneObject> firingModeTimerObjects;
    Ref<SceneObject> firingModeScannerObjects;
    Ref<Toggle> toggleTimerFiringActivated;
    Ref<Toggle> toggleScannerFiringActivated;
    Ref<Text> textTimerFiringInterval;
    Ref<Text> textDistanceToTarget;
    Ref<Text> textTimeToTarget;
    Ref<SceneObject> promptDistanceToTarget;
    Ref<SceneObject> promptTimeToTarget;
    Ref<Text> mortarCountPrompt;
    Ref<SceneObject> targetTooFarWarningMessage;
    Ref<SceneObject> targetTooNearWarningMessage;

    // Set when the placement component binds the record.
    Ref<MortarGunDefinition> mortarGunDefinitionScript;
    Ref<ObjectPlacementScript> objectPlacementScript;

    // Firing. `targetPosition` is the point being aimed at; shells go to the locked one.
    int firingMode = FIRING_MODE_MANUAL;
    int timedFiringFrequency = 5;
    int mortarCount = 32;
    Vec3 targetPosition{};
    Vec3 lockedTargetPosition{};
    bool isCurrentlyTargetting = false;

    // The panel's controls.
    void fire();
    void startTargetting();
    void confirmTargetting();
    void cancelTargetting();
    void closeCanvasClicked();
    void firingModeChanged();
    void timedFiringToggleChanged();
    void scannerFiringToggleChanged();
    void timerFiringIntervalIncrement();
    void timerFiringIntervalDecrement();

    void showControlPanel() { canvasControlPanel->show(); }
    void hideControlPanel() { canvasControlPanel->hide(); }
    void enableFiringOptionsAccordingly();
    void setTargetPosition(Vec3 target, bool showPrompts = true);
    // A new mortar's target, until the player chooses one: its own place.
    void takeOwnPositionAsTarget();
    // "near", "far" or "ok".
    [[nodiscard]] std::string_view isTargetValidDistanceFromMortar(Vec3 point) const;
    void triggered() override;
    // The caller charges for it.
    void reloadToPercentage(int percentage);
    void setValuesFromFlyWeight(Ref<SceneObject> recordObject);
    // Sets one of the fields that the record mirrors, and the record's copy of it.
    template <class Field, class Value>
    void writeThrough(Field& field, Value&& value) {
        lw::writeThrough(*this, mortarGunDefinitionScript, field, std::forward<Value>(value));
    }

private:
    void start() override;
    void physicsStep() override;
    void onDestroy() override;

    // mortar_gun_script.cpp
    [[nodiscard]] float firingRate() const;
    [[nodiscard]] float calculateFlightTimeToTarget(Vec3 target) const;
    [[nodiscard]] bool canFire() const;
    void beginReloading();
    void mortarShellArrivesAtTarget(float flightTime, Vec3 target);
    Routine playNextFrame(Ref<AudioSource> source);
    void timedFiring();
    void setMortarCount(int count);
    void drawReadout();

    // mortar_fire_control.cpp
    void setCorrectTargetSizeifTargettingMode();
    void setTargetting(bool isTargetting);
    [[nodiscard]] std::array<Ref<SceneObject>, 3> targetAreaProjectors() const;
    void showTargetArea();
    void showRangeWarnings();
    void showDistanceAndTime();
    void showMortarCount();
    void setTimedFiringFrequency(int seconds);
    void configureFiringModeDropDownOptions();

    float timeLastFired = 0;
    bool hasShownCritical = false;
    std::array<Ref<clusterMortarShellScript>, 5> listCacheMortarShells;
    std::size_t currentMortarShellIndex = 0;
};

// The fields that a mortar and its record hold alike. The target and the timer's interval are read back by aiming and
// setting them again.
template <class Visit>
void forEachMirroredField(mortarGunScript& live, MortarGunDefinition& record, Visit visit) {
    visit(live.firingMode, record.firingMode);
    visit(live.mortarCount, record.mortarCount);
    visit(live.mortarCount, record.ammunitionCount, Mirror::ToRecord);
    visit(live.timedFiringFrequency, record.timedFiringFrequency, Mirror::ToRecord);
    visit(live.targetPosition, record.targetPosition, Mirror::ToRecord);
    visit(live.lockedTargetPosition, record.lockedTargetPosition, Mirror::ToRecord);
    visit(live.upgrades(), record.upgrades());
}

} // namespace lw
