#pragma once

#include "drive/driver.h"
#include "mutate/mutations.h"

#include <filesystem>
#include <map>
#include <random>

namespace lw {

// Loads mutated copies of the files that the game keeps, each in a copy of the game of its own, and tells crashes,
// hangs, logged errors and damaged saves that the game takes for good ones. A mutant that does harm is kept in the
// findings folder, under its trial's number, so that it can be tried again by hand.
class FileTrials {
public:
    enum class Reader { Save, Settings, Crew, Picture };

    FileTrials(Driver& driver, std::filesystem::path dataFolder, std::filesystem::path findingsFolder,
               std::uint64_t seed);

    // Returns the number of faults, and prints each one.
    int run(int count);
    // Tries a kept mutant again, with the game's log on standard error; "12-slotOne_saveGame.txt" takes the place of
    // slotOne_saveGame.txt. Returns whether it did harm.
    bool replay(const std::filesystem::path& mutant);

private:
    struct Original {
        std::string file;
        Reader reader;
        bool isStoreFile;
        Bytes bytes;
    };

    void writeOriginals();
    void restoreFolder();
    [[nodiscard]] std::string tryMutant(const Original& original, const Mutant& mutant);
    [[noreturn]] void tryInChild(const Original& original, const Mutant& mutant);
    void readAsTheGameDoes(Reader reader, bool isWhole);

    Driver& driver;
    std::filesystem::path folder;
    std::filesystem::path findings;
    std::mt19937_64 dice;
    std::vector<Original> originals;
    std::string phrase;
};

} // namespace lw
