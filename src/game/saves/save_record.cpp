/*
 * Moves a record's fields to and from the store by walking forEachField() both ways, so a field is
 * written and read under the same tag and index. Each field arrives as a pointer in a variant, and
 * its type picks the type that is stored or loaded.
 */
#include "game/saves/save_record.h"

#include "engine/scene/scene.h"
#include "engine/store/record_registry.h"
#include "engine/store/store.h"
#include "game/saves/settings_string.h"
#include "game/scene_paths.h"

namespace lw {

void SaveRecord::save(std::string_view file, int index) {
    forEachField([&](std::string_view plainTag, Field field) {
        const std::string settings = SettingsString::indexed(file, plainTag, index);
        std::visit([&](const auto* value) { Store::save(settings, *value); }, field);
    });
}

void SaveRecord::load(std::string_view file, int index) {
    forEachField([&](std::string_view plainTag, Field field) {
        const std::string settings = SettingsString::indexed(file, plainTag, index);
        // isLoaded() is asked first, so a field that is not read back costs no look-up in the
        // store.
        if (isLoaded(field) && Store::exists(settings))
            std::visit([&]<class T>(T* value) { *value = Store::load<T>(settings); }, field);
    });
}

// Needs a scene whose save handler carries the registry.
SceneObject& createRecordObject(std::string_view templateName, Vec3 position, Quat rotation) {
    return Scene::find<RecordRegistry>(ScenePath::SAVE_GAME_HANDLER)->create(templateName, position, rotation);
}

} // namespace lw
