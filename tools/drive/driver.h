#pragma once

#include "engine/core/files.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/ui.h"
#include "platform/render/scene_renderer.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>

namespace lw {

// A command could not be carried out. The game is none the worse for it.
class DriveError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Runs the real game with no window and no sound, on simulated time, and touches it as a player would. There is one
// engine, so there can be only one driver at a time. Screen points are pixels from the bottom left.
class Driver {
public:
    struct Options {
        std::filesystem::path dataFolder;
        std::uint64_t seed = 1;
        Resolution display{1280, 720};
        // 0 keeps to the scenes' cap.
        int framesPerSecond = 0;
        // Without one the scene is empty, for the caller to fill.
        std::optional<int> firstScene = 0;
    };

    struct SeenText {
        std::string path;
        std::string text;
    };
    struct SeenControl {
        std::string path;
        std::string label;
        std::string kind;
        Box2 box;
    };
    struct SeenObject {
        Ref<SceneObject> object;
        std::optional<Vec2> screen;
    };
    // Two texts or windows that overlap, `a` drawn first; and a control that is shown but partly or wholly under
    // something else, which a finger there would meet instead.
    struct Overlap {
        std::string a;
        std::string b;
    };
    struct Covered {
        std::string path;
        std::string label;
        std::string by;
    };
    struct LayoutReport {
        std::vector<Overlap> overlaps;
        std::vector<Covered> covered;
    };
    // Two labels in the world that overlap, as `layout` counts them, named by their objects: copies of one template
    // share a path.
    struct LabelOverlap {
        EntityId a;
        EntityId b;
    };
    struct Stats {
        int errors = 0;
        std::uint64_t steps = 0;
        std::size_t objects = 0;
        std::uint64_t digest = 0;
    };

    static constexpr float TAP_SECONDS = 0.05f;
    // Long enough to select.
    static constexpr float HOLD_SECONDS = 0.7f;

    explicit Driver(Options options);
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;
    ~Driver();

    // Time. Those that wait for something return the seconds waited, and throw at the limit.
    void runFrame();
    void wait(float seconds);
    float until(const std::function<bool()>& condition, float limit, std::string_view what = "the condition");
    float untilText(std::string_view text, float limit);
    float untilScene(int index, float limit);

    // Looking. A text is seen when some visible text contains it.
    [[nodiscard]] bool sees(std::string_view text) const;
    [[nodiscard]] std::vector<SeenText> texts() const;
    // Those that a finger could reach now.
    [[nodiscard]] std::vector<SeenControl> controls() const;
    [[nodiscard]] bool canTap(std::string_view labelOrPath) const;
    [[nodiscard]] std::vector<SeenObject> objects(std::string_view tagOrName) const;
    // Nothing when the point is out of view.
    [[nodiscard]] std::optional<Vec2> toScreen(Vec3 point) const;
    [[nodiscard]] Stats stats() const;
    // What overlaps on the screen now, as docs/driver.md describes it.
    [[nodiscard]] LayoutReport layout() const;
    [[nodiscard]] std::vector<LabelOverlap> worldLabelOverlaps() const;
    // The labels in the world that a mark drawn in it, such as a unit's symbol on the map, lies over.
    [[nodiscard]] std::vector<EntityId> worldLabelsUnder(const MeshRenderer& mark) const;
    [[nodiscard]] Picture capture();
    FrameCost shot(const std::filesystem::path& file);

    // Touching. Each returns a frame after the last finger has lifted.
    void tap(std::string_view labelOrPath) { hold(labelOrPath, TAP_SECONDS); }
    void hold(std::string_view labelOrPath, float seconds = HOLD_SECONDS);
    void press(Vec2 point, float seconds) { drag(point, point, seconds); }
    // Where a point of the world is on the screen, or the ground at x and z.
    void pressWorld(Vec3 point, float seconds);
    void pressWorld(float x, float z, float seconds);
    void drag(Vec2 from, Vec2 to, float seconds);
    // Two fingers about the middle of the screen move that much further apart.
    void pinch(float pixels, float seconds);
    void wheel(float notches);
    void type(std::string_view text);
    void pressEscape();

    // Short cuts that no player has.
    void startCampaign(std::optional<int> wave = {}, std::optional<int> credits = {});
    void startTutorial();
    void startBenchmark();
    // Answers the picture picker; no file cancels it.
    void pick(const std::optional<std::filesystem::path>& file);
    void load(int sceneIndex);

private:
    struct Stroke {
        Vec2 from;
        Vec2 to;
    };
    struct Studio;

    void touch(const std::vector<Stroke>& fingers, float seconds);
    [[nodiscard]] double frameSeconds() const;

    Options options;
    // Two drivers, or a driver and the game, on one data folder would write over each other's files.
    FolderLock dataFolderLock;
    int errorsAtStart;
    double secondsRun = 0;
    // Made for the first picture.
    std::unique_ptr<Studio> studio;
};

} // namespace lw
