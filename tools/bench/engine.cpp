/*
 * Measures the engine on scenes made only for the purpose: a crowded battle, a maze of walls, rows
 * of animated figures and a malformed picture. Each of the first three starts from Engine::reset,
 * so that nothing of the scene before is left to be timed. Most figures time whole frames through
 * runFrame, while rays, scans, path searches and decoding are called directly. The Section at the
 * end ties the measurements together and runs them in order.
 */
#include "engine/engine.h"

#include "bench.h"
#include "engine/animation/animator.h"
#include "engine/core/picture.h"
#include "engine/core/random.h"
#include "engine/paths/path_finder.h"
#include "engine/physics/physics.h"
#include "engine/terrain/terrain.h"

namespace lw::Bench {
namespace {

enum Layers { SENSOR = 1, FIGURE, WALL, GUARD, BASE };

constexpr int FIGURES = 210;
constexpr float FIELD_RADIUS = 250;

void runFrame() {
    Engine::runFrame(0.02);
}

Vec3 somewhereWithin(float radius) {
    const Vec2 place = Random::play().insideUnitCircle() * radius;
    return {place.x, 0, place.y};
}

class Listener : public Behaviour {
public:
    // Shared by all listeners and never set back, so measurePhysics reads it before it builds the
    // second battle.
    static inline long stays = 0;

private:
    void onTriggerStay(Collider&) override { ++stays; }
};

// Runs from place to place, and switches its long-range sensor now and then.
class Runner : public Behaviour {
public:
    Ref<SceneObject> farSensor;

private:
    void start() override {
        every(Random::play().range(0, 1), 1, "switchSensor", [this] { farSensor->setActive(!farSensor->isActive()); });
    }
    void physicsStep() override {
        // A goal at the origin stands for none chosen yet. The exact comparison relies on
        // moveTowards ending on the goal itself.
        if (position() == goal || goal == ORIGIN)
            goal = somewhereWithin(FIELD_RADIUS);
        // Six units a second, which is 0.12 for a frame time of 0.02.
        object().lookAt(goal).setPosition(moveTowards(position(), goal, 6 * Time::frameTime()));
    }

    Vec3 goal{};
};

// The sensor is a child with a layer of its own, so the parent's body keeps the layer that others
// sense. No caller asks for SENSOR, so sensors do not sense one another.
SceneObject& addSensor(SceneObject& parent, float radius, int layer) {
    SceneObject& sensor = parent.addChild("sensor").setLayer(SENSOR);
    sensor.add<SphereCollider>(radius).sense(maskOf(layer));
    sensor.add<Listener>();
    return sensor;
}

// Only the number of figures varies; the base, 100 walls and 36 guards stay the same. With 210
// figures there are 666 sensors: three to a figure and one to a guard.
void buildBattle(int figures) {
    Engine::reset(1);
    SceneObject::create("base").setLayer(BASE).add<BoxCollider>(Vec3(30));
    for (int i = 0; i < 100; ++i)
        SceneObject::create("wall", somewhereWithin(120)).setLayer(WALL).add<BoxCollider>(Vec3(10, 4, 2));
    for (int i = 0; i < 36; ++i) {
        SceneObject& guard = SceneObject::create("guard", somewhereWithin(100)).setLayer(GUARD);
        guard.add<CapsuleCollider>();
        addSensor(guard, 80, FIGURE);
    }
    for (int i = 0; i < figures; ++i) {
        SceneObject& figure = SceneObject::create("figure", somewhereWithin(FIELD_RADIUS)).setLayer(FIGURE);
        figure.add<CapsuleCollider>(1.0f, 3.0f);
        addSensor(figure, 40, GUARD);
        addSensor(figure, 2, WALL);
        // No two places in the field are more than 500 apart, so a radius of 800 covers it from
        // anywhere. What this sensor finds therefore changes by its switching and not by the
        // running.
        figure.add<Runner>().farSensor = addSensor(figure, 800, BASE);
    }
}

void measurePhysics() {
    buildBattle(FIGURES);
    const double step = millisecondsPerCall(200, runFrame);
    report("physics step, 210 figures", step, "ms");
    report("stay events a step", double(Listener::stays) / double(Time::stepCount()), "events");
    const auto castRay = [] {
        (void)Physics::linecast(somewhereWithin(100), somewhereWithin(100), maskOf(FIGURE, WALL, BASE));
    };
    report("ray", millisecondsPerCall(5000, castRay), "ms");

    buildBattle(FIGURES * 10);
    // Figures and guards sense each other but figures do not sense figures, so the pairs to find
    // grow about tenfold. A result near 10 means the time grows in step; comparing every figure
    // with every other would tend towards 100.
    report("physics step, ten times the figures", millisecondsPerCall(200, runFrame) / step, "times as long");
}

void addWall(Vec3 centre, Vec3 size) {
    SceneObject::create("wall", centre).setLayer(WALL).add<BoxCollider>(size);
}

// Long walls with their gaps at alternate ends, scattered short ones, and a closed yard.
void measurePaths() {
    Engine::reset(1);
    const auto ground = std::make_shared<TerrainData>(Vec3(2048, 100, 2048), 513);
    // Heights stay between 0 and 2 with slopes far below maxSlope, so only the walls block the
    // way.
    ground->fill([](float x, float z) { return 1 + std::sin(x / 50) * std::cos(z / 40); });
    SceneObject::create("ground", {-1024, 0, -1024}).add<Terrain>(ground);
    // The walls stand at x = -150, -50, 50 and 150. The first runs from z = -180 to 260 and the
    // next from -260 to 180, so a path across must swing from one end of the grid to the other
    // between them.
    for (int i = 0; i < 4; ++i)
        addWall({-150 + 100 * i, 0, i % 2 == 0 ? 40 : -40}, {2, 10, 440});
    for (int i = 0; i < 100; ++i)
        addWall(somewhereWithin(220), i % 2 == 0 ? Vec3(12, 10, 2) : Vec3(2, 10, 12));
    const Vec3 yard(-210, 0, 150);
    // Each side is 42 long and 2 thick, set 20 from the middle, so the sides overlap at the
    // corners and leave no gap. The ground inside can be walked on but not reached.
    for (const Vec3 side : {WORLD_RIGHT, -WORLD_RIGHT, WORLD_FORWARD, -WORLD_FORWARD})
        addWall(yard + side * 20.0f, Vec3(42, 10, 42) - glm::abs(side) * 40.0f);

    PathFinder& finder = SceneObject::create("paths").add<PathFinder>();
    finder.addGraph({.area = Bounds::around(ORIGIN, Vec3(256)), .obstacleLayers = maskOf(WALL), .maxSlope = 45});
    report("scan of 256 x 256 nodes", millisecondsPerCall(5, [&] { finder.scan(); }), "ms");
    const auto update = [&] {
        // The time includes the whole frame that follows the request.
        finder.queueUpdate(Bounds::around(ORIGIN, {50, 0, 50}));
        runFrame();
    };
    report("local graph update", millisecondsPerCall(5, update), "ms");

    const auto search = [&](Vec3 goal) {
        return millisecondsPerCall(200, [&] { (void)finder.findPath({-250, 0, -250}, goal); });
    };
    report("path across the grid", search({250, 0, 250}), "ms");
    report("hopeless path, goal walled in", search(yard), "ms");
    report("hopeless path, goal off the graph", search({-900, 0, 200}), "ms");
    report("path to the nearest node of a goal off the far side", search({900, 0, 200}), "ms");
}

void measureAnimation() {
    constexpr int JOINTS = 16;
    Pose stride;
    // Joints are found by name, so these numbers must match the names of the children added to
    // each figure below.
    for (int joint = 0; joint < JOINTS; ++joint)
        stride.joints.push_back({std::to_string(joint), {30, 10, 5}});
    const auto set = std::make_shared<AnimationSet>();
    set->cycle("running", 0.6f, {stride, {}, stride * -1, {}});

    // The same figures twice, with a culling radius of 0 and then of 3; the second result shows
    // what is saved on figures out of sight.
    for (const float cullingRadius : {0, 3}) {
        Engine::reset(1);
        for (int i = 0; i < FIGURES; ++i) {
            SceneObject& figure = SceneObject::create("figure");
            for (int joint = 0; joint < JOINTS; ++joint)
                figure.addChild(std::to_string(joint));
            figure.add<Animator>(set, "running").cullingRadius = cullingRadius;
        }
        report(cullingRadius > 0 ? "animation of 210 unseen figures" : "animation of 210 figures",
               millisecondsPerCall(100, runFrame), "ms");
    }
}

// A photo whose first chunk of pixels claims two gigabytes in a file of a hundred bytes: refused before the decoder
// would read on past its end.
void measureCraftedPicture() {
    std::vector<std::uint8_t> file = Picture(3, 2, Color::hex(0x102030)).encodePng();
    const auto data = std::ranges::search(file, std::string_view("IDAT")).begin();
    // A PNG chunk has its length in the four bytes before its name, highest byte first. This is
    // 2147483647, the largest the format allows.
    std::ranges::copy(std::array<std::uint8_t, 4>{0x7f, 0xff, 0xff, 0xff}, data - 4);
    bool isRefused = true;
    // One accepted decode turns isRefused false for good, so a single failure among all the calls
    // is enough for the throw below.
    report("photo claiming two gigabytes, refused",
           millisecondsPerCall(100, [&] { isRefused = isRefused && !Picture::decode(file); }), "ms");
    if (!isRefused)
        throw std::runtime_error("a photo that claims more than it holds was decoded");
}

const Section section("engine", [] {
    measurePhysics();
    measurePaths();
    measureAnimation();
    measureCraftedPicture();
});

} // namespace
} // namespace lw::Bench
