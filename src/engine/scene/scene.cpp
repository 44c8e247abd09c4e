/*
 * Finds objects by walking the tree below the world's roots, copies templates, and swaps the
 * running scene. Scenes and templates are kept as functions, under an index or a name. A load only
 * records a request in the world; loadRequestedScene carries it out once the frame count has
 * reached the recorded frame. Scene functions and template functions both run through
 * Scene::build, which counts nesting so that new components are announced when the outermost call
 * ends.
 */
#include "engine/scene/scene.h"

#include "engine/core/log.h"
#include "engine/scene/world.h"

#include <map>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace lw {
namespace {

// The transparent comparison lets a string_view be looked up without making a std::string of it.
std::map<std::string, Scene::Template, std::less<>> templates;
// What a copy's name has behind its template's.
constexpr std::string_view COPY_SUFFIX = "(Clone)";
std::map<int, std::function<void()>> scenes;

enum class Reach { ActiveOnly, Everything };

// Depth first, until `visit` returns true.
template <class Visit>
SceneObject* walk(const std::vector<SceneObject*>& objects, Reach reach, const Visit& visit) {
    // The loop runs over the live list, so `visit` must not add, remove or reparent objects.
    // Skipping an inactive object skips its whole subtree.
    for (SceneObject* object : objects) {
        if (reach == Reach::ActiveOnly && !object->isActive())
            continue;
        if (visit(*object))
            return object;
        if (SceneObject* found = walk(object->children(), reach, visit))
            return found;
    }
    return nullptr;
}

SceneObject& furnishNewObject(std::string_view name) {
    const auto entry = templates.find(name);
    if (entry == templates.end())
        throw std::invalid_argument(fmt::format("there is no template \"{}\"", name));
    SceneObject& root = SceneObject::create(entry->first + std::string(COPY_SUFFIX));
    entry->second(root);
    return root;
}

void request(int index, std::uint64_t extraFrames) {
    if (!scenes.contains(index))
        throw std::invalid_argument(fmt::format("there is no scene {}", index));
    // The index was checked first, so an unknown one throws even while another request is pending.
    if (world().requestedScene)
        return;
    world().requestedScene = index;
    // Asked for during frame 50, a scene is due from frame 50 with load and from frame 51 with
    // loadInBackground.
    world().requestedSceneFrame = world().clock.frames + extraFrames;
}

} // namespace

void World::loadRequestedScene() {
    if (!requestedScene || clock.frames < requestedSceneFrame)
        return;
    destroyScene(false);
#if defined(__GLIBC__)
    // What the old scene freed goes back to the system, or a run would keep the resident memory of its largest scene.
    malloc_trim(0);
#endif
    // The request is cleared before the build, so that the new scene's function can already
    // request the next one, and currentIndex gives the new index while it runs.
    sceneIndex = *std::exchange(requestedScene, {});
    try {
        Scene::build(scenes.at(sceneIndex));
    } catch (const std::exception& failure) {
        Log::error("building scene {}: {}", sceneIndex, failure.what());
    }
}

Ref<SceneObject> Scene::find(std::string_view path) {
    return findAmong(world().roots, path.substr(path.starts_with('/') ? 1 : 0));
}

Ref<SceneObject> Scene::findNamed(ObjectName name) {
    return walk(world().roots, Reach::ActiveOnly, [&](SceneObject& object) { return object.name() == name; });
}

Ref<SceneObject> Scene::findTagged(std::string_view tag) {
    return walk(world().roots, Reach::ActiveOnly, [&](SceneObject& object) { return object.hasTag(tag); });
}

std::vector<Ref<SceneObject>> Scene::findAllTagged(std::string_view tag) {
    std::vector<Ref<SceneObject>> found;
    walk(world().roots, Reach::ActiveOnly, [&](SceneObject& object) {
        if (object.hasTag(tag))
            found.emplace_back(object);
        return false;
    });
    return found;
}

std::vector<Ref<SceneObject>> Scene::roots() {
    return {world().roots.begin(), world().roots.end()};
}

std::vector<Ref<SceneObject>> Scene::allObjects() {
    std::vector<Ref<SceneObject>> found;
    walk(world().roots, Reach::Everything, [&](SceneObject& object) {
        found.emplace_back(object);
        return false;
    });
    return found;
}

void Scene::defineTemplate(std::string name, Template furnish) {
    templates.insert_or_assign(std::move(name), std::move(furnish));
}

SceneObject& Scene::instantiate(std::string_view name) {
    SceneObject* copy = nullptr;
    // When the template's function throws, build passes that on, so `copy` is set wherever the
    // next line is reached.
    build([&] { copy = &furnishNewObject(name); });
    return *copy;
}

SceneObject& Scene::instantiate(std::string_view name, Vec3 position, Quat rotation) {
    SceneObject* copy = nullptr;
    // The pose replaces the template's own, and is set inside the build so that creation
    // call-backs already see it.
    build([&] { copy = &furnishNewObject(name).setPosition(position).setRotation(rotation); });
    return *copy;
}

bool Scene::isCopyOf(ObjectName name, std::string_view templateName) {
    const std::string_view text = name.text();
    // The length test rules out anything between the two parts: "Crate" gives 5 + 7 = 12, which
    // fits "Crate(Clone)" but not the 13 of "Crate2(Clone)".
    return text.size() == templateName.size() + COPY_SUFFIX.size() && text.starts_with(templateName) &&
           text.ends_with(COPY_SUFFIX);
}

void Scene::build(const std::function<void()>& create) {
    const auto finish = [] {
        // A copy made inside a scene's function takes the depth from 1 to 2 and back, so nothing
        // is announced until that function ends too.
        if (--world().buildDepth == 0)
            world().announceNewComponents();
    };
    ++world().buildDepth;
    try {
        create();
    } catch (...) {
        // The depth must drop on failure as well, or it would not reach 0 again and later
        // components would stay unannounced.
        finish();
        throw;
    }
    finish();
}

void Scene::define(int index, std::function<void()> create) {
    scenes.insert_or_assign(index, std::move(create));
}

void Scene::load(int index) {
    request(index, 0);
}

void Scene::loadInBackground(int index) {
    request(index, 1);
}

bool Scene::isLoading() {
    // True from the request until loadRequestedScene takes it, so already false while the new
    // scene's function runs.
    return world().requestedScene.has_value();
}

int Scene::currentIndex() {
    return world().sceneIndex;
}

} // namespace lw
