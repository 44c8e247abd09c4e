/*
 * Runs the mortar's fire-control panel: aiming, the firing mode, the timer's interval and the
 * warnings. While aiming, setTargetPosition() moves targetPosition alone; confirmTargetting()
 * copies it to lockedTargetPosition, where shells are sent and the scanner's sensor stands. Fields
 * that the save record mirrors are changed here through writeThrough, so that the two stay alike.
 * The display is worked out again from that state, partly on a change and partly by the timers
 * that start() arms, which also pick up new upgrades.
 */
#include "game/base/mortar_gun_script.h"

#include "engine/ui/dropdown.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "game/saves/mortar_gun_definition.h"

#include <fmt/format.h>

namespace lw {

namespace {

// The drop-down's options, by firing mode.
constexpr std::array<std::string_view, 3> FIRING_MODE_NAMES{"MANUAL", "TIMER", "SCANNER"};

// As in "1,234.50m".
std::string measurement(float value, char unit) {
    // The commas go in from right to left, so an insertion doesn't shift the places still to come.
    // 1234.5 becomes "1234.50" with its point at 4, so one comma goes in at 1; 234.5 has its point
    // at 3, which gives 0 and no comma.
    std::string text = fmt::format("{:.2f}", value);
    for (int comma = int(text.find('.')) - 3; comma > 0; comma -= 3)
        text.insert(std::size_t(comma), 1, ',');
    return text + unit;
}

} // namespace

void mortarGunScript::startTargetting() {
    setTargetting(true);
    setTargetPosition(targetPosition, false);
}

void mortarGunScript::confirmTargetting() {
    setTargetting(false);
    // Comes after the flag is cleared, so both warnings go. An out-of-range point is still locked;
    // canFire() is what refuses to shoot at it.
    showRangeWarnings();
    writeThrough(lockedTargetPosition, targetPosition);
    mortarAutoFireSensorCollider->setPosition(lockedTargetPosition);
}

// The mortar's own place is at distance 0, "near" with the default minimum of 20, so canFire()
// refuses until a target is locked.
void mortarGunScript::takeOwnPositionAsTarget() {
    writeThrough(targetPosition, position());
    writeThrough(lockedTargetPosition, position());
    mortarAutoFireSensorCollider->setPosition(lockedTargetPosition);
}

void mortarGunScript::cancelTargetting() {
    setTargetting(false);
    showRangeWarnings();
}

void mortarGunScript::closeCanvasClicked() {
    hideControlPanel();
    if (isCurrentlyTargetting)
        cancelTargetting();
}

void mortarGunScript::setTargetting(bool isTargetting) {
    isCurrentlyTargetting = isTargetting;
    currentlyTargettingMortarGun = isTargetting ? this : nullptr;
    buttonSelectTarget->setActive(!isTargetting);
    buttonLockTarget->setActive(isTargetting);
    buttonFire->setActive(!isTargetting);
    buttonFiringBlocked->setActive(isTargetting);
    mortarAutoFireSensorCollider->setActive(!isTargetting);
    showTargetArea();
}

void mortarGunScript::setTargetPosition(Vec3 target, bool showPrompts) {
    if (showPrompts) {
        textDistanceToTarget->object().show();
        textTimeToTarget->object().show();
        promptDistanceToTarget->show();
        promptTimeToTarget->show();
    }
    writeThrough(targetPosition, target);
    // The rings turn with the mortar, so they are placed afterwards.
    object().lookAt(target);
    for (const Ref<SceneObject>& projector : targetAreaProjectors())
        projector->setPosition(target).setRotation(NO_ROTATION);
    showDistanceAndTime();
    showRangeWarnings();
}

void mortarGunScript::setCorrectTargetSizeifTargettingMode() {
    showTargetArea();
    showRangeWarnings();
    buttonFiringBlocked->setActive(mortarCount <= 0 || isTargetValidDistanceFromMortar(targetPosition) != "ok");
    showDistanceAndTime();
    showMortarCount();
}

std::array<Ref<SceneObject>, 3> mortarGunScript::targetAreaProjectors() const {
    return {mortarTargetAreaProjectorStd, mortarTargetAreaProjectorMid, mortarTargetAreaProjectorAdv};
}

void mortarGunScript::showTargetArea() {
    int grade = 0;
    // Relies on the order of targetAreaProjectors(): with shellsGrade 1, while aiming, the middle
    // ring shows and the other two are hidden.
    for (const Ref<SceneObject>& projector : targetAreaProjectors())
        projector->setActive(grade++ == shellsGrade && isCurrentlyTargetting);
}

void mortarGunScript::showRangeWarnings() {
    const std::string_view range = isTargetValidDistanceFromMortar(targetPosition);
    targetTooNearWarningMessage->setActive(isCurrentlyTargetting && range == "near");
    targetTooFarWarningMessage->setActive(isCurrentlyTargetting && range == "far");
}

void mortarGunScript::showDistanceAndTime() {
    textDistanceToTarget->setText(measurement(distance(position(), targetPosition), 'm'));
    textTimeToTarget->setText(measurement(calculateFlightTimeToTarget(targetPosition), 's'));
}

void mortarGunScript::showMortarCount() {
    mortarCountPrompt->setText(fmt::format("MORTAR COUNT : {}", mortarCount));
}

void mortarGunScript::timedFiringToggleChanged() {
    // The toggle itself is the live setting, which timedFiring() reads, so just the saved copy
    // needs updating.
    if (mortarGunDefinitionScript)
        mortarGunDefinitionScript->timedFiringIsEnabled = toggleTimerFiringActivated->isOn();
}

void mortarGunScript::scannerFiringToggleChanged() {
    if (mortarGunDefinitionScript)
        mortarGunDefinitionScript->scannerFiringIsEnabled = toggleScannerFiringActivated->isOn();
}

void mortarGunScript::timerFiringIntervalIncrement() {
    setTimedFiringFrequency(timedFiringFrequency + 1);
}

void mortarGunScript::timerFiringIntervalDecrement() {
    // The interval can't be stepped down below the reload time: at grade 0, with 5.5 seconds, 7
    // goes to 6 but 6 stays, as 5 is too short.
    if (float(timedFiringFrequency - 1) >= firingRate())
        setTimedFiringFrequency(timedFiringFrequency - 1);
}

void mortarGunScript::setTimedFiringFrequency(int seconds) {
    writeThrough(timedFiringFrequency, seconds);
    textTimerFiringInterval->setText(std::to_string(seconds));
}

// Catches up with the upgrade view, which unlocks modes and can choose one.
void mortarGunScript::configureFiringModeDropDownOptions() {
    std::vector<std::string>& options = firingModeDropDown->options;
    // Modes are looked up by name, as an option's index can differ from its mode: with the
    // advanced trigger alone, "SCANNER" is option 1 but mode 2.
    const auto optionFor = [&](int mode) { return std::ranges::find(options, FIRING_MODE_NAMES.at(mode)); };
    if (hasBoughtTriggerMedium && optionFor(FIRING_MODE_TIMER) == options.end())
        options.emplace_back(FIRING_MODE_NAMES[FIRING_MODE_TIMER]);
    if (hasBoughtTriggerAdvanced && optionFor(FIRING_MODE_SCANNER) == options.end())
        options.emplace_back(FIRING_MODE_NAMES[FIRING_MODE_SCANNER]);

    // Searched after the additions, since growing the vector can invalidate earlier iterators.
    const auto current = optionFor(firingMode);
    if (current != options.end() && *current != firingModeDropDown->shownText()) {
        firingModeDropDown->setValue(int(current - options.begin()));
        enableFiringOptionsAccordingly();
    }
}

void mortarGunScript::firingModeChanged() {
    const auto chosen = std::ranges::find(FIRING_MODE_NAMES, firingModeDropDown->shownText());
    // The index in FIRING_MODE_NAMES is the mode, so the names must keep the order of the
    // FIRING_MODE constants. An unknown text keeps the present mode.
    writeThrough(firingMode, chosen != FIRING_MODE_NAMES.end() ? int(chosen - FIRING_MODE_NAMES.begin()) : firingMode);
    enableFiringOptionsAccordingly();
}

void mortarGunScript::enableFiringOptionsAccordingly() {
    firingModeManualObjects->setActive(firingMode == FIRING_MODE_MANUAL);
    firingModeTimerObjects->setActive(firingMode == FIRING_MODE_TIMER);
    firingModeScannerObjects->setActive(firingMode == FIRING_MODE_SCANNER);
    // setTargetting() also switches the sensor, whatever the mode; triggered() checks the mode
    // itself, so a sensor that is on outside scanner mode fires nothing.
    mortarAutoFireSensorCollider->setActive(firingMode == FIRING_MODE_SCANNER);
}

} // namespace lw
