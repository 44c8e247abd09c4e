/*
 * Makes records from the listed templates and keeps a single list of them, shared by all
 * registries, whose order numbers them.
 */
#include "engine/store/record_registry.h"

#include "engine/scene/scene.h"
#include "engine/store/store.h"

namespace lw {
namespace {

std::vector<Ref<SceneObject>> everyRecord;

} // namespace

SceneObject& RecordRegistry::create(std::string_view templateName, Vec3 position, Quat rotation) {
    // Checked first, so a refused name creates nothing.
    if (std::ranges::find(templateNames, templateName) == templateNames.end())
        throw Store::Error("there is no record template \"" + std::string(templateName) + "\"");
    SceneObject& record = Scene::instantiate(templateName, position, rotation);
    everyRecord.emplace_back(record);
    // Counted after the record is listed, so the first ID is 1, one more than its index.
    record.add<RecordIdentity>(static_cast<int>(everyRecord.size()), std::string(templateName));
    return record;
}

std::span<const Ref<SceneObject>> RecordRegistry::createdObjects() {
    return everyRecord;
}

void RecordRegistry::forgetEveryRecord() {
    everyRecord.clear();
}

} // namespace lw
