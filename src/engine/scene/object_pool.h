#pragma once

#include "engine/scene/scene_object.h"

#include <string>
#include <vector>

namespace lw {

// Lends copies of a template and takes them back for reuse, making more as they are needed. A scene's pools are
// found by their numbers.
class ObjectPool final : public Listed<ObjectPool> {
public:
    ObjectPool(int number, std::string templateName) : number(number), templateName(std::move(templateName)) {}

    // Empty when the scene has no such pool.
    [[nodiscard]] static Ref<ObjectPool> numbered(int number);

    // The copy is placed and then activated, so its enable call-backs run at every lending.
    SceneObject& borrow(Vec3 position, Quat rotation = NO_ROTATION);
    // Deactivates the copy. Does nothing for an object that is not on loan from this pool.
    void giveBack(Ref<SceneObject> copy);

private:
    int number;
    std::string templateName;
    std::vector<Ref<SceneObject>> idle;
    std::vector<Ref<SceneObject>> onLoan;
};

} // namespace lw
