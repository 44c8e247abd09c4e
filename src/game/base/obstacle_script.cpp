/*
 * Carries a structure's health from start-up through damage and repair to its end, and keeps its
 * record, health bar, sounds and model in step. Every kind of harm ends in takeDamage, which calls
 * collapse once health reaches 0; collapse then calls setDead, which can also be called directly
 * and then announces nothing. The flag hasDied is set once and turns away later damage and
 * repairs. A small trigger script at the end tells aliens when they are close to a structure.
 */
#include "game/base/obstacle_script.h"

#include "engine/audio/audio_source.h"
#include "engine/graphics/text_mesh.h"
#include "engine/physics/collider.h"
#include "game/aliens/alien_lookups.h"
#include "game/aliens/defensive_sector_monitor.h"
#include "game/base/barrier_sound_effects.h"
#include "game/base/in_vicinity_of_power_source_script.h"
#include "game/base/object_placement_script.h"
#include "game/control/game_instance.h"
#include "game/control/game_tag_comparer.h"
#include "game/control/general_dialog_window.h"
#include "game/control/run_state.h"
#include "game/frontend/display_settings.h"
#include "game/interface/advice_windows.h"
#include "game/interface/all_interactable_objects_panel_script.h"
#include "game/interface/bar_text.h"
#include "game/interface/display_state.h"
#include "game/interface/overlay_settings.h"
#include "game/interface/selection_state.h"
#include "game/saves/placeable_object_definition.h"

#include <fmt/format.h>

#include <cctype>

namespace lw {

namespace {

// Fractions of health. The tutorial shows everything a little over half, so that there is a repair to demonstrate.
constexpr float TUTORIAL_HEALTH = 0.51f;
// The tutorial's fixed 0.51 lies above both limits, so neither the advice nor the critical warning
// comes up there.
constexpr float NEEDS_REPAIR_BELOW = 0.5f;
constexpr float CRITICAL_BELOW = 0.2f;

// Seconds between two sounds of being struck.
constexpr float DOOR_SOUND_INTERVAL = 0.5f;
constexpr float SOUND_INTERVAL = 1;

// In whole numbers, because a float can fall just short and cost a point.
int percentageOf(int amount, int percentage) {
    // The product is taken in 64 bits, since a large amount times 100 could overflow an int. The
    // result is cut down to a whole number: 50 percent of 55 is 27.
    return int(std::int64_t{amount} * percentage / 100);
}

std::string upperCase(std::string text) {
    // toupper is undefined for negative values, which a plain char may hold, hence the cast to
    // unsigned char.
    for (char& letter : text)
        letter = char(std::toupper(static_cast<unsigned char>(letter)));
    return text;
}

void playSound(SceneObject& structure, AudioClip clip, float minInterval) {
    // Clips are optional, and without the shared sound player the structure is simply silent.
    if (clip && BarrierSoundEffects::INSTANCE)
        BarrierSoundEffects::INSTANCE->performAudioClip(structure, clip, minInterval);
}

} // namespace

void setCollidersEnabled(const SceneObject& object, bool areEnabled) {
    // Matches anything derived from Collider, then repeats the same for each child down the whole
    // tree.
    for (Component* component : object.components())
        if (auto* collider = dynamic_cast<Collider*>(component))
            collider->setEnabled(areEnabled);
    for (const SceneObject* child : object.children())
        setCollidersEnabled(*child, areEnabled);
}

void ObstacleScript::start() {
    const Ref<ObjectPlacementScript> placement = object().get<ObjectPlacementScript>();
    // A build progress label means that the structure is still to be built, so it must not block
    // or be hit yet.
    if (!isStaticObstacle && placement && placement->buildProgressBarLabel)
        setCollidersEnabled(object(), false);
    // The maximum goes out to the record, but health comes in from it. Sending health out as well
    // would overwrite the stored damage with the template's value.
    if (objectPlacementScript && placeableObjectDefinitionScript) {
        syncMirroredFields(*this, placeableObjectDefinitionScript, maxHealth);
        health = placeableObjectDefinitionScript->health;
    }
    // The band starts at 100, so a structure loaded with damage gets its proper model here. This
    // comes before the return below because a structure without a health bar needs it too.
    showModelForHealthBand();
    if (!healthBarLabel)
        return;
    // updateHealthBar does nothing until this is set, so it has to come before the call at the
    // end.
    healthBarTextMesh = healthBarLabel->get<TextMesh>();
    registerObjectsForOverlayTransparency();
    registerHealthBarVisibilityCallback();
    updateHealthBar();
}

void ObstacleScript::registerObjectsForOverlayTransparency() {
    DisplayState::registerObjectAffectedByOverlayTransparency(healthBarLabel);
    // Drone mode applies the setting of the transparency slider; every other mode gets a fixed 1.
    if (RunState::gameControlMode == RunState::GAME_CONTROL_MODE_DRONE)
        OverlaySettings::settingsTerminalOverlaysTransparencySliderChangedSt();
    else
        OverlaySettings::setTerminalOverlaysTransparencyTo(1);
}

// The category must match one of the three words exactly. With any other, the label is not tied to
// a visibility group.
void ObstacleScript::registerHealthBarVisibilityCallback() {
    if (inventoryCategory == "defensive")
        DisplayState::registerObjectAffectedByHealthbarVisibility("healthBarDefensive", healthBarLabel);
    else if (inventoryCategory == "structural")
        DisplayState::registerObjectAffectedByHealthbarVisibility("healthBarStructural", healthBarLabel);
    else if (inventoryCategory == "misc")
        DisplayState::registerObjectAffectedByHealthbarVisibility("healthBarMisc", healthBarLabel);
}

void ObstacleScript::inflictDamage(int damage, Ref<AlienScriptNew> alientWhoInflictedDamage) {
    // Handled before the quake test, so a blast still does harm during a quake. A static obstacle
    // is turned away later, in takeDamage.
    if (!alientWhoInflictedDamage) {
        takeDamage(damage, false);
        return;
    }
    // A bite ignored here also skips the harm done back to the alien and leaves its combat
    // running.
    if (isStaticObstacle || RunState::isQuakeOccuring)
        return;
    AlienScriptNew& alien = *alientWhoInflictedDamage;
    if (DisplaySettings::structuresDeform == 1)
        takeDentingBite(damage, alien);
    else
        takeDamage(damage, false);
    // The alien is hurt for the attempt, even when its bite missed the mesh and cost the structure
    // nothing.
    if (inflictsDamageEachTimeHit > 0)
        alien.inflictDamage(inflictsDamageEachTimeHit);
    alien.stopCombat();
}

void ObstacleScript::inflictDamage(int damage) {
    takeDamage(damage, true);
}

void ObstacleScript::inflictPercentageDamage(int percentageDamage) {
    // A share of the maximum, not of what is left: 20 percent of 250 takes 50 points however
    // damaged the structure is.
    takeDamage(percentageOf(maxHealth, percentageDamage), true);
}

// The record, bar, sound and dents are all dealt with before a possible collapse, because that may
// destroy the object. Health is not held at 0, so the last hit can leave it negative.
void ObstacleScript::takeDamage(int damage, bool deformWithDamage) {
    if (isStaticObstacle || hasDied)
        return;
    if (isBaseBlastDoor && GameInstance::INSTANCE)
        AdviceWindows::displayAdviceBlastDoors();
    health -= damage;
    updatePropertiesOfDefinition();
    updateHealthBar();
    playBeingAttackedSound();
    if (deformWithDamage)
        performDeformation(damage);
    if (health <= 0)
        collapse();
    showModelForHealthBand();
}

void ObstacleScript::collapse() {
    // The power source and the path update need the object, so they come before setDead, which may
    // destroy it.
    InVicinityOfPowerSourceScript::unregisterPowerSource(object());
    if (objectPlacementScript)
        objectPlacementScript->queuePathUpdate();
    setDead();
    if (!displayName.empty())
        GeneralDialogWindow::displayMessage(fmt::format("*** {} DESTROYED ***", upperCase(displayName)),
                                            displayName + " has been destroyed.");
}

void ObstacleScript::setDead() {
    // exchange returns the earlier value, so a second call leaves here. Otherwise the defensive
    // score would be lowered twice for one structure.
    if (std::exchange(hasDied, true))
        return;
    DefensiveSectorMonitor::decrementDefensiveScoreForObject(object());
    // Also matters for a structure that is not destroyed at zero health: it stays in the scene but
    // no longer blocks anything.
    setCollidersEnabled(object(), false);
    if (destroyWhenHealthIsEmpty) {
        playSound(object(), destroyedSound, 0);
        AllInteractableObjectsPanelScript::deRegisterObject(object());
        // The selection is dropped before the object goes, so that panels reading it are not left
        // with a destroyed one.
        if (SelectionState::currentlySelectedObject == object())
            SelectionState::unsetCurrentlySelectedObject();
        object().destroy();
    }
    // Separate from the destruction above, so a structure that stays in the scene can still end
    // the level.
    if (deathResultsInLevelFailed)
        RunState::baseBreached();
}

void ObstacleScript::repairToPercentage(int percentage) {
    if (hasDied)
        return;
    const int newHealth = percentageOf(maxHealth, percentage);
    // Has to come before health changes, because it works out the gain from the old value.
    // Afterwards the gain would always be 0.
    repairDeformation(newHealth);
    health = newHealth;
    updatePropertiesOfDefinition();
    updateHealthBar();
    showModelForHealthBand();
}

int ObstacleScript::getCostOfRepairingToPercentage(int targetPercentage) {
    // Health is rounded down, which counts a started point as missing: at 0.457 it reads 45, so
    // repairing to 100 is 55 points, and at 2 credits a point costs 110.
    const int points = targetPercentage - floorToInt(getCurrentHealthPercentage() * 100);
    return hasDied || points <= 0 ? 0 : roundToInt(float(points) * percentagePointRepairCost);
}

// Reading the value has side effects: at 0.15 both the advice and, if switched on, the critical
// warning are requested, on every call. Use healthFraction where only the number is wanted, as the
// health band does.
float ObstacleScript::getCurrentHealthPercentage() {
    const float fraction = healthFraction();
    if (fraction < NEEDS_REPAIR_BELOW && GameInstance::INSTANCE)
        AdviceWindows::displayAdviceObjectNeedsRepair();
    if (fraction < CRITICAL_BELOW && shouldDisplayWarningWhenHealthCritical)
        GeneralDialogWindow::displayMessage(displayCriticalHealthHeading, displayCriticalHealthMessage);
    return fraction;
}

float ObstacleScript::healthFraction() const {
    // In the tutorial the real health is ignored: 10 of 50 reads 0.51, not 0.2, and the bar, the
    // repair price and the model band all follow that. The casts prevent a whole-number division.
    return RunState::isTutorialMode ? TUTORIAL_HEALTH : float(health) / float(maxHealth);
}

void ObstacleScript::updateHealthBar() {
    if (healthBarTextMesh && !isStaticObstacle)
        healthBarTextMesh->setText(getHealthBarDisplayTextValue());
}

std::string ObstacleScript::getHealthBarDisplayTextValue() {
    return barText(getCurrentHealthPercentage(), HEALTH_BAR_PREFIX, displayHealthbarBackwards);
}

void ObstacleScript::updatePropertiesOfDefinition() {
    syncMirroredFields(*this, placeableObjectDefinitionScript, health);
}

void ObstacleScript::playBeingAttackedSound() {
    // The door keeps its own audio source and time stamp and sounds even during a quake. Other
    // structures use the shared player and stay quiet then.
    if (!isBaseBlastDoor) {
        if (RunState::isQuakeOccuring)
            return;
        playSound(object(), beingAttackedSound, SOUND_INTERVAL);
        playSound(object(), beingAttackedSound2, SOUND_INTERVAL);
    } else if (localAudioSource && Time::now() > baseBuildingTimeLastPlayedBeingAttacked + DOOR_SOUND_INTERVAL) {
        localAudioSource->playOneShot(beingAttackedSound);
        baseBuildingTimeLastPlayedBeingAttacked = Time::now();
    }
}

void InObstacleVicinityScript::onTriggerStay(Collider& other) {
    // One timer serves the whole trigger, so however many colliders are inside, only one is
    // considered in each interval.
    if (RunState::isPausedOrPlacing() || Time::now() <= considerNext)
        return;
    considerNext = Time::now() + frequencyToConsiderVicinity;
    if (const Ref<AlienScriptNew> alien = alienOf(other)) {
        alien->isInVicinityOfObstacle = true;
        // The trigger sits on a child, so its parent is the structure to charge at.
        alien->considerChargingTowardsObstacle(object().parent());
    }
}

void InObstacleVicinityScript::onTriggerExit(Collider& other) {
    // Not held back by the timer: an exit is reported once, and skipping it would leave the alien
    // marked as near.
    if (const Ref<AlienScriptNew> alien = alienOf(other); alien && !RunState::isPausedOrPlacing())
        alien->isInVicinityOfObstacle = false;
}

} // namespace lw
