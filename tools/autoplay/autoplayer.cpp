#include "autoplay/autoplayer.h"

#include "engine/scene/time.h"
#include "engine/terrain/terrain.h"
#include "game/aliens/alien_nest_script.h"
#include "game/aliens/alien_script_new.h"
#include "game/base/inventory_item_prices.h"
#include "game/base/obstacle_script.h"
#include "game/control/game_settings_script.h"
#include "game/interface/menu_options_controller_script.h"
#include "game/interface/service_prices.h"
#include "game/marines/marine_script_new.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <utility>

namespace lw {

namespace {

using Game = GameSettingsScript;

// Where the squad brings miners home: the open ground before the blast door.
constexpr Vec3 HOME{486, 0, 800};
// How close to a nest an order aims: inside a marine's sight of it, short of its guards.
constexpr float SHORT_OF_NEST = 60;
// Game seconds between looks at the battle.
constexpr float LOOK_INTERVAL = 2;
// No wave lasts this long; one that does has hung.
constexpr float WAVE_LIMIT = 3600;
constexpr float SCENE_LIMIT = 120;
// Grenade shells that each marine is given before a wave.
constexpr float GRENADES_CARRIED = 10;
// Credits kept back from kit, for a revival.
constexpr int CREDIT_RESERVE = 0;

bool tryTap(Driver& driver, std::string_view label) {
    if (!driver.canTap(label))
        return false;
    driver.tap(label);
    return true;
}

std::vector<Ref<AlienNestScript>> liveNests(const Driver& driver) {
    std::vector<Ref<AlienNestScript>> nests;
    for (const Driver::SeenObject& seen : driver.objects("AlienNest"))
        if (const Ref<AlienNestScript> nest = seen.object->get<AlienNestScript>(); nest && !nest->isDead)
            nests.push_back(nest);
    return nests;
}

Vec3 flat(Vec3 point) {
    return {point.x, 0, point.z};
}

} // namespace

int Autoplayer::run() {
    driver.startCampaign(options.firstWave);
    int won = 0;
    for (int wave = options.firstWave; wave <= options.lastWave; ++wave) {
        int retries = 0;
        Outcome outcome = Outcome::Failed;
        float seconds = 0;
        while (true) {
            const float started = Time::now();
            outcome = playWave();
            seconds = Time::now() - started;
            if (outcome != Outcome::Failed || retries == options.retryLimit)
                break;
            ++retries;
            advance(false);
        }
        const WaveResult row = tally(wave, outcome == Outcome::Won, retries, seconds);
        fmt::print("wave {:2}  {:6}  retries {}  credits {:5}  door {:4}  marines {}  seconds {:6.0f}\n", row.wave,
                   row.won ? "won" : (outcome == Outcome::Stuck ? "stuck" : "lost"), row.retries, row.credits,
                   row.doorHealth, row.marinesAlive, row.seconds);
        std::fflush(stdout);
        if (!row.won)
            break;
        ++won;
        if (wave < options.lastWave)
            advance(true);
    }
    const int waves = options.lastWave - options.firstWave + 1;
    fmt::print("won {} of {} waves\n", won, waves);
    return won;
}

Autoplayer::Outcome Autoplayer::playWave() {
    driver.until([] { return Game::INSTANCE && Game::gamePhase == Game::GAME_PHASE_BUILD; }, SCENE_LIMIT,
                 "the build phase");
    prepareDefences();
    startCombat();
    const float limit = Time::now() + WAVE_LIMIT;
    while (!endWindowShown()) {
        if (Time::now() > limit)
            return Outcome::Stuck;
        driver.wait(LOOK_INTERVAL);
        if (options.trace && int(Time::now()) % 10 < 2)
            trace();
        answerRequests();
        if (!options.idle && Game::gamePhase == Game::GAME_PHASE_COMBAT)
            command();
    }
    const bool won = !driver.canTap("Retry wave");
    return won ? Outcome::Won : Outcome::Failed;
}

bool Autoplayer::endWindowShown() const {
    return driver.canTap("Next wave") || driver.canTap("Retry wave") || driver.canTap("Meet the rescue");
}

void Autoplayer::trace() {
    std::string states;
    for (const Ref<MarineScriptNew>& marine : Game::marineScripts)
        states += marine ? fmt::format(" {}:{}{}", marine->state, marine->health, marine->isDead ? "d" : "") : " -";
    int aliens = 0, biting = 0;
    for (const Driver::SeenObject& seen : driver.objects("Alien"))
        if (const Ref<AlienScriptNew> alien = seen.object->get<AlienScriptNew>(); alien && !alien->isDead) {
            ++aliens;
            biting += alien->state == AlienScriptNew::STATE_ATTACK_MARINE;
        }
    fmt::print(stderr,
               "t {:.0f}  wave {}  nests {}  elapsed {:.0f} of {:.0f}  door {}  aliens {} ({} biting marines)  "
               "marines (state:health){}\n",
               Time::now(), Game::waveNumber, liveNests(driver).size(), Game::waveElapsedTime,
               Game::waveDurationSeconds, tally(0, false, 0, 0).doorHealth, aliens, biting, states);
    if (options.shots.empty())
        return;
    Game::flyDroneToMarine(3);
    std::filesystem::create_directories(options.shots);
    driver.shot(options.shots / fmt::format("wave{:02}-{:04.0f}.png", Game::waveNumber, Time::now()));
}

void Autoplayer::prepareDefences() {
    treatTheSquad();
    if (!options.idle)
        stockGrenades();
    // The tips and the first-time advice come up before the wave can start.
    driver.until(
        [this] {
            answerRequests();
            return driver.canTap("Start wave");
        },
        SCENE_LIMIT, "the Start wave button");
}

// A medikit for the wounded and the lazarus chamber for the fallen, as far as the credits go.
void Autoplayer::treatTheSquad() {
    for (int number = 1; number <= int(Game::marineScripts.size()); ++number) {
        const Ref<MarineScriptNew> marine = Game::marineScripts[number - 1];
        if (!marine)
            continue;
        if (marine->isDead && Game::lazarusChamberEnabled) {
            Game::lazarusMarine(number);
            driver.until([&marine] { return !marine || !marine->inLazarusChamber; }, SCENE_LIMIT, "a revival");
        } else if (!marine->isDead && marine->health < marine->maxHealth) {
            Game::repairMarine(number);
        }
    }
}

void Autoplayer::startCombat() {
    driver.tap("Start wave");
    driver.until([] { return Game::gamePhase == Game::GAME_PHASE_COMBAT; }, SCENE_LIMIT, "combat");
}

void Autoplayer::answerRequests() {
    tryTap(driver, "Grant");
    tryTap(driver, "Close");
}

void Autoplayer::command() {
    fetchTrappedMiners();
    sendIdleMarinesAtNests();
    chooseWeapons();
    patchUpTheWounded();
}

// Shells are cheap, and a marine who carries one fires grenades at a nest without spending it.
void Autoplayer::stockGrenades() {
    for (bool bought = true; std::exchange(bought, false);)
        for (int number = 1; number <= int(Game::marineScripts.size()); ++number) {
            const Ref<MarineScriptNew> marine = Game::marineScripts[number - 1];
            if (!marine || marine->isDead || marine->getCountGrenadeShellsRemaining() >= GRENADES_CARRIED ||
                Game::creditBalance < InventoryItemPrices::PULSE_RIFLE_GRENADE_SHELL + CREDIT_RESERVE)
                continue;
            const float before = marine->getCountGrenadeShellsRemaining();
            MenuOptionsControllerScript::grenadeShellPurchasedMarine(number);
            bought |= marine->getCountGrenadeShellsRemaining() > before;
        }
}

// Grenades against a nest and against whatever has come to close quarters; the rifle, which costs nothing, at range.
void Autoplayer::chooseWeapons() {
    for (int number = 1; number <= int(Game::marineScripts.size()); ++number) {
        const Ref<MarineScriptNew> marine = Game::marineScripts[number - 1];
        if (!marine || marine->isDead || marine->primaryWeapon != MarineScriptNew::PRIMARY_WEAPON_PULSE_RIFLE)
            continue;
        const bool atClose = marine->state == MarineScriptNew::STATE_CLOSE_QUARTERS_COMBAT ||
                             marine->state == MarineScriptNew::STATE_ALIEN_NEST_COMBAT;
        const bool wantsGrenades = atClose && marine->getCountGrenadeShellsRemaining() >= 1;
        if (wantsGrenades && !marine->firingGrenadesMode)
            Game::equipGrenadesMarine(number);
        else if (!wantsGrenades && marine->firingGrenadesMode)
            Game::equipShellsMarine(number);
    }
}

// A medikit for a marine who is badly hurt, while the credits last.
void Autoplayer::patchUpTheWounded() {
    for (int number = 1; number <= int(Game::marineScripts.size()); ++number) {
        const Ref<MarineScriptNew> marine = Game::marineScripts[number - 1];
        if (marine && !marine->isDead && marine->getCurrentHealthPercentage() < 0.5f &&
            Game::creditBalance >= MEDIKIT_PRICE + CREDIT_RESERVE)
            Game::repairMarine(number);
    }
}

// Two marines walk to the mine that the miners are trapped in, and back to the door once the miners follow.
void Autoplayer::fetchTrappedMiners() {
    if (Game::waveNumberOfMinersToRescue <= 0 || !Game::activeTrappedMiners ||
        Game::countMinersArrivedAtBase >= Game::waveNumberOfMinersToRescue)
        return;
    const Vec3 mine = Game::activeTrappedMiners->position();
    for (int index : {0, 1}) {
        const Ref<MarineScriptNew> marine = Game::marineScripts[index];
        if (!marine || marine->isDead || marine->isRidingOnTruck)
            continue;
        const Vec3 at = marine->object().position();
        if (glm::length(flat(at - mine)) < 20)
            marine->setTarget(Terrain::onGround(HOME));
        else if (marine->state == MarineScriptNew::STATE_IDLE && glm::length(flat(at - HOME)) < 60)
            marine->setTarget(Terrain::onGround(mine));
    }
}

void Autoplayer::sendIdleMarinesAtNests() {
    const std::vector<Ref<AlienNestScript>> nests = liveNests(driver);
    if (nests.empty())
        return;
    const bool rescuing = Game::waveNumberOfMinersToRescue > 0 && Game::activeTrappedMiners;
    for (int index = rescuing ? 2 : 0; index < int(Game::marineScripts.size()); ++index) {
        const Ref<MarineScriptNew> marine = Game::marineScripts[index];
        if (!marine || marine->isDead || marine->isRidingOnTruck || marine->state != MarineScriptNew::STATE_IDLE)
            continue;
        const Vec3 at = marine->object().position();
        Ref<AlienNestScript> nearest;
        float nearestDistance = std::numeric_limits<float>::max();
        for (const Ref<AlienNestScript>& nest : nests)
            if (const float distance = glm::length(flat(nest->object().position() - at)); distance < nearestDistance) {
                nearest = nest;
                nearestDistance = distance;
            }
        if (nearestDistance < SHORT_OF_NEST * 1.5f)
            continue;
        const Vec3 nest = flat(nearest->object().position());
        const Vec3 goal = nest + glm::normalize(flat(at) - nest) * SHORT_OF_NEST;
        marine->setTarget(Terrain::onGround(goal));
    }
}

Autoplayer::WaveResult Autoplayer::tally(int wave, bool won, int retries, float seconds) const {
    WaveResult row{wave, won, retries, Game::creditBalance, 0, 0, seconds};
    if (Game::baseEntrance)
        if (const Ref<ObstacleScript> door = Game::baseEntrance->get<ObstacleScript>())
            row.doorHealth = door->health;
    for (const Ref<MarineScriptNew>& marine : Game::marineScripts)
        row.marinesAlive += marine && !marine->isDead;
    return row;
}

void Autoplayer::advance(bool won) {
    const int nextWave = won ? Game::waveNumber + 1 : Game::waveNumber;
    driver.tap(won ? "Next wave" : "Retry wave");
    driver.until(
        [this, nextWave] {
            answerRequests();
            return Game::INSTANCE && Game::waveNumber == nextWave && Game::gamePhase == Game::GAME_PHASE_BUILD &&
                   !Game::waveCompleted && !Game::waveFailed;
        },
        SCENE_LIMIT * 2, "the next wave's scene");
}

} // namespace lw
