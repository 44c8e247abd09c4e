#include "autoplay/autoplayer.h"

#include "content/map.h"
#include "engine/graphics/camera.h"
#include "engine/scene/time.h"
#include "engine/terrain/terrain.h"
#include "game/aliens/alien_nest_script.h"
#include "game/aliens/alien_script_new.h"
#include "game/base/canvas_marines_kit_view_script.h"
#include "game/base/gun_turret_script.h"
#include "game/base/inventory_item_prices.h"
#include "game/base/obstacle_script.h"
#include "game/base/shop_items.h"
#include "game/control/credits_and_tallies.h"
#include "game/control/game_instance.h"
#include "game/control/run_state.h"
#include "game/control/scene_links.h"
#include "game/control/wave_parameters.h"
#include "game/control/wave_table.h"
#include "game/frontend/scene_selector_script.h"
#include "game/interface/console_services.h"
#include "game/interface/menu_options_controller_script.h"
#include "game/interface/selection_state.h"
#include "game/interface/service_prices.h"
#include "game/marines/marine_script_new.h"
#include "game/marines/squad_state.h"
#include "game/support/drone_console.h"
#include "game/support/drone_script.h"
#include "game/support/drone_state.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <utility>

namespace lw {

namespace {

// Where the squad brings miners home: the open ground before the blast door.
constexpr Vec3 HOME{486, 0, 800};
// How close to a nest an order aims: inside a marine's sight of it, short of its guards.
constexpr float SHORT_OF_NEST = 60;
// Game seconds between looks at the battle.
constexpr float LOOK_INTERVAL = 2;
// No wave lasts this long; one that does has hung.
constexpr float WAVE_LIMIT = 3600;
constexpr float SCENE_LIMIT = 120;
// Game seconds between the mending of the defences during a wave.
constexpr float SERVICE_INTERVAL = 30;
// Between those, a gun or the door that has fallen below this fraction of its health, or a gun of its ammunition.
constexpr float URGENT_REPAIR_BELOW = 0.5f;
// Marines who fetch trapped miners.
constexpr std::size_t ESCORTS = 2;
// Grenade shells that each marine is given before a wave.
constexpr float GRENADES_CARRIED = 10;
const std::string CONSOLE = "/CanvasVDU/border/Panel/";
const std::string SENTRY_KIND = "sentryGun2";
// Degrees about the bunker and units from it, the door's side first. The building's power reaches 120.
// clang-format off
constexpr std::array<Vec2, 18> SENTRY_SITES{{
    {180, 70}, {120, 70}, {240, 70}, {60, 70}, {300, 70}, {0, 70},
    {150, 90}, {210, 90}, {90, 90}, {270, 90}, {30, 90}, {330, 90},
    {180, 105}, {120, 105}, {240, 105}, {60, 105}, {300, 105}, {0, 105},
}};
// clang-format on
// Upgrades wait until the balance is this high, so that a wave's medikits and shells are paid for first.
constexpr int KIT_RESERVE = 4000;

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
        fmt::print("wave {:2}  {:6}  retries {}  credits {:6}  door {:4}  marines {}  seconds {:6.0f}  fallen {:2}  "
                   "guns lost {:2}  structure damage {:5}  mending {:6}\n",
                   row.wave, row.won ? "won" : (outcome == Outcome::Stuck ? "stuck" : "lost"), row.retries, row.credits,
                   row.doorHealth, row.marinesAlive, row.seconds, row.marinesFallen, row.gunsLost, row.structureDamage,
                   row.mendingCredits);
        std::fflush(stdout);
        if (!row.won)
            break;
        ++won;
        if (wave < options.lastWave)
            advance(true);
    }
    const int waves = options.lastWave - options.firstWave + 1;
    fmt::print("won {} of {} waves\n", won, waves);
    if (won == waves && options.lastWave == WaveTable::LAST_WAVE)
        meetTheRescue();
    return won;
}

// The last wave's window leads through the rescue party's arrival back to the menu.
void Autoplayer::meetTheRescue() {
    driver.tap("Meet the rescue");
    driver.untilScene(SCENE_RESCUE_PARTY_ARRIVAL, SCENE_LIMIT);
    driver.untilScene(SCENE_GAME_MODE, SCENE_LIMIT * 2);
    fmt::print("reached the ending\n");
}

Autoplayer::Outcome Autoplayer::playWave() {
    driver.until([] { return GameInstance::INSTANCE && RunState::gamePhase == RunState::GAME_PHASE_BUILD; },
                 SCENE_LIMIT, "the build phase");
    mendingCredits = 0;
    prepareDefences();
    startCombat();
    watched.clear();
    wasDown.fill(true);
    gunsLost = structureDamage = marinesFallen = 0;
    watchTheLosses();
    const float limit = Time::now() + WAVE_LIMIT;
    while (!endWindowShown()) {
        if (Time::now() > limit)
            return Outcome::Stuck;
        driver.wait(LOOK_INTERVAL);
        watchTheLosses();
        if (options.trace && int(Time::now()) % 10 < 2)
            trace();
        answerRequests();
        if (!options.idle && RunState::gamePhase == RunState::GAME_PHASE_COMBAT)
            command();
        // A repair is no damage: the next look starts from the mended health.
        watchTheLosses();
    }
    const bool won = !driver.canTap("Retry wave");
    return won ? Outcome::Won : Outcome::Failed;
}

bool Autoplayer::endWindowShown() const {
    return driver.canTap("Next wave") || driver.canTap("Retry wave") || driver.canTap("Meet the rescue");
}

void Autoplayer::trace() {
    std::string states;
    for (const Ref<MarineScriptNew>& marine : SquadState::marineScripts)
        states += marine ? fmt::format(" {}:{}{}", marine->state, marine->health, marine->isDead ? "d" : "") : " -";
    int aliens = 0, biting = 0, atBase = 0, forBase = 0, atStructures = 0, queens = 0;
    for (const Driver::SeenObject& seen : driver.objects("Alien"))
        if (const Ref<AlienScriptNew> alien = seen.object->get<AlienScriptNew>(); alien && !alien->isDead) {
            ++aliens;
            queens += alien->isQueen;
            biting += alien->state == AlienScriptNew::STATE_ATTACK_MARINE;
            forBase += alien->state == AlienScriptNew::STATE_RUN_TOWARDS_BASE;
            atStructures += alien->state == AlienScriptNew::STATE_ATTACK_OBSTACLE;
            atBase += glm::length(flat(alien->position() - Map::BUNKER)) < 150;
        }
    const std::vector<Driver::SeenObject> guns = driver.objects(SENTRY_KIND + "(Clone)");
    float weakest = 1;
    for (const Driver::SeenObject& gun : guns)
        if (const Ref<ObstacleScript> structure = gun.object->get<ObstacleScript>())
            weakest = std::min(weakest, float(structure->health) / float(structure->maxHealth));
    fmt::print(stderr,
               "t {:.0f}  wave {}  nests {}  elapsed {:.0f} of {:.0f}  door {}  aliens {} ({} queens, {} biting "
               "marines, {} for "
               "the base, {} near it, {} biting structures)  "
               "marines (state:health){}  miners home {} of {}, lost {}  guns {} (weakest {:.0f} %)\n",
               Time::now(), WaveParameters::waveNumber, liveNests(driver).size(), RunState::waveElapsedTime,
               WaveParameters::waveDurationSeconds, tally(0, false, 0, 0).doorHealth, aliens, queens, biting, forBase,
               atBase, atStructures, states, CreditsAndTallies::countMinersArrivedAtBase,
               WaveParameters::waveNumberOfMinersToRescue, CreditsAndTallies::countMinersLostDuringWave, guns.size(),
               weakest * 100);
    if (options.shots.empty())
        return;
    DroneConsole::flyDroneToMarine(3);
    std::filesystem::create_directories(options.shots);
    driver.shot(options.shots / fmt::format("wave{:02}-{:04.0f}.png", WaveParameters::waveNumber, Time::now()));
}

// Counts each marine who has fallen since the last look, each fall in health, and a gun that has gone with all the
// health that it had left.
void Autoplayer::watchTheLosses() {
    std::erase_if(watched, [this](const Watched& seen) {
        if (seen.structure && !seen.structure->isDead())
            return false;
        gunsLost += !seen.structure || !seen.structure->isBaseBlastDoor;
        structureDamage += seen.health;
        return true;
    });
    const auto watch = [this](const Ref<ObstacleScript>& structure) {
        if (!structure || structure->isDead())
            return;
        const auto seen = std::ranges::find(watched, structure, &Watched::structure);
        if (seen == watched.end()) {
            watched.push_back({structure, structure->health});
            return;
        }
        structureDamage += std::max(0, seen->health - structure->health);
        seen->health = structure->health;
    };
    for (std::size_t index = 0; index < SquadState::marineScripts.size() && index < wasDown.size(); ++index) {
        const Ref<MarineScriptNew>& marine = SquadState::marineScripts[index];
        const bool isDown = !marine || marine->isDead;
        marinesFallen += isDown && !wasDown[index];
        wasDown[index] = isDown;
    }
    if (SceneLinks::baseEntrance)
        watch(SceneLinks::baseEntrance->get<ObstacleScript>());
    for (const Driver::SeenObject& gun : driver.objects(SENTRY_KIND + "(Clone)"))
        watch(gun.object->get<ObstacleScript>());
}

void Autoplayer::prepareDefences() {
    // The tips and the first-time advice come up before the wave can start.
    driver.until(
        [this] {
            answerRequests();
            return driver.canTap("Start wave");
        },
        SCENE_LIMIT, "the Start wave button");
    if (options.idle)
        return;
    buyTheLazarusChamber();
    treatTheSquad();
    repairTheDoor();
    serviceTheGuns();
    buildSentryGuns();
    upgradeKit();
    stockGrenades();
}

// A medikit for the wounded and the lazarus chamber for the fallen, as far as the credits go.
void Autoplayer::treatTheSquad() {
    reviveTheFallen();
    for (int number = 1; number <= int(SquadState::marineScripts.size()); ++number) {
        const Ref<MarineScriptNew> marine = SquadState::marineScripts[number - 1];
        if (marine && !marine->isDead && marine->health < marine->maxHealth)
            ConsoleServices::repairMarine(number);
    }
}

// The chamber takes one at a time and only those who fell in this wave or the last, so it is kept busy during the
// wave too: each comes out when he is done.
void Autoplayer::reviveTheFallen() {
    if (!DroneState::lazarusChamberEnabled)
        return;
    for (int number = 1; number <= int(SquadState::marineScripts.size()); ++number)
        if (const Ref<MarineScriptNew> marine = SquadState::marineScripts[number - 1]; marine && marine->isDead)
            ConsoleServices::lazarusMarine(number);
}

void Autoplayer::startCombat() {
    driver.tap("Start wave");
    driver.until([] { return RunState::gamePhase == RunState::GAME_PHASE_COMBAT; }, SCENE_LIMIT, "combat");
}

// The tips and the advice stand in a column, several at a time.
void Autoplayer::answerRequests() {
    tryTap(driver, "Grant");
    for (const Driver::SeenControl& control : driver.controls())
        if (control.label == "Close" &&
            (control.path.starts_with("/CanvasTips/") || control.path.starts_with(CONSOLE + "adviceWindow")))
            driver.tap(control.path);
}

void Autoplayer::command() {
    reviveTheFallen();
    fetchTrappedMiners();
    sendIdleMarinesAtNests();
    chooseWeapons();
    patchUpTheWounded();
    // The guns run dry in a long fight, and the door needs mending in a hard one. What is about to give way is
    // mended at once.
    if (Time::now() > lastServiced + SERVICE_INTERVAL) {
        lastServiced = Time::now();
        serviceTheGuns();
        repairTheDoor();
    } else {
        serviceTheGuns(URGENT_REPAIR_BELOW);
        if (SceneLinks::baseEntrance &&
            SceneLinks::baseEntrance->get<ObstacleScript>()->healthFraction() < URGENT_REPAIR_BELOW)
            repairTheDoor();
    }
}

// Through the door's own panel, as a hold on the door opens it.
void Autoplayer::repairTheDoor() {
    if (!SceneLinks::baseEntrance)
        return;
    SelectionState::setCurrentlySelectedObject(SceneLinks::baseEntrance);
    mendSelection(false);
}

// Repairs the selected structure to full and, if asked, fills it up, counting what that costs; then lets it go.
void Autoplayer::mendSelection(bool reload) {
    const int before = CreditsAndTallies::creditBalance;
    ConsoleServices::repairCurrentlySelectedObjectToPercentage(100);
    if (reload)
        ConsoleServices::reloadCurrentlySelectedObjectToPercentage(100);
    mendingCredits += before - CreditsAndTallies::creditBalance;
    SelectionState::unsetCurrentlySelectedObject();
}

// Each gun that has fallen below the level gets its own panel, as a hold on it opens it, and is mended and filled up.
void Autoplayer::serviceTheGuns(float below) {
    for (const Driver::SeenObject& gun : driver.objects(SENTRY_KIND + "(Clone)")) {
        const Ref<gunTurretScript> turret = gun.object->find("rotatingGun")->get<gunTurretScript>();
        if (gun.object->get<ObstacleScript>()->healthFraction() >= below &&
            turret->ammunitionCount >= below * turret->maxAmmunitionCount)
            continue;
        SelectionState::setCurrentlySelectedObject(gun.object);
        mendSelection(true);
    }
}

// Heavy guns in rings about the bunker, within the building's power, one more every wave, each on a free site.
void Autoplayer::buildSentryGuns() {
    const std::vector<Driver::SeenObject> guns = driver.objects(SENTRY_KIND + "(Clone)");
    int missing = std::min(int(SENTRY_SITES.size()), WaveParameters::waveNumber) - int(guns.size());
    for (const Vec2& site : SENTRY_SITES) {
        const Vec3 point = Terrain::onGround(Map::BUNKER + rotationAbout(WORLD_UP, site.x) * WORLD_FORWARD * site.y);
        const bool isTaken = std::ranges::any_of(guns, [&point](const Driver::SeenObject& gun) {
            return glm::length(flat(gun.object->position() - point)) < 10;
        });
        if (missing <= 0 || CreditsAndTallies::creditBalance < InventoryItemPrices::SENTRY_GUN_2 + KIT_RESERVE)
            return;
        if (!isTaken && buyAndPlace(SENTRY_KIND, point))
            --missing;
    }
}

void Autoplayer::buyTheLazarusChamber() {
    const ShopItem& chamber =
        *std::ranges::find(SHOP_ITEMS, &MenuOptionsControllerScript::buyLazarusChamberClicked, &ShopItem::buyClicked);
    if (DroneState::lazarusChamberEnabled || CreditsAndTallies::creditBalance < chamber.price + KIT_RESERVE)
        return;
    openShopPage(chamber);
    tryTap(driver, "Buy");
    tryTap(driver, CONSOLE + "optionsInventory/Close");
}

// The shop's own taps: Buy with the drone looking at the site, and Confirm.
bool Autoplayer::buyAndPlace(const std::string& kind, Vec3 site) {
    const ShopItem& item = *std::ranges::find(SHOP_ITEMS, kind, &ShopItem::templateName);
    DroneScript::isReturningToHomeHoveringPosition = false;
    SceneLinks::getMainCamera()->object().setPosition(site + Vec3(0, 90, 30)).lookAt(site);
    driver.runFrame();
    const int before = CreditsAndTallies::creditBalance;
    openShopPage(item);
    if (tryTap(driver, "Buy")) {
        driver.wait(0.2f);
        if (tryTap(driver, "Confirm"))
            driver.until([before] { return CreditsAndTallies::creditBalance < before; }, 5, "the payment");
        else
            tryTap(driver, "Cancel");
    }
    tryTap(driver, CONSOLE + "optionsInventory/Close");
    DroneConsole::returnDroneToBase();
    return CreditsAndTallies::creditBalance < before;
}

void Autoplayer::openShopPage(const ShopItem& item) {
    driver.tap("Equip");
    driver.tap(item.tab == &STRUCTURES_TAB ? "Structures" : item.tab == &DEFENCES_TAB ? "Defences" : "Miscellaneous");
    driver.tap(fmt::format("{}{}/tiles/tile{}", CONSOLE, item.tab->panelName, item.page));
}

// Armour first, which keeps a marine alive at close quarters, then bullets, marine by marine in the kit view.
void Autoplayer::upgradeKit() {
    using Kit = CanvasMarinesKitViewScript;
    using Purchase = void (*)();
    const std::array<std::pair<Purchase, Purchase>, 4> upgrades{{
        {Kit::confirmPurchaseArmourMedium, Kit::makeArmourMediumEquipped},
        {Kit::confirmPurchaseBulletsMedium, Kit::bulletMediumEquipped},
        {Kit::confirmPurchaseArmourHeavy, Kit::makeArmourHeavyEquipped},
        {Kit::confirmPurchaseBulletsHeavy, Kit::bulletHeavyEquipped},
    }};
    for (const auto& [buy, equip] : upgrades)
        for (int number = 1; number <= int(SquadState::marineScripts.size()); ++number) {
            const Ref<MarineScriptNew> marine = SquadState::marineScripts[number - 1];
            if (!marine || marine->isDead || CreditsAndTallies::creditBalance < KIT_RESERVE)
                continue;
            Kit::display(number, false, false);
            const int before = CreditsAndTallies::creditBalance;
            buy();
            if (CreditsAndTallies::creditBalance < before)
                equip();
            Kit::close();
        }
}

// Shells are cheap, and a marine who carries one fires grenades at a nest without spending it.
void Autoplayer::stockGrenades() {
    for (bool bought = true; std::exchange(bought, false);)
        for (int number = 1; number <= int(SquadState::marineScripts.size()); ++number) {
            const Ref<MarineScriptNew> marine = SquadState::marineScripts[number - 1];
            if (!marine || marine->isDead || marine->getCountGrenadeShellsRemaining() >= GRENADES_CARRIED ||
                CreditsAndTallies::creditBalance < InventoryItemPrices::PULSE_RIFLE_GRENADE_SHELL)
                continue;
            const float before = marine->getCountGrenadeShellsRemaining();
            MenuOptionsControllerScript::grenadeShellPurchasedMarine(number);
            bought |= marine->getCountGrenadeShellsRemaining() > before;
        }
}

// Grenades against a nest and against whatever has come to close quarters; the rifle, which costs nothing, at range.
void Autoplayer::chooseWeapons() {
    for (int number = 1; number <= int(SquadState::marineScripts.size()); ++number) {
        const Ref<MarineScriptNew> marine = SquadState::marineScripts[number - 1];
        if (!marine || marine->isDead || marine->primaryWeapon != MarineScriptNew::PRIMARY_WEAPON_PULSE_RIFLE)
            continue;
        const bool atClose = marine->state == MarineScriptNew::STATE_CLOSE_QUARTERS_COMBAT ||
                             marine->state == MarineScriptNew::STATE_ALIEN_NEST_COMBAT;
        const bool wantsGrenades = atClose && marine->getCountGrenadeShellsRemaining() >= 1;
        if (wantsGrenades && !marine->firingGrenadesMode)
            ConsoleServices::equipGrenadesMarine(number);
        else if (!wantsGrenades && marine->firingGrenadesMode)
            ConsoleServices::equipShellsMarine(number);
    }
}

// A medikit for a marine who is badly hurt, while the credits last.
void Autoplayer::patchUpTheWounded() {
    for (int number = 1; number <= int(SquadState::marineScripts.size()); ++number) {
        const Ref<MarineScriptNew> marine = SquadState::marineScripts[number - 1];
        if (marine && !marine->isDead && marine->getCurrentHealthPercentage() < 0.5f &&
            CreditsAndTallies::creditBalance >= MEDIKIT_PRICE)
            ConsoleServices::repairMarine(number);
    }
}

bool Autoplayer::isRescueUnderWay() {
    return WaveParameters::waveNumberOfMinersToRescue > 0 && DroneState::activeTrappedMiners &&
           CreditsAndTallies::countMinersArrivedAtBase < WaveParameters::waveNumberOfMinersToRescue;
}

// The first two marines who are up and about.
std::vector<Ref<MarineScriptNew>> Autoplayer::escorts() {
    std::vector<Ref<MarineScriptNew>> chosen;
    for (const Ref<MarineScriptNew>& marine : SquadState::marineScripts)
        if (marine && !marine->isDead && !marine->isRidingOnTruck && chosen.size() < ESCORTS)
            chosen.push_back(marine);
    return chosen;
}

// Two marines walk to the mine that the miners are trapped in, and back to the door once the miners follow.
void Autoplayer::fetchTrappedMiners() {
    if (!isRescueUnderWay())
        return;
    const Vec3 mine = DroneState::activeTrappedMiners->position();
    for (const Ref<MarineScriptNew>& marine : escorts()) {
        const Vec3 at = marine->object().position();
        if (glm::length(flat(at - mine)) < 20)
            marine->setTarget(Terrain::onGround(HOME));
        else if (marine->state == MarineScriptNew::STATE_IDLE)
            marine->setTarget(Terrain::onGround(mine));
    }
}

void Autoplayer::sendIdleMarinesAtNests() {
    const std::vector<Ref<AlienNestScript>> nests = liveNests(driver);
    if (nests.empty())
        return;
    // The escorts stay at the door once the miners are home.
    const bool rescuing = WaveParameters::waveNumberOfMinersToRescue > 0 && DroneState::activeTrappedMiners;
    const std::vector<Ref<MarineScriptNew>> busy = rescuing ? escorts() : std::vector<Ref<MarineScriptNew>>();
    for (const Ref<MarineScriptNew>& marine : SquadState::marineScripts) {
        if (!marine || marine->isDead || marine->isRidingOnTruck || marine->state != MarineScriptNew::STATE_IDLE ||
            std::ranges::find(busy, marine) != busy.end())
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
    WaveResult row{.wave = wave,
                   .won = won,
                   .retries = retries,
                   .credits = CreditsAndTallies::creditBalance,
                   .seconds = seconds,
                   .marinesFallen = marinesFallen,
                   .gunsLost = gunsLost,
                   .structureDamage = structureDamage,
                   .mendingCredits = mendingCredits};
    if (SceneLinks::baseEntrance)
        if (const Ref<ObstacleScript> door = SceneLinks::baseEntrance->get<ObstacleScript>())
            row.doorHealth = std::max(door->health, 0);
    for (const Ref<MarineScriptNew>& marine : SquadState::marineScripts)
        row.marinesAlive += marine && !marine->isDead;
    return row;
}

void Autoplayer::advance(bool won) {
    const int nextWave = won ? WaveParameters::waveNumber + 1 : WaveParameters::waveNumber;
    driver.tap(won ? "Next wave" : "Retry wave");
    driver.until(
        [this, nextWave] {
            answerRequests();
            return GameInstance::INSTANCE && WaveParameters::waveNumber == nextWave &&
                   RunState::gamePhase == RunState::GAME_PHASE_BUILD && !RunState::waveCompleted &&
                   !RunState::waveFailed;
        },
        SCENE_LIMIT * 2, "the next wave's scene");
}

} // namespace lw
