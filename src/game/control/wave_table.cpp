/*
 * Holds the numbers of the campaign's thirty waves and writes them, or those of a tutorial,
 * benchmark or sandbox run, into WaveParameters. Each public apply function serves one kind of run
 * and hands small groups of values to the overloads of apply, which the argument's type selects.
 * Nothing is returned: the rest of the game reads the shared parameters afterwards. A value that a
 * function does not write keeps what it had, so the parameters must have been reset or loaded
 * before.
 */
#include "game/control/wave_table.h"

#include "engine/core/random.h"
#include "game/control/credits_and_tallies.h"
#include "game/control/wave_parameters.h"
#include "game/frontend/survival_start_game_parameters.h"

#include <cctype>
#include <optional>

namespace lw::WaveTable {
namespace {

// The duration, and the times of the quake and the pod, are in wave-seconds; every other time is in real ones.
struct Forces {
    // Wave-seconds pass at half speed, so the first wave's 180 last 360 real seconds.
    float duration;
    int preparation;
    int aliens, nests, queensPerNest;
    // The share is a fraction, not a percentage: 0.25 makes a quarter of the aliens armoured.
    float queenInterval, armouredShare;
    int completionReward, earlyBonus;
    int nestReward, nestHealth;
    float berserkerInterval;
};

// With a time of 0 there is no quake, whatever the damage says; several waves carry a percentage
// without having one.
struct Quake {
    int at, damagePercentage, duration;
};

// A time of 0 means no pod. Places count from 1.
struct Pod {
    float at;
    int reward, place;
};

// More miners may set out than have to arrive: in wave 8, 4 are generated and 2 are enough. The
// delay is in real seconds.
struct Miners {
    int toRescue, generated;
    float delay;
};

struct Events {
    const char* timeOfDay;
    Quake quake;
    Pod pod;
    Miners miners;
    // 0 when the drone works from the start.
    float droneRepairDelay;
};

// The pod's place stays that of the last wave that named one.
constexpr int KEPT = -1;

// clang-format off
constexpr Forces FORCES[LAST_WAVE] = {
    { 180,  60, 10, 1,  0,   0,     0,  1500, 1000,   500,  500, 30}, // 1
    { 220,  60, 11, 1,  0,   0,     0,  1700,  500,   500,  500, 30}, // 2
    { 180,  60, 12, 2,  0,   0,     0,  2000,  500,   500,  500, 30}, // 3
    { 220,  60, 13, 1,  0,   0,     0,  2300,  500,   500,  500, 30}, // 4
    { 250,  60, 14, 2,  1,  45,  0.1f,  2500,  500,  1000,  500, 30}, // 5
    { 300,  90, 15, 1,  1,  50, 0.11f,  2700,  750,  1000,  750, 28}, // 6
    { 300,  90, 16, 2,  1,  60, 0.12f,  2900,  750,  1000, 1000, 28}, // 7
    { 300,  90, 17, 1,  1,  60, 0.13f,  3000,  750,  1000, 1000, 28}, // 8
    { 300,  90, 18, 2,  1, 350, 0.15f,  3000,  750,  1000, 1000, 28}, // 9
    { 300,  90, 19, 2,  2,  40,  0.2f,  3000,  750,  2000, 1000, 26}, // 10
    { 300, 120, 20, 3,  2, 100, 0.22f,  3000, 1000,  2000, 1200, 26}, // 11
    { 300, 120, 21, 3,  2,  30, 0.23f,  3000, 1000,  2000, 1500, 26}, // 12
    { 300, 120, 22, 2,  3,  80, 0.24f,  3000, 1000,  2000, 2000, 26}, // 13
    { 300, 120, 23, 3,  3,  60, 0.25f,  3000, 1000,  2500, 2000, 24}, // 14
    { 400, 120, 25, 3,  3,   0, 0.25f,  3200, 1000,  3000, 2000, 24}, // 15
    { 400, 150, 26, 4,  4,  60, 0.25f,  3200, 2000,  3000, 2500, 24}, // 16
    { 400, 150, 27, 5,  6,  30, 0.25f,  3200, 2000,  4000, 3000, 24}, // 17
    { 400, 150, 28, 5,  6,  10, 0.25f,  3200, 2000,  5000, 3000, 24}, // 18
    { 400, 150, 29, 5,  6,  30, 0.25f,  3200, 2000,  5000, 3000, 24}, // 19
    { 500, 150, 30, 6,  7,  30,  0.3f,  4000, 2000,  6000, 4000, 22}, // 20
    { 500, 180, 31, 6,  7,  20, 0.32f,  4500, 2500,  6000, 4000, 22}, // 21
    { 500, 180, 32, 6,  7,  40, 0.35f,  5000, 2500,  6000, 4000, 22}, // 22
    { 500, 180, 33, 7,  7,  50, 0.35f,  5500, 2500,  6000, 4000, 15}, // 23
    { 500, 180, 36, 7,  7,  20, 0.36f,  6000, 2500,  6000, 4000, 14}, // 24
    { 600, 180, 37, 8,  8,  70, 0.37f,  6500, 2500, 10000, 4000, 12}, // 25
    { 600, 200, 38, 8,  9,  30,  0.4f,  7000, 5000, 15000, 4000, 11}, // 26
    { 700, 200, 40, 8, 10,  20, 0.44f,  9000, 5000, 20000, 4000, 10}, // 27
    { 800, 200, 45, 8, 15,  40, 0.45f, 14000, 5000, 20000, 4000,  9}, // 28
    { 900, 200, 50, 8, 16,  40, 0.46f, 20000, 5000, 25000, 4000,  7}, // 29
    {1000, 200, 50, 8, 20,  40,  0.5f, 30000, 5000, 25000, 4000,  5}, // 30
};

// Row for row the same waves as in FORCES, with wave n at index n - 1, so a row added or moved in
// one table needs the same change in the other. The size is fixed by LAST_WAVE: with too few rows
// the compiler fills the rest with zeros, which here would mean a null time of day.
constexpr Events EVENTS[LAST_WAVE] = {
    {"night",   {60,  5,  4},   {0,     0,    0}, {0, 0,  0},    0}, // 1
    { "dawn",   {70,  5,  5},   {0,     0, KEPT}, {0, 0,  0},    0}, // 2
    {  "day",    {0,  5,  0},   {0,     0, KEPT}, {0, 0,  0},    0}, // 3
    { "dusk",    {0,  5,  0},   {0,     0, KEPT}, {0, 0,  0},    0}, // 4
    {"night",    {0,  5,  0},  {10,  2000,    1}, {0, 0,  0},   60}, // 5
    { "dawn",    {0,  5,  0},   {0,     0, KEPT}, {1, 2, 15},    0}, // 6
    {  "day",    {0,  5,  0},   {0,     0, KEPT}, {0, 0,  0},    0}, // 7
    { "dusk",  {200,  6,  6},   {0,     0, KEPT}, {2, 4, 20},    0}, // 8
    {"night",    {0,  6,  0},   {0,     0, KEPT}, {0, 0,  0},    0}, // 9
    { "dawn",    {0,  6,  0},  {20,  4000,    2}, {3, 5, 30},  200}, // 10
    {  "day",    {0,  6,  0},   {0,     0, KEPT}, {0, 0,  0},    0}, // 11
    { "dusk",  {300,  7,  8},   {0,     0, KEPT}, {0, 0,  0},    0}, // 12
    {"night",    {0,  7,  0},   {0,     0, KEPT}, {3, 6, 30},    0}, // 13
    { "dawn",    {0,  7,  0},  {30,  6000,    6}, {0, 0,  0},    0}, // 14
    {  "day",    {0,  7,  0},   {0,     0, KEPT}, {0, 0,  0},  400}, // 15
    { "dusk",  {400,  8, 10},   {0,     0, KEPT}, {4, 6, 30},    0}, // 16
    {"night",  {200,  8, 11},   {0,     0, KEPT}, {0, 0,  0},    0}, // 17
    { "dawn",  {200,  9, 12},  {45,  8000,    3}, {4, 6, 40},    0}, // 18
    {  "day",  {200,  9, 12},   {0,     0, KEPT}, {0, 0,  0},    0}, // 19
    { "dusk",  {600,  8, 12},  {45, 10000, KEPT}, {4, 6, 40},  800}, // 20
    {"night",  {600,  8, 12},   {0,     0, KEPT}, {0, 0,  0},    0}, // 21
    { "dawn",  {500,  8, 12},  {45, 12000,    5}, {4, 6, 50},    0}, // 22
    {  "day",  {500, 10, 15},   {0,     0, KEPT}, {0, 0,  0},    0}, // 23
    { "dusk",  {500, 15, 20},   {0,     0, KEPT}, {5, 6, 70},    0}, // 24
    {"night",  {500, 20, 30},   {0,     0, KEPT}, {5, 6, 30}, 1000}, // 25
    { "dawn",  {500, 15, 30}, {100, 14000,    4}, {6, 6, 50},    0}, // 26
    {  "day",  {500, 15, 30},   {0,     0, KEPT}, {6, 6, 40},    0}, // 27
    { "dusk", {1200, 15, 40},   {0,     0, KEPT}, {6, 6, 40}, 1800}, // 28
    {"night",    {0, 20,  0},   {0,     0, KEPT}, {6, 6, 60},    0}, // 29
    {  "day", {1500, 20,  0},  {30, 20000,    6}, {0, 0,  0},    0}, // 30
};
// clang-format on

struct MinersHome {
    // The count holds from this wave until the next step's wave.
    int fromWave, count;
};
// The steps must stay in rising order of waves, because minersAtBaseBefore takes the last one that
// matches.
constexpr MinersHome MINERS_HOME[] = {{7, 2},   {9, 4},   {11, 7},  {14, 12}, {17, 17}, {19, 23}, {21, 29},
                                      {23, 37}, {25, 46}, {26, 55}, {27, 65}, {28, 75}, {29, 85}, {30, 95}};

// What the sandbox's "LOW", "MED" and "HIGH" stand for.
constexpr int SANDBOX_NEST_HEALTH[] = {500, 1000, 2000};
// Both sandbox tables are indexed by indexOfLevel, so their order must stay that of its LEVELS:
// "MED" is index 1, which gives nests a health of 1000 and a quake of 20 percent.
constexpr Quake SANDBOX_QUAKE[] = {{30, 10, 5}, {30, 20, 10}, {30, 30, 15}};

constexpr int FIRST_WAVE_CREDITS = 200;
constexpr int POD_PLACE_COUNT = 6;

void apply(Quake quake) {
    WaveParameters::waveQuakeOccurenceSeconds = quake.at;
    WaveParameters::waveQuakeDamagePercentage = quake.damagePercentage;
    WaveParameters::waveQuakeDuration = quake.duration;
}

void apply(Pod pod) {
    WaveParameters::waveRecoverSupplyPodOccurenceSeconds = pod.at;
    WaveParameters::waveRecoverSupplyPodReward = pod.reward;
    // The place outlives the wave, so a pod may rely on an earlier one: wave 20 names none and its
    // pod uses place 3, set by wave 18.
    if (pod.place != KEPT)
        WaveParameters::waveRecoverPodLocationNumber = pod.place;
}

void apply(Miners miners) {
    WaveParameters::waveNumberOfMinersToRescue = miners.toRescue;
    WaveParameters::waveNumberOfMinersGenerated = miners.generated;
    WaveParameters::waveRescueMinersOccurenceSeconds = miners.delay;
}

void apply(const Forces& forces) {
    WaveParameters::waveDurationSeconds = forces.duration;
    WaveParameters::wavePreparationSeconds = forces.preparation;
    WaveParameters::waveNumberConcurrentXenomorphs = forces.aliens;
    WaveParameters::waveNestCount = forces.nests;
    WaveParameters::countQueensInEachNest = forces.queensPerNest;
    WaveParameters::queenSpawnFrequency = forces.queenInterval;
    WaveParameters::ratioOfArmouredXenos = forces.armouredShare;
    WaveParameters::waveCompletionReward = forces.completionReward;
    WaveParameters::waveEarlyCompletionBonus = forces.earlyBonus;
    WaveParameters::waveNestDestructionReward = forces.nestReward;
    WaveParameters::waveNestStartHealth = forces.nestHealth;
    WaveParameters::waveBerserkerSpawnFrequency = forces.berserkerInterval;
}

void apply(const Events& events) {
    WaveParameters::waveTimeOfDay = events.timeOfDay;
    apply(events.quake);
    apply(events.pod);
    apply(events.miners);
    // The malfunction has no flag in the table; a delay above 0 implies it. Wave 10, with 200,
    // starts with the drone out of action, and wave 11, with 0, does not.
    WaveParameters::waveDroneOutOfAction = events.droneRepairDelay > 0;
    WaveParameters::waveDroneOutOfActionDuration = events.droneRepairDelay;
}

// What the tutorial and the benchmark have in common.
void applyDemonstration(float duration, int nests, int miners) {
    WaveParameters::waveDurationSeconds = duration;
    WaveParameters::waveNestCount = nests;
    WaveParameters::waveNumberConcurrentXenomorphs = 30;
    WaveParameters::waveNumberConcurrentBerserkers = 30;
    WaveParameters::waveBerserkerSpawnFrequency = 5;
    WaveParameters::waveNestDestructionReward = 25000;
    WaveParameters::waveNestStartHealth = 4000;
    WaveParameters::waveCompletionReward = 15000;
    WaveParameters::waveTimeOfDay = "day";
    apply(Quake{1500, 50, 0});
    apply(Pod{5, 6000, 6});
    // The one number serves as both target and supply, so not a single miner may be lost: 5 of 5
    // in the tutorial, 15 of 15 in the benchmark.
    apply(Miners{miners, miners, 3});
}

// The match is exact, so "HIGH" gives 2 but "high" gives nothing. Callers treat nothing as a
// reason to leave the parameter alone.
std::optional<int> indexOfLevel(std::string_view level) {
    constexpr std::string_view LEVELS[] = {"LOW", "MED", "HIGH"};
    const auto found = std::ranges::find(LEVELS, level);
    return found == std::end(LEVELS) ? std::nullopt : std::optional(int(found - LEVELS));
}

std::string lowerCase(std::string text) {
    // The cast is needed because std::tolower is undefined for a negative value, which a plain
    // char outside ASCII can have.
    for (char& c : text)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

void applySandboxForces() {
    using Chosen = SurvivalStartGameParameters;
    WaveParameters::waveNumberConcurrentXenomorphs = Chosen::countXenos;
    WaveParameters::ratioOfArmouredXenos = Chosen::ratioOfArmouredXenos;
    WaveParameters::countQueensInEachNest = Chosen::countQueensInEachNest;
    WaveParameters::queenSpawnFrequency = Chosen::queenSpawnFrequency;
    WaveParameters::waveNumberConcurrentBerserkers = 1;
    WaveParameters::waveBerserkerSpawnFrequency = 30;
    WaveParameters::waveNestCount = Chosen::countNests;
    WaveParameters::waveNestDestructionReward = Chosen::nestReward;
    // An unknown strength leaves the nests' health at its previous value.
    if (const std::optional<int> strength = indexOfLevel(Chosen::nestStrength))
        WaveParameters::waveNestStartHealth = SANDBOX_NEST_HEALTH[*strength];
}

void applySandboxEvents() {
    using Chosen = SurvivalStartGameParameters;
    // The lighting compares lower-case names, so a choice such as "Dusk" has to become "dusk"
    // here.
    WaveParameters::waveTimeOfDay = lowerCase(Chosen::timeOfDay);
    // Any other text leaves the quake as it stood, which after a reset means none.
    if (const std::optional<int> severity = indexOfLevel(Chosen::quakeSeverity))
        apply(SANDBOX_QUAKE[*severity]);
    // The + 1 takes in the last place, for a pick from 1 to 6. With pods off, the empty Pod has a
    // time of 0, so none comes; its place is 0 rather than KEPT, so the old place is overwritten
    // too.
    apply(Chosen::podsEnabled ? Pod{60, Chosen::podReward, Random::play().rangeInt(1, POD_PLACE_COUNT + 1)} : Pod{});
    // Without a number to rescue the delay is 0, which means that the rescue does not happen, even
    // if miners were chosen.
    apply(Miners{Chosen::minCountMinersToRescue, Chosen::countMiners, Chosen::minCountMinersToRescue > 0 ? 15.0f : 0});
    WaveParameters::waveDroneOutOfAction = Chosen::droneMalfunctioning;
    // The choice is in minutes and the parameter in seconds: 2 becomes 120.
    if (Chosen::droneMalfunctioning)
        WaveParameters::waveDroneOutOfActionDuration = float(Chosen::droneMalfunctioningDuration * 60);
}

} // namespace

void applyCampaignWave(int waveNumber) {
    // A number outside the table changes nothing, so the parameters of the wave before stay in
    // force. The check also keeps the index below within both tables.
    if (waveNumber < 1 || waveNumber > LAST_WAVE)
        return;
    apply(FORCES[waveNumber - 1]);
    apply(EVENTS[waveNumber - 1]);
    WaveParameters::waveNumberConcurrentBerserkers = waveNumber;
    WaveParameters::waveTrucksAreRepairable = true;
    // Credits are set at the start of the campaign alone; later waves go on with the balance the
    // player has.
    if (waveNumber == 1)
        CreditsAndTallies::creditBalance = FIRST_WAVE_CREDITS;
}

void applyTutorial() {
    // The length is far beyond any real session, so that the clock does not end the lesson. With
    // no nests and 5 miners, the rest is as in the benchmark.
    applyDemonstration(99999, 0, 5);
    WaveParameters::wavePreparationSeconds = 9999999;
    CreditsAndTallies::creditBalance = 10000;
}

void applyBenchmark() {
    // A wave of 60 wave-seconds, or 120 real ones, with 8 nests.
    applyDemonstration(60, 8, 15);
}

void applySandbox() {
    using Chosen = SurvivalStartGameParameters;
    // Overrides the number that startNextWave has just counted up, so a sandbox game is always at
    // wave 1.
    WaveParameters::waveNumber = 1;
    CreditsAndTallies::creditBalance = Chosen::startingBalance;
    WaveParameters::waveCountMarines = Chosen::countMarines;
    // Minutes become wave-seconds: a choice of 3 gives 180.
    WaveParameters::waveDurationSeconds = float(Chosen::waveDuration * 60);
    WaveParameters::wavePreparationSeconds = 300;
    WaveParameters::waveCompletionReward = 200;
    WaveParameters::waveTrucksAreRepairable = true;
    applySandboxForces();
    applySandboxEvents();
}

// Walks all the steps and keeps the last one reached. For wave 10 the step at 7 gives 2, the one
// at 9 gives 4 and the one at 11 does not apply, so the answer is 4; before wave 7 it stays 0.
int minersAtBaseBefore(int waveNumber) {
    int count = 0;
    for (const MinersHome& step : MINERS_HOME)
        if (waveNumber >= step.fromWave)
            count = step.count;
    return count;
}

} // namespace lw::WaveTable
