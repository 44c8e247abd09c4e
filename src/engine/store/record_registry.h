#pragma once

#include "engine/scene/scene_object.h"

#include <span>
#include <string>
#include <vector>

namespace lw {

// What the registry puts on each record object that it creates.
class RecordIdentity final : public Component {
public:
    RecordIdentity(int uniqueID, std::string prefabName) : uniqueID(uniqueID), prefabName(std::move(prefabName)) {}

    const int uniqueID;
    // The name of the template that it was made from.
    const std::string prefabName;
};

// Creates save records from their templates and remembers every one since the program started, in order. A record
// that has been destroyed stays in the list as an empty entry, so that a record's index never changes.
class RecordRegistry final : public Component {
public:
    // The templates that records may be made from. A save file cannot name any other.
    std::vector<std::string> templateNames;

    // Throws for a name that is not among `templateNames`.
    SceneObject& create(std::string_view templateName, Vec3 position = ORIGIN, Quat rotation = NO_ROTATION);
    [[nodiscard]] static std::span<const Ref<SceneObject>> createdObjects();
    // For the engine's reset, which starts the program's list again.
    static void forgetEveryRecord();
};

} // namespace lw
