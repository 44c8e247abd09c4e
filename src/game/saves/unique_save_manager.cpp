/*
 * Writes the scene's records to a save file and rebuilds them from it. Save() numbers the living
 * records from 0, and Load() walks the same numbers up to the stored count, creating an object
 * from each stored template name before filling its fields. The drone's fields are kept apart
 * under their own index and are loaded last. The metadata functions read just the summary values,
 * after checkFile() has accepted the file.
 */
#include "game/saves/unique_save_manager.h"

#include "engine/store/record_registry.h"
#include "engine/store/store.h"
#include "game/control/run_state.h"
#include "game/control/wave_parameters.h"
#include "game/saves/drone_definition.h"
#include "game/saves/settings_string.h"

#include <fmt/chrono.h>

#include <ctime>

namespace lw {
namespace {

using SettingsString::indexed;
using SettingsString::stored;

constexpr std::array<std::string_view, UniqueSaveManager::SLOT_COUNT> SLOT_NAMES{"slotOne", "slotTwo", "slotThree"};

// The record whose fields go under the object's place in the list. The drone's have an index of their own.
Ref<SaveRecord> listedRecordOf(const SceneObject& recordObject) {
    // Null for the drone's record, so SaveObject() and LoadObject() leave its fields to Save() and
    // Load().
    return recordObject.get<DroneDefinition>() ? nullptr : recordObject.get<SaveRecord>();
}

std::string today() {
    // Local time, with the year first and padded numbers, so such texts sort by date.
    return fmt::format("{:%Y-%m-%d}", fmt::localtime(std::time(nullptr)));
}

} // namespace

std::string SaveGameSlotMetadata::finishedWaveText() const {
    return isDamaged ? UniqueSaveManager::DAMAGED_SLOT_TEXT : fmt::format("FINISHED WAVE [{}]", waveNumber);
}

std::string SaveGameSlotMetadata::dateText() const {
    return slotSaved ? fmt::format("DATE [{}]", savedDate) : "";
}

std::string_view UniqueSaveManager::slotSaveName(int slotNumber) {
    // at() makes a wrong number throw std::out_of_range: 4 asks for entry 3 of 3, and 0 becomes a
    // huge unsigned index.
    return SLOT_NAMES.at(slotNumber - 1);
}

std::string UniqueSaveManager::fileNameOf(std::string_view saveName) {
    return std::string(saveName) + "_saveGame.txt";
}

void UniqueSaveManager::Save(const std::string& createdObjectFile, DroneDefinition& drone) {
    // The registry also lists the records of every earlier scene.
    std::vector<Ref<SceneObject>> records;
    // Empty references are dropped here, so the numbers run from 0 to count - 1 without gaps.
    std::ranges::copy_if(RecordRegistry::createdObjects(), std::back_inserter(records),
                         [](Ref<SceneObject> record) { return bool(record); });
    const int count = static_cast<int>(records.size());
    // A file there that cannot be loaded is set aside whole before this one takes its place.
    if (Store::exists(createdObjectFile)) {
        // The check is run for its effect on the store; its verdict must not stop the new save.
        try {
            checkFile(createdObjectFile);
        } catch (const Store::Error&) {
        }
    }

    // The writes up to commit() form one replacement; an exception on the way skips commit(), and
    // the old file stays.
    Store::Transaction transaction(createdObjectFile, Store::Transaction::ReplaceFile);
    Store::save(stored(createdObjectFile, "createdObjectCount"), count);
    Store::save(stored(createdObjectFile, "waveNumber"), WaveParameters::waveNumber);
    Store::save(stored(createdObjectFile, "waveCompletionPercentage"), RunState::waveCompletionPercentage);
    Store::save(stored(createdObjectFile, "saveDate"), today());
    for (int index = 0; index < count; ++index)
        SaveObject(*records[index], index, createdObjectFile);
    drone.save(createdObjectFile, DRONE_INDEX);
    transaction.commit();
}

void UniqueSaveManager::SaveObject(const SceneObject& recordObject, int index, const std::string& file) {
    const Ref<RecordIdentity> identity = recordObject.get<RecordIdentity>();
    Store::save(indexed(file, "uniqueID", index), identity->uniqueID);
    Store::save(indexed(file, "prefabName", index), identity->prefabName);
    if (const Ref<SaveRecord> record = listedRecordOf(recordObject))
        record->save(file, index);
}

DroneDefinition& UniqueSaveManager::Load(const std::string& createdObjectFile) {
    const int count = Store::load<int>(stored(createdObjectFile, "createdObjectCount"));
    // Bounds the loop below: a count of 65536 still passes and 65537 throws, while 0 or less
    // creates nothing but the drone's record.
    if (count > MOST_RECORDS)
        throw Store::DamagedFile(fmt::format("it claims {} records", count));
    for (int index = 0; index < count; ++index)
        LoadObject(index, createdObjectFile);

    DroneDefinition& drone = *object().get<RecordRegistry>()->create("DroneDefinition").get<DroneDefinition>();
    drone.load(createdObjectFile, DRONE_INDEX);
    return drone;
}

void UniqueSaveManager::LoadObject(int index, const std::string& file) {
    const std::string templateName = indexed(file, "prefabName", index);
    // A record lacking either value is skipped and the rest still load. The uniqueID is tested for
    // but not read.
    if (!Store::exists(indexed(file, "uniqueID", index)) || !Store::exists(templateName))
        return;
    const SceneObject& recordObject = object().get<RecordRegistry>()->create(Store::load<std::string>(templateName));
    if (const Ref<SaveRecord> record = listedRecordOf(recordObject))
        record->load(file, index);
}

SaveGameSlotMetadata UniqueSaveManager::getSavedGameMetadata(const std::string& fileName) {
    SaveGameSlotMetadata summary;
    // A missing file is no error: the untouched summary counts as empty.
    if (!Store::exists(fileName))
        return summary;
    try {
        checkFile(fileName);
        summary.savedDate = Store::load<std::string>(stored(fileName, "saveDate"));
        summary.waveCompletionPercentage = Store::load<int>(stored(fileName, "waveCompletionPercentage"));
        summary.waveNumber = Store::load<int>(stored(fileName, "waveNumber"));
        // Set last, so that a throw from a load above leaves it false. If the percentage fails,
        // savedDate is already filled, but dateText() still returns an empty text.
        summary.slotSaved = true;
    } catch (const Store::Error&) {
        summary.isDamaged = true;
    }
    return summary;
}

SaveGameSlotMetadata UniqueSaveManager::getGameSlotMetadata(int slotNumber) {
    return getSavedGameMetadata(fileNameOf(slotSaveName(slotNumber)));
}

SaveGameSlotMetadata UniqueSaveManager::getRetryWaveMetadata() {
    return getSavedGameMetadata(fileNameOf(RETRY_WAVE));
}

} // namespace lw
