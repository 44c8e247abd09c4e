#pragma once

#include "engine/scene/scene_object.h"

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace lw {

// The least and the most that the game ever writes into a numeric field of a record.
struct FieldBounds {
    std::string_view plainTag;
    double least;
    double most;
};

// What is kept of one object in a save file. The live object writes each change into its record at once. A record
// that is never to be saved can also be a plain variable.
class SaveRecord : public Component {
public:
    using Field = std::variant<bool*, int*, float*, std::string*>;
    using FieldVisitor = std::function<void(std::string_view plainTag, Field field)>;

    void save(std::string_view file, int index);
    // A field whose tag is absent keeps its value.
    void load(std::string_view file, int index);
    // Throws Store::DamagedFile when a field that load() reads is stored as another type, as a float that is no finite
    // number, or as a number outside its bounds. Changes nothing.
    void check(std::string_view file, int index, std::span<const FieldBounds> bounds);

    // The record's one list of its saved fields, which serves saving, loading and the table of tags.
    virtual void forEachField(const FieldVisitor& visit) = 0;

private:
    // Whether a field that is saved is also read back.
    [[nodiscard]] virtual bool isLoaded(Field /*field*/) { return true; }
};

// A new record object, entered in the save handler's registry and so in every save until it is destroyed.
SceneObject& createRecordObject(std::string_view templateName, Vec3 position = ORIGIN, Quat rotation = NO_ROTATION);

template <class Record>
Record& createRecord(std::string_view templateName, Vec3 position = ORIGIN, Quat rotation = NO_ROTATION) {
    return *createRecordObject(templateName, position, rotation).get<Record>();
}

} // namespace lw
