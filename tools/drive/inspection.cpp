/*
 * Reads what the game shows and holds at this moment, without running a frame. Texts come from two
 * sources, the interface and the labels in the world, and are searched or listed together. Points
 * of the world are placed on the screen through the camera whose picture is on top. The statistics
 * fold the state of all the objects into one hash, by which two runs can be compared.
 */
#include "drive/driver.h"
#include "drive/on_screen.h"
#include "engine/core/log.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/text_mesh.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "engine/ui/ui_element.h"
#include "game/saves/save_record.h"

namespace lw {
namespace {

// FNV-1a.
class Digest {
public:
    template <class T>
    void add(std::span<const T> values) {
        for (const std::byte byte : std::as_bytes(values))
            hash = (hash ^ std::to_integer<std::uint64_t>(byte)) * 0x100000001b3;
    }
    // Hashes the bytes of each value as they lie in memory, so pass only types without pointers or
    // padding; those could differ between equal states.
    template <class... Values>
    void addEach(const Values&... values) {
        (add(std::span(&values, 1)), ...);
    }

    // Every field that the record saves, under its tag.
    void addRecord(SaveRecord& record) {
        record.forEachField([&](std::string_view tag, SaveRecord::Field field) {
            // With the tag hashed too, a value that moves from one field to another changes the
            // digest.
            add(std::span(tag));
            std::visit(
                [&]<class T>(T* value) {
                    // A string object holds a pointer, which differs from run to run, so its
                    // characters are hashed instead.
                    if constexpr (std::is_same_v<T, std::string>)
                        add(std::span(std::string_view(*value)));
                    else
                        addEach(*value);
                },
                field);
        });
    }

    std::uint64_t hash = 0xcbf29ce484222325;
};

} // namespace

std::vector<const TextMesh*> OnScreen::worldLabels() {
    std::vector<const TextMesh*> labels;
    for (const Renderer* renderer : Renderer::live()) {
        if (renderer->kind() != Renderer::Kind::Text)
            continue;
        // The cast itself checks nothing; it relies on the test of the kind above.
        const auto* label = static_cast<const TextMesh*>(renderer);
        if (!label->text().empty() && label->color().a > 0 && label->isVisible())
            labels.push_back(label);
    }
    return labels;
}

// The main camera, unless one that draws later covers its whole picture.
Ref<Camera> OnScreen::camera() {
    Ref<Camera> shown = Camera::main();
    // The bar rises with every camera taken, so of covering cameras at depths 2 and 1 the one at 2
    // wins in either order. One that draws to a texture, clears only depth or fills part of the
    // screen leaves the picture below visible and is passed over. Without a main camera the result
    // is null.
    for (Camera* camera : Camera::live())
        if (shown && camera->depth > shown->depth && !camera->targetTexture &&
            camera->clear != Camera::Clear::DepthOnly && camera->viewport == Vec4(0, 0, 1, 1))
            shown = camera;
    return shown;
}

bool Driver::sees(std::string_view text) const {
    // Case and spacing count here, unlike in the labels of controls. An empty text is found in
    // whatever text is visible.
    const auto contains = [&](const std::string& shown) { return shown.find(text) != std::string::npos; };
    return std::ranges::any_of(Ui::visibleTexts(), contains, &Ui::VisibleText::text) ||
           std::ranges::any_of(OnScreen::worldLabels(), contains, &TextMesh::text);
}

std::vector<Driver::SeenText> Driver::texts() const {
    std::vector<SeenText> seen;
    for (const Ui::VisibleText& text : Ui::visibleTexts())
        seen.push_back({text.object->path(), text.text});
    for (const TextMesh* label : OnScreen::worldLabels())
        seen.push_back({label->object().path(), label->text()});
    return seen;
}

std::vector<Driver::SeenControl> Driver::controls() const {
    std::vector<SeenControl> seen;
    for (const auto& [control, box, isReachable, pressPoint] : Ui::visibleControls())
        if (isReachable)
            seen.push_back({control->object().path(), control->label(), std::string(control->kind()), box});
    return seen;
}

std::vector<Driver::SeenObject> Driver::objects(std::string_view tagOrName) const {
    std::vector<SeenObject> seen;
    // An object that matches by both tag and name is listed once. One out of view is listed too,
    // without a screen point.
    for (const Ref<SceneObject>& object : Scene::allObjects())
        if (object->isActive() && (object->hasTag(tagOrName) || object->name() == ObjectName(tagOrName)))
            seen.push_back({object, toScreen(object->position())});
    return seen;
}

std::optional<Vec2> Driver::toScreen(Vec3 point) const {
    const Ref<Camera> camera = OnScreen::camera();
    if (!camera)
        return std::nullopt;
    const Vec3 projected = camera->worldToScreenPoint(point);
    // A point behind the camera can still project inside the screen's rectangle, so its depth is
    // tested as well.
    if (projected.z <= 0 || !Box2{{0, 0}, Screen::size()}.contains(Vec2(projected)))
        return std::nullopt;
    return Vec2(projected);
}

Driver::Stats Driver::stats() const {
    const std::vector<Ref<SceneObject>> all = Scene::allObjects();
    Digest digest;
    // The order of the objects matters to the hash: the same objects listed differently give
    // another digest. Inactive ones are not filtered out.
    for (const Ref<SceneObject>& object : all) {
        digest.add(std::span(object->name().text()));
        digest.addEach(object->isActiveSelf(), object->localPosition(), object->localRotation(), object->localScale());
        for (Component* component : object->components())
            if (auto* record = dynamic_cast<SaveRecord*>(component))
                digest.addRecord(*record);
    }
    // Errors are counted from the driver's construction, not from the start of the program.
    return {Log::errorCount() - errorsAtStart, Time::stepCount(), all.size(), digest.hash};
}

} // namespace lw
