#pragma once

#include "engine/core/class_wide.h"

#include <array>
#include <optional>
#include <string>

namespace lw {

// The values of SurvivalStartGameParameters::type.
namespace RunType {
inline constexpr const char* NEW_GAME = "StartNewGame";
inline constexpr std::array<const char*, 3> SLOT{"SaveGameSlotOne", "SaveGameSlotTwo", "SaveGameSlotThree"};
inline constexpr const char* NEXT_WAVE = "StartNextWave";
inline constexpr const char* RETRY_WAVE = "RetryWave";
inline constexpr const char* SANDBOX = "StartNewSandBoxGame";
inline constexpr const char* TUTORIAL = "Tutorial";
inline constexpr const char* BENCHMARK = "Benchmarking";
} // namespace RunType

// What the front end hands to the game scene: the kind of run and, for a sandbox, the player's choices.
class SurvivalStartGameParameters {
public:
    // The one field that the reset leaves alone.
    static inline bool truckIsOperational = false;
    LW_CLASS_WIDE(truckIsOperational);

    // What every reset gives back. The program starts otherwise in four of them (statics, below).
    struct Start {
        std::string type = RunType::NEW_GAME;

        // A head start for a new campaign, which only the development tools give.
        int firstWave = 1;
        std::optional<int> firstWaveCredits;

        // The wave. The time of day is "DAY", "DAWN", "DUSK" or "NIGHT"; the duration is in minutes.
        std::string timeOfDay = "DAY";
        // The program starts with a shorter wave (statics, below).
        int waveDuration = 5;
        int startingBalance = 0;
        int countMarines = 6;
        // The enemy. Strengths, here and for the quake, are "LOW", "MED" or "HIGH".
        // The program starts with fewer (statics, below).
        int countXenos = 5;
        float ratioOfArmouredXenos = 0;
        int countNests = 1;
        std::string nestStrength = "LOW";
        int nestReward = 500;
        int countQueensInEachNest = 0;
        // The program starts with quicker queens (statics, below).
        float queenSpawnFrequency = 30;
        // Events. The drone's malfunction is in minutes.
        bool podsEnabled = false;
        int podReward = 500;
        int countMiners = 0;
        int minCountMinersToRescue = 0;
        std::string quakeFrequency = "LOW";
        std::string quakeSeverity = "LOW";
        bool droneMalfunctioning = false;
        // The program starts with a longer malfunction (statics, below).
        int droneMalfunctioningDuration = 1;

        bool operator==(const Start&) const = default;
    };
    static Start statics;
    LW_CLASS_WIDE(statics);
    static constexpr std::string& type = statics.type;
    static constexpr int& firstWave = statics.firstWave;
    static constexpr std::optional<int>& firstWaveCredits = statics.firstWaveCredits;
    static constexpr std::string& timeOfDay = statics.timeOfDay;
    static constexpr int& waveDuration = statics.waveDuration;
    static constexpr int& startingBalance = statics.startingBalance;
    static constexpr int& countMarines = statics.countMarines;
    static constexpr int& countXenos = statics.countXenos;
    static constexpr float& ratioOfArmouredXenos = statics.ratioOfArmouredXenos;
    static constexpr int& countNests = statics.countNests;
    static constexpr std::string& nestStrength = statics.nestStrength;
    static constexpr int& nestReward = statics.nestReward;
    static constexpr int& countQueensInEachNest = statics.countQueensInEachNest;
    static constexpr float& queenSpawnFrequency = statics.queenSpawnFrequency;
    static constexpr bool& podsEnabled = statics.podsEnabled;
    static constexpr int& podReward = statics.podReward;
    static constexpr int& countMiners = statics.countMiners;
    static constexpr int& minCountMinersToRescue = statics.minCountMinersToRescue;
    static constexpr std::string& quakeFrequency = statics.quakeFrequency;
    static constexpr std::string& quakeSeverity = statics.quakeSeverity;
    static constexpr bool& droneMalfunctioning = statics.droneMalfunctioning;
    static constexpr int& droneMalfunctioningDuration = statics.droneMalfunctioningDuration;

    static void resetStatics() { statics = {}; }

    static void setTypeStartNewGame() { type = RunType::NEW_GAME; }
    static void setTypeSaveGameSlot(int slotNumber) { type = RunType::SLOT.at(slotNumber - 1); }
    static void setTypeNextWave() { type = RunType::NEXT_WAVE; }
    static void setTypeRetryWaveSt() { type = RunType::RETRY_WAVE; }
    static void setTypeSandBox() { type = RunType::SANDBOX; }
    static void setTypeBenchmarking() { type = RunType::BENCHMARK; }
};

// Where the program starts otherwise than a reset does.
inline SurvivalStartGameParameters::Start SurvivalStartGameParameters::statics{
    // Minutes.
    .waveDuration = 1,
    .countXenos = 0,
    // Seconds between queens.
    .queenSpawnFrequency = 5,
    // Minutes.
    .droneMalfunctioningDuration = 60,
};

} // namespace lw
