#pragma once

#include "engine/scene/scene_object.h"

#include <string>
#include <string_view>

namespace lw {

class DroneDefinition;

// What a menu shows of a save file.
struct SaveGameSlotMetadata {
    // True only for a file that can be read.
    bool slotSaved = false;
    // There is a file, but it cannot be loaded.
    bool isDamaged = false;
    int waveNumber = 0;
    int waveCompletionPercentage = 0;
    std::string savedDate;

    [[nodiscard]] bool isEmpty() const { return !slotSaved && !isDamaged; }
    [[nodiscard]] std::string finishedWaveText() const;
    // Empty unless the file can be read.
    [[nodiscard]] std::string dateText() const;
};

// Writes every record of the scene to one file, and creates the records again from it. It sits on the save handler,
// beside the RecordRegistry.
class UniqueSaveManager : public Component {
public:
    static constexpr int SLOT_COUNT = 3;
    static constexpr std::string_view NEXT_WAVE = "nextWave";
    static constexpr std::string_view RETRY_WAVE = "retryWave";
    // What a menu says in place of a damaged slot's summary.
    static constexpr const char* DAMAGED_SLOT_TEXT = "SAVE DAMAGED";
    // Far more records than any save holds (the last wave's crowd and a full base come to some hundreds), and few
    // enough that a file which claims more is refused at once instead of being walked for minutes.
    static constexpr int MOST_RECORDS = 1 << 16;

    // "slotOne" for 1, and so on.
    [[nodiscard]] static std::string_view slotSaveName(int slotNumber);
    [[nodiscard]] static std::string fileNameOf(std::string_view saveName);

    // Replaces the file in one step. A failure throws Store::Error and leaves the old file as it was.
    void Save(const std::string& createdObjectFile, DroneDefinition& drone);
    // Returns the drone's record. Throws when the file is missing or damaged. It reads the file as it stands: checkFile
    // tells first whether it can be loaded whole.
    DroneDefinition& Load(const std::string& createdObjectFile);

    // Throws Store::DamagedFile, and has the store read the file as damaged from then on, when the file decodes but
    // cannot be loaded: it lacks a record that it counts, names a kind of record that does not exist, holds more
    // records of a kind than a game has, or more tags than its records have, or a value of another type or outside the
    // range that the game writes. Throws Store::Error when the file is missing, and DamagedFile when it does not
    // decode.
    static void checkFile(const std::string& fileName);

    // These never throw.
    [[nodiscard]] static SaveGameSlotMetadata getSavedGameMetadata(const std::string& fileName);
    [[nodiscard]] static SaveGameSlotMetadata getGameSlotMetadata(int slotNumber);
    [[nodiscard]] static SaveGameSlotMetadata getRetryWaveMetadata();

private:
    // The drone's fields go under an index of their own.
    static constexpr int DRONE_INDEX = 1;

    static void SaveObject(const SceneObject& recordObject, int index, const std::string& file);
    void LoadObject(int index, const std::string& file);
};

} // namespace lw
