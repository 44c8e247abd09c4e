#pragma once

#include "engine/scene/scene_object.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// The running scene, the scenes that can replace it, and the templates that objects are made from.
namespace lw::Scene {

// By a path such as "/CanvasVDU/border", active or not.
[[nodiscard]] Ref<SceneObject> find(std::string_view path);
// The component of the object at that path; empty when either is missing.
template <class T>
[[nodiscard]] Ref<T> find(std::string_view path) {
    const Ref<SceneObject> object = find(path);
    return object ? object->get<T>() : nullptr;
}

// These see active objects only, depth first.
[[nodiscard]] Ref<SceneObject> findNamed(ObjectName name);
[[nodiscard]] Ref<SceneObject> findTagged(std::string_view tag);
[[nodiscard]] std::vector<Ref<SceneObject>> findAllTagged(std::string_view tag);

// These see inactive objects too.
[[nodiscard]] std::vector<Ref<SceneObject>> roots();
[[nodiscard]] std::vector<Ref<SceneObject>> allObjects();

// A template is a function that furnishes a new root object, which is at the origin while the function runs.
using Template = std::function<void(SceneObject& root)>;
void defineTemplate(std::string name, Template furnish);
// A copy named "<name>(Clone)", whose creation and enable call-backs have run. An unknown name throws.
// The first form keeps the position and rotation that the template gave it.
SceneObject& instantiate(std::string_view name);
SceneObject& instantiate(std::string_view name, Vec3 position, Quat rotation = NO_ROTATION);
// Whether that is the name of a copy of the template of that name: the one way to a name built from a template's.
[[nodiscard]] bool isCopyOf(ObjectName name, std::string_view templateName);

// Runs `create` as a scene's function is run: new components hear of their creation only when it has returned.
void build(const std::function<void()>& create);

void define(int index, std::function<void()> create);
// Replaces the running scene before the next frame. Of several requests the first wins. An unknown index throws.
void load(int index);
// The same, but the running scene gets one more frame first.
void loadInBackground(int index);
[[nodiscard]] bool isLoading();
// The running scene's build index; -1 before the first.
[[nodiscard]] int currentIndex();

} // namespace lw::Scene
