/*
 * Runs a nest from its saved record to its death. `inflictDamage` is the one way in for harm: it
 * wakes the guards, lowers the health in nest and record together, redraws bar, shell and fires,
 * and at zero health hands over to `setDead`. The flame receiver turns a stream of particles into
 * spaced calls of that same method, at once and while the nest smoulders. `setUp` has to run
 * before anything touches the guard generator or the health bar, as it fetches both.
 */
#include "game/aliens/alien_nest_script.h"

#include "engine/core/random.h"
#include "engine/graphics/text_mesh.h"
#include "game/aliens/alien_script_new.h"
#include "game/aliens/generator_script.h"
#include "game/control/credits_and_tallies.h"
#include "game/control/general_dialog_window.h"
#include "game/control/run_state.h"
#include "game/control/wave_parameters.h"
#include "game/interface/bar_text.h"
#include "game/marines/flame_thrower_collider_script.h"
#include "game/marines/marine_script_new.h"
#include "game/marines/squad_state.h"
#include "game/saves/placeable_object_definition.h"

#include <fmt/format.h>

namespace lw {

namespace {

// A blow above the first sets off an explosion. One above the second leaves nothing of a nest that it kills.
constexpr int EXPLOSIVE_DAMAGE = 10;
constexpr int HEAVY_DAMAGE = 300;

// Each fire burns at this fraction of health and below.
constexpr std::array FIRE_THRESHOLDS{0.25f, 0.5f, 0.9f, 0.75f};

// Seconds for which a nest smoulders after any flame, and after one marine's.
constexpr float SMOULDER_TIME = 10;
constexpr float MARINE_SMOULDER_TIME = 9;

} // namespace

void AlienNestScript::setValuesFromFlyWeight(Ref<SceneObject> recordObject) {
    placeableObjectDefinitionScript = recordObject->get<PlaceableObjectDefinition>();
    object().setPosition(placeableObjectDefinitionScript->savedPosition());
    loadMirroredFields(*this, *placeableObjectDefinitionScript);
}

void AlienNestScript::start() {
    after(1, "setUp", &AlienNestScript::setUp);
}

// Runs once: a second after the start, or at the first hit if that comes sooner.
void AlienNestScript::setUp() {
    // An early hit leaves the timer from `start` pending. Without this check its later call would
    // refill the health and start both repeating timers again.
    if (std::exchange(isSetUp, true))
        return;
    underAttackGuardGeneratorScript = underAttackGuardsGenerator->get<GeneratorScript>();
    healthBarLabelTextMesh = healthBarLabel->get<TextMesh>();
    // The sandbox values must be in place before the health is filled from `maxHealth` and the bar
    // is drawn.
    if (RunState::isSandBoxGame) {
        maxHealth = WaveParameters::waveNestStartHealth;
        bountyValueCredits = WaveParameters::waveNestDestructionReward;
    }
    health = maxHealth;
    updateHealthBar();
    setPeaceTime();
    // Peace returns on a fixed beat, not a set time after the last hit: a hit 6 s into the beat
    // keeps the guards coming for about 1 s, unless another follows.
    every(7, 7, "setPeaceTime", &AlienNestScript::setPeaceTime);
    every(5, 5, "handleDisplayOfHealthbar", &AlienNestScript::handleDisplayOfHealthbar);
}

void AlienNestScript::inflictDamage(int damageAmount, Ref<SceneObject> marineWhoFiredGun) {
    if (isDead)
        return;
    // Must precede `setUnderAttack`, which needs the generator script fetched here and would
    // otherwise have its alarm undone by the peace that `setUp` declares.
    setUp();
    // Flames pass no marine, so the last known shooter is kept.
    if (marineWhoFiredGun)
        lastMarineWhoFiredGunAtNest = marineWhoFiredGun;
    setUnderAttack();
    lw::writeThrough(*this, placeableObjectDefinitionScript, health, health - damageAmount);

    // Also works out `currentHealthPercentage`, which `breakNestShell` reads, so the order
    // matters.
    updateHealthBar();
    // Blows of 300 and more skip both the shell and the explosions.
    if (damageAmount < HEAVY_DAMAGE) {
        breakNestShell();
        if (damageAmount > EXPLOSIVE_DAMAGE)
            nestExplosions[Random::decoration().rangeInt(0, int(nestExplosions.size()))]->show();
    }
    if (health > 0)
        return;

    // Comes before the object is destroyed, because the marines are told of the death by means of
    // that object.
    setDead();
    if (damageAmount > HEAVY_DAMAGE)
        object().destroy();
    else
        switchOffRemains();
}

void AlienNestScript::guardReturnedToBase(Ref<SceneObject> guard) {
    // Fetched from the object and not from the cached script, so it does not depend on `setUp`.
    underAttackGuardsGenerator->get<GeneratorScript>()->countGenerated -= 1;
    guard->get<AlienScriptNew>()->destroyGameObject();
}

void AlienNestScript::setUnderAttack() {
    stateOfAwareness = "underAttack";
    underAttackGuardGeneratorScript->isPaused = false;
}

void AlienNestScript::setPeaceTime() {
    stateOfAwareness = "peaceTime";
    underAttackGuardGeneratorScript->isPaused = true;
}

void AlienNestScript::handleDisplayOfHealthbar() {
    // Checked every 5 s, so the bar may lag behind the marines' coming and going. The test of
    // `isDead` keeps a later tick from showing it again over the remains.
    healthBarLabel->setActive(marinesInVicinity && !isDead);
}

void AlienNestScript::updateHealthBar() {
    currentHealthPercentage = float(health) / float(maxHealth);
    healthBarLabelTextMesh->setText(barText(currentHealthPercentage, HEALTH_BAR_PREFIX));
}

void AlienNestScript::breakNestShell() {
    // At 750 of 1000 health, 24.75 sections round to 25 and 8 are broken. A blow far past zero can
    // give more than 33; shell and fires then stay as they are.
    const int brokenCount = SHELL_SECTION_COUNT - roundToInt(currentHealthPercentage * SHELL_SECTION_COUNT);
    if (brokenCount < 0 || brokenCount > SHELL_SECTION_COUNT)
        return;
    for (int i = 0; i < brokenCount; ++i) {
        nestShellSections[i]->hide();
        nestShellSectionsInner[i]->hide();
    }
    // The thresholds are not in order: at 750 of 1000 the third and fourth fires burn, the second
    // joins at 500 and the first at 250.
    for (std::size_t i = 0; i < nestFire.size(); ++i)
        nestFire[i]->setActive(currentHealthPercentage <= FIRE_THRESHOLDS[i]);
}

void AlienNestScript::setDead() {
    // Set first, since from here on `inflictDamage` turns every further hit away and the bounty is
    // paid once.
    lw::writeThrough(*this, placeableObjectDefinitionScript, isDead, true);
    generator->setIsDead();
    underAttackGuardGeneratorScript->setIsDead();

    // Only the message depends on the state of the wave; the bounty and the tally below are given
    // regardless.
    if (!RunState::waveFailed && !RunState::waveCompleted && !RunState::isGamePaused)
        GeneralDialogWindow::displayMessage("NEST DESTROYED",
                                            fmt::format("GOOD JOB !\nREWARD : {} cr", bountyValueCredits));
    CreditsAndTallies::depositBounty(bountyValueCredits);
    ++CreditsAndTallies::countNestsDestroyedInCurrentWave;
    for (const Ref<MarineScriptNew>& marine : SquadState::marineScripts)
        if (marine)
            marine->ignoreAlienNest(object());
}

void AlienNestScript::switchOffRemains() {
    for (const Ref<SceneObject>& part : {alienGenerator, missileSensitive, marineInVicinityDetector,
                                         underAttackGuardsGenerator, healthBarLabel, nestIsVisible})
        part->hide();
}

void AlienNestFlameThrowerColliderScript::start() {
    every(1, 1, "FixedTimeStep", &AlienNestFlameThrowerColliderScript::FixedTimeStep);
}

void AlienNestFlameThrowerColliderScript::onParticleHit(SceneObject& emitter) {
    const float now = Time::now();
    // Two gates thin out the particles: one for the whole nest, one for each marine. With the
    // defaults, one marine's hits at 10.00, 10.05, 10.11 and 10.25 cause damage for the first and
    // last; the second is dropped, and the third only renews `timeLastIgnited`.
    if (now < timeLastIgnited + frequencyToRecordHits)
        return;
    timeLastIgnited = now;
    const int marineNumber = FlameThrowerColliderScript::getMarineNumberFromFlameThrower(emitter);
    // Marine numbers count from one, and 0 stands for no marine; such a flame has still marked the
    // nest as ignited.
    if (marineNumber == 0 || now <= timeLastHitByMarine[marineNumber - 1] + inflictDamageFrequency)
        return;
    timeLastHitByMarine[marineNumber - 1] = now;
    after(inflictDamageFrequency, "inflictDamage", &AlienNestFlameThrowerColliderScript::inflictDamage);
}

void AlienNestFlameThrowerColliderScript::inflictDamage() {
    nestScript->inflictDamage(inflictDamageAmount);
}

void AlienNestFlameThrowerColliderScript::FixedTimeStep() {
    const float now = Time::now();
    if (now > timeLastIgnited + SMOULDER_TIME)
        return;
    for (std::size_t i = 0; i < timeLastHitByMarine.size(); ++i) {
        float& timeLastBurned = timeLastResidualFlameInflictedDamageMarine[i];
        if (now < timeLastHitByMarine[i] + MARINE_SMOULDER_TIME &&
            now > timeLastBurned + residualFlameDamageFrequency) {
            timeLastBurned = now;
            // Each marine's flame burns on by itself, so several add up. Even an amount of 0
            // counts as a hit and keeps the guards awake.
            nestScript->inflictDamage(inflictResidualDamageAmount);
        }
    }
}

} // namespace lw
