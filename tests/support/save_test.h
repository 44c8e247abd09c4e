/*
 * Points the store at a temporary folder, defines the record templates, then makes the object that
 * holds the record registry and the save manager.
 */
#pragma once

#include "engine/store/record_registry.h"
#include "engine/store/store.h"
#include "game/saves/record_templates.h"
#include "game/saves/unique_save_manager.h"
#include "support/engine_test.h"
#include "support/full_disk.h"
#include "support/temporary_folder.h"

#include <fstream>

namespace lw {

// A test with an empty data folder and a save manager.
class SaveTest : public EngineTest {
protected:
    SaveTest() {
        Store::setDataFolder(folder.path());
        defineRecordTemplates();
        addSaveManager();
    }

    // A further call makes another handler object and turns saves to the new manager.
    void addSaveManager() {
        SceneObject& handler = SceneObject::create("SaveGameHandler");
        handler.add<RecordRegistry>().templateNames = recordTemplateNames();
        saves = handler.add<UniqueSaveManager>();
    }

    // Opening the stream empties an existing file, so nothing of the old save remains.
    void damage(const std::string& file) { std::ofstream(folder.path() / file) << "not a save"; }

    TemporaryFolder folder;
    Ref<UniqueSaveManager> saves;
};

} // namespace lw
