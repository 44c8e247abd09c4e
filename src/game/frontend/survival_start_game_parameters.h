#pragma once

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
    static inline std::string type = RunType::NEW_GAME;

    // A head start for a new campaign, which only the development tools give.
    static inline int firstWave = 1;
    static inline std::optional<int> firstWaveCredits;

    // The wave. The time of day is "DAY", "DAWN", "DUSK" or "NIGHT"; the duration is in minutes.
    static inline std::string timeOfDay = "DAY";
    static inline int waveDuration = 1;
    static inline int startingBalance = 0;
    static inline int countMarines = 6;
    // The enemy. Strengths, here and for the quake, are "LOW", "MED" or "HIGH".
    static inline int countXenos = 0;
    static inline float ratioOfArmouredXenos = 0;
    static inline int countNests = 1;
    static inline std::string nestStrength = "LOW";
    static inline int nestReward = 500;
    static inline int countQueensInEachNest = 0;
    static inline float queenSpawnFrequency = 5;
    // Events. The drone's malfunction is in minutes.
    static inline bool podsEnabled = false;
    static inline int podReward = 500;
    static inline int countMiners = 0;
    static inline int minCountMinersToRescue = 0;
    static inline std::string quakeFrequency = "LOW";
    static inline std::string quakeSeverity = "LOW";
    static inline bool droneMalfunctioning = false;
    static inline int droneMalfunctioningDuration = 60;
    // The one field that the reset leaves alone.
    static inline bool truckIsOperational = false;

    static void resetStatics();

    static void setTypeStartNewGame() { type = RunType::NEW_GAME; }
    static void setTypeSaveGameSlot(int slotNumber) { type = RunType::SLOT.at(slotNumber - 1); }
    static void setTypeNextWave() { type = RunType::NEXT_WAVE; }
    static void setTypeRetryWaveSt() { type = RunType::RETRY_WAVE; }
    static void setTypeSandBox() { type = RunType::SANDBOX; }
    static void setTypeBenchmarking() { type = RunType::BENCHMARK; }
};

} // namespace lw
