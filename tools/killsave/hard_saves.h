#pragma once

#include "drive/driver.h"

#include <filesystem>
#include <random>

namespace lw {

// Saves the game under hardship. It kills a copy of the game at random moments while that copy saves a slot, and
// checks each time that the slot is still the old save or the new one, whole. Then it fills the data folder, or makes
// it read-only, and checks that the game says that saving failed and that every file is as it was.
class HardSaves {
public:
    HardSaves(Driver& driver, std::filesystem::path dataFolder, std::uint64_t seed);
    HardSaves(const HardSaves&) = delete;
    HardSaves& operator=(const HardSaves&) = delete;
    ~HardSaves();

    // Each returns the number of faults found, and prints each one.
    int killDuringSaves(int count);
    int saveIntoAFullFolder();
    int saveIntoAReadOnlyFolder();

private:
    enum class Restriction { Full, ReadOnly };

    void playToTheEndOfAWave();
    [[nodiscard]] std::vector<std::uint8_t> saveElsewhere();
    [[nodiscard]] double secondsToSaveInAChild();
    int saveUnder(Restriction restriction);

    Driver& driver;
    std::filesystem::path folder;
    std::filesystem::path scratch;
    std::mt19937_64 dice;
};

} // namespace lw
