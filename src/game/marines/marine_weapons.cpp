/*
 * Fires a marine's weapons and keeps his stock of grenade shells. fireAtAlien and fireAtNest
 * choose between flame thrower, grenades and bullets from primaryWeapon and firingGrenadesMode.
 * Bullets do their damage at once, a grenade meant for an alien goes off through a shell object
 * placed at the target, and flames are left to flameThrowerScript. Whatever is fired stamps
 * lastFiredTime, from which isOrWasRecentlyFighting tells the state steps whether the marine is
 * still in a fight.
 */
#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "game/aliens/alien_nest_script.h"
#include "game/aliens/alien_script_new.h"
#include "game/control/general_dialog_window.h"
#include "game/interface/console_panels.h"
#include "game/marines/flame_thrower_script.h"
#include "game/marines/grenade_shell_script.h"
#include "game/marines/marine_script_new.h"
#include "game/marines/voice_lines.h"
#include "game/saves/marine_definition.h"

namespace lw {
namespace {

// In the marine's own units.
constexpr float RIFLE_TARGETING_RADIUS = 20;
constexpr float FLAME_TARGETING_RADIUS = 25;

// Seconds.
constexpr float AIMING_TIME = 0.5f;
constexpr float FLARE_PERIOD = 0.3f;
constexpr float GAP_BETWEEN_FLAME_ATTACKS = 1;

// Limits the three grades together, not each one.
constexpr float MAX_SHELLS = 20;

// `count` points to a member, so one table serves every marine. `cost` is the key by which a new
// shell finds its grade; the last two values are copied to the marine when a shell is spent.
struct ShellGrade {
    float MarineScriptNew::*count;
    int cost;
    int damage;
    float blastRadius;
};

// In the order in which they are spent.
constexpr std::array<ShellGrade, 3> SHELL_GRADES{{
    {&MarineScriptNew::countGrenadeShellsRemainingHeavy, 40, 40, 220},
    {&MarineScriptNew::countGrenadeShellsRemainingMedium, 30, 30, 140},
    {&MarineScriptNew::countGrenadeShellsRemainingStandard, 20, 20, 60},
}};

} // namespace

void MarineScriptNew::setPrimaryWeaponPulseRifle() {
    setPrimaryWeapon(PRIMARY_WEAPON_PULSE_RIFLE, RIFLE_TARGETING_RADIUS);
}

void MarineScriptNew::setPrimaryWeaponFlameThrower() {
    setPrimaryWeapon(PRIMARY_WEAPON_FLAMETHROWER, FLAME_TARGETING_RADIUS);
}

void MarineScriptNew::setPrimaryWeapon(int weapon, float targetingRadius) {
    timeLastSwitchedWeapon = Time::now();
    alienCollider->setRadius(targetingRadius);
    // Must come before the two setActive calls, which read primaryWeapon through
    // carriesFlameThrower.
    writeThrough(primaryWeapon, weapon);
    pulseRifle->setActive(!carriesFlameThrower());
    flameThrower->setActive(carriesFlameThrower());
    if (isIdle)
        playIdleAnimation();
}

void MarineScriptNew::stopFiringGrenades() {
    writeThrough(firingGrenadesMode, false);
}

// Grenade mode counts only while the rifle is carried; the flame thrower comes first.
void MarineScriptNew::fireAtAlien() {
    if (carriesFlameThrower())
        fireFlameThrower();
    else if (firingGrenadesMode)
        fireGrenade();
    else
        fireBullet();
}

void MarineScriptNew::fireAtNest(AlienNestScript& nest) {
    if (carriesFlameThrower())
        fireFlameThrower();
    else if (firingGrenadesMode)
        fireGrenadeAtNest(nest);
    else
        fireBulletAtNest(nest);
}

// Nothing flies, and nothing misses.
void MarineScriptNew::fireBullet() {
    const Ref<AlienScriptNew> alien = livingTargetAlien();
    // Three conditions hold back a shot: the half second of aiming, a living target and the gap
    // since the last bullet.
    if (isStillTakingAim() || !alien || Time::now() <= nextFiringBulletTime)
        return;
    if (Random::decoration().value() > 0.95f)
        ShortControlledBursts::on();
    dischargeBullet();
    alien->inflictDamage(bulletDamage, *this);
}

// Unlike fireBullet, this does not wait for the marine to take aim.
void MarineScriptNew::fireBulletAtNest(AlienNestScript& nest) {
    if (Time::now() <= nextFiringBulletTime)
        return;
    dischargeBullet();
    nest.inflictDamage(bulletDamage, object());
}

void MarineScriptNew::dischargeBullet() {
    gunfireFlare->show();
    lastFiredTime = Time::now();
    // gunFiringRate is a gap in seconds, not shots per second: at 0.1, a shot at 10 s allows the
    // next one after 10.1 s.
    nextFiringBulletTime = lastFiredTime + gunFiringRate;
    // The sound restarts only when the last one has run out. With a clip of 0.5 s, a burst that
    // starts at 10 s makes no new sound until after 10.5 s.
    if (lastFiredTime > nextFiringSoundTime) {
        audioSource->playOneShot(shootingSound);
        nextFiringSoundTime = lastFiredTime + shootingSound.length();
    }
}

void MarineScriptNew::fireGrenade() {
    if (isStillTakingAim())
        return;
    if (const Ref<AlienScriptNew> alien = livingTargetAlien(); alien && isGrenadeReady())
        launchGrenadeAt(*alien);
    // Counted after the launch, so firing the last shell switches back to bullets in the same
    // call.
    if (getCountGrenadeShellsRemaining() < 1) {
        GeneralDialogWindow::displayMessage(object(), "Out Of Grenades", "I'm out of grenades! Switching to shells...");
        stopFiringGrenades();
    }
}

// Needs a gunTarget, which fireGrenade has checked through livingTargetAlien.
void MarineScriptNew::launchGrenadeAt(const AlienScriptNew& alien) {
    // Spending the shell also sets the damage and blast scale last fired, so they are in place
    // before the collider is enabled.
    decrementAvailableGrenadeShells();
    // The same shell object serves launch after launch. It does not fly: it is filled in, put at
    // the target and shown, and only then can it collide.
    GrenadeShellScript& shell = *newGrenadeShellScript;
    shell.displayExplosion = alien.isVisibleToCamera;
    shell.marineWhoFiredBullet = this;
    shell.object().setPosition(gunTarget->position()).show();
    shell.enableCollider();
    ConsolePanels::setMarineProfileTogglesForGivenMarineScript(*this);
    dischargeGrenade();
    audioSource->volume = 2;
}

// Against a nest, shells must be carried but are not spent.
void MarineScriptNew::fireGrenadeAtNest(AlienNestScript& nest) {
    if (isGrenadeReady()) {
        dischargeGrenade();
        // Uses the marine's grenadeDamage and not the damage of a grade, as no shell is taken from
        // the stock.
        nest.inflictDamage(grenadeDamage, object());
    }
    if (getCountGrenadeShellsRemaining() < 1)
        stopFiringGrenades();
}

void MarineScriptNew::dischargeGrenade() {
    gunfireFlare->show();
    audioSource->playOneShot(shootingSoundGrenade);
    lastFiredTime = Time::now();
    nextFiringGrenadeTime = lastFiredTime + fireNextGrenadeAfterDuration;
}

// Flames at 15 s and again at 20 s are more than a second apart, so the landed-hit time restarts
// at 20. While flames follow closely on one another it is left alone.
void MarineScriptNew::fireFlameThrower() {
    // Only time spent flaming counts towards giving up on a target.
    if (Time::now() > lastFiredTimeFlameThrower + GAP_BETWEEN_FLAME_ATTACKS)
        lastLandedHitOnTargetFlameThrower = Time::now();
    flameThrowerScript->startFiring();
    lastFiredTime = lastFiredTimeFlameThrower = Time::now();
}

bool MarineScriptNew::isStillTakingAim() const {
    return Time::now() < timeLastSetFighting + AIMING_TIME;
}

bool MarineScriptNew::isGrenadeReady() const {
    return Time::now() > nextFiringGrenadeTime && getCountGrenadeShellsRemaining() >= 1;
}

bool MarineScriptNew::isOrWasRecentlyFighting(float duration) const {
    return Time::now() < lastFiredTime + duration;
}

float MarineScriptNew::getCountGrenadeShellsRemaining() const {
    return countGrenadeShellsRemainingStandard + countGrenadeShellsRemainingMedium + countGrenadeShellsRemainingHeavy;
}

// A grenadeCost of 30 adds one medium shell. A cost that matches no grade, or a total already at
// 20, adds nothing.
void MarineScriptNew::incrementAvailableGrenadeShells() {
    const auto grade = std::ranges::find(SHELL_GRADES, grenadeCost, &ShellGrade::cost);
    if (grade == SHELL_GRADES.end() || getCountGrenadeShellsRemaining() >= MAX_SHELLS)
        return;
    writeThrough(this->*grade->count, this->*grade->count + 1);
}

// With no heavy and two medium shells, one medium is left, and the last-fired values become 30 and
// 140. With no shells at all, the earlier values stay.
void MarineScriptNew::decrementAvailableGrenadeShells() {
    const auto grade = std::ranges::find_if(SHELL_GRADES, [&](const ShellGrade& one) { return this->*one.count > 0; });
    if (grade == SHELL_GRADES.end())
        return;
    writeThrough(this->*grade->count, this->*grade->count - 1);
    grenadeDamageLastFired = grade->damage;
    grenadeBlastScaleLastFired = grade->blastRadius;
}

// The timer repeats regardless of when shots fall, so a flare can vanish sooner than 0.3 s after
// it was shown.
void MarineScriptNew::startGunFireFlareTimer() {
    every(FLARE_PERIOD, FLARE_PERIOD, "hideGunFireFlare", &MarineScriptNew::hideGunFireFlare);
}

} // namespace lw
