/*
 * Covers trigger events, ray and box queries, and the geometry of single shapes. The trigger tests
 * share a fixture with a sensor of radius 5 at the origin: step() runs a frame and hands over what
 * its Recorder wrote down. The query tests often change objects and ask again without a frame
 * between, so answers must reflect the scene as it stands. The shape test checks overlaps and rays
 * of random shapes against their closest points.
 */
#include "engine/physics/physics.h"

#include "engine/core/random.h"
#include "engine/scene/behaviour.h"
#include "support/engine_test.h"

namespace lw {
namespace {

constexpr int SENSED = 3;
constexpr int OTHER = 4;
using Lines = std::vector<std::string>;

// Writes events down in the order they arrive. The whenStaying hook lets a test change the scene
// in the middle of a step; it runs after its own event is noted, so that event counts.
class Recorder : public Behaviour {
public:
    Lines events;
    std::function<void(Collider&)> whenStaying = [](Collider&) {};

private:
    void onTriggerEnter(Collider& other) override {
        events.push_back("enter " + std::string(other.object().name().text()));
    }
    void onTriggerExit(Collider& other) override {
        events.push_back("exit " + std::string(other.object().name().text()));
    }
    void onTriggerStay(Collider& other) override {
        events.push_back("stay " + std::string(other.object().name().text()));
        whenStaying(other);
    }
};

// Makes a sphere of radius 1, which meets the fixture's sensor when its centre is less than 5 + 1
// = 6 away.
SceneObject& ball(std::string name, Vec3 position, int layer = SENSED) {
    SceneObject& object = SceneObject::create(std::move(name), position).setLayer(layer);
    object.add<SphereCollider>(1.0f);
    return object;
}

class TriggerTest : public EngineTest {
protected:
    TriggerTest() { sensor.add<SphereCollider>(5.0f).sense(maskOf(SENSED)); }

    // Empties the recorder as it reads it, so a step's events never mix with those of earlier
    // ones.
    Lines step() {
        runFrames(1);
        return std::exchange(recorder.events, {});
    }

    // Must be declared before the recorder, whose initialiser uses it.
    SceneObject& sensor = SceneObject::create("sensor");
    Recorder& recorder = sensor.add<Recorder>();
};

TEST_F(TriggerTest, ReportsEntryStayAndExitOfItsLayersToItsOwnObjectOnly) {
    SceneObject& carrier = SceneObject::create("carrier", {7, 0, 0});
    // Parenting keeps the world position, so from here on the ball is moved through its carrier
    // alone.
    SceneObject& visitor = ball("a", {7, 0, 0}).setParent(carrier);
    const Recorder& visitorsOwn = visitor.add<Recorder>();
    ball("stranger", ORIGIN, OTHER);
    EXPECT_EQ(step(), Lines{});
    // The limit is 6 from centre to centre: 5.9 is inside and 6.1, further down, is outside.
    carrier.setPosition({5.9f, 0, 0});
    EXPECT_EQ(step(), (Lines{"enter a", "stay a"}));
    EXPECT_EQ(step(), Lines{"stay a"});
    carrier.setPosition({6.1f, 0, 0});
    EXPECT_EQ(step(), Lines{"exit a"});
    // A sphere stays a sphere under uneven scale and takes the largest factor. Its radius becomes
    // 10, which reaches the ball along X although only Y was stretched.
    sensor.setLocalScale({1, 2, 1});
    EXPECT_EQ(step(), (Lines{"enter a", "stay a"}));
    visitor.setLayer(OTHER);
    EXPECT_EQ(step(), Lines{"exit a"});
    // The sensing side alone is told; the ball's own recorder stays empty.
    EXPECT_EQ(visitorsOwn.events, Lines{});
}

TEST_F(TriggerTest, SwitchingOffSendsNoExitAndSwitchingOnReportsWhatIsInside) {
    SceneObject& visitor = ball("a", ORIGIN);
    // Makes the visitor a sensor as well, which must not hide it from the other one.
    visitor.get<Collider>()->sense(maskOf(OTHER));
    step();
    for (SceneObject* switched : {&sensor, &visitor}) {
        switched->hide();
        EXPECT_EQ(step(), Lines{});
        switched->show();
        EXPECT_EQ(step(), (Lines{"enter a", "stay a"}));
        // Off and on between two steps still counts as a fresh entry, and the lost contact is not
        // reported as an exit.
        switched->hide().show();
        EXPECT_EQ(step(), (Lines{"enter a", "stay a"}));
    }
    // A destroyed visitor gives no exit, neither in the next step nor in the one after.
    visitor.destroyNow();
    EXPECT_EQ(step(), Lines{});
    EXPECT_EQ(step(), Lines{});
}

TEST_F(TriggerTest, HearsNoMoreOfAStepOnceEitherSideIsGone) {
    const std::array<Ref<SceneObject>, 2> pair{ball("a", ORIGIN), ball("b", ORIGIN)};
    step();
    // Both balls are due a stay, but the first one switches the sensor off, so the second is not
    // sent.
    recorder.whenStaying = [&](Collider&) { sensor.get<Collider>()->setEnabled(false); };
    EXPECT_EQ(step().size(), 1u);
    sensor.get<Collider>()->setEnabled(true);
    recorder.whenStaying = [&](Collider&) {
        pair[0]->destroyNow();
        pair[1]->destroyNow();
    };
    // Two entries and one stay: entries come before stays, and after the first stay both balls are
    // gone, including the one still waiting for its own.
    EXPECT_EQ(step().size(), 3u);
}

TEST_F(TriggerTest, AThrottleThatTakesTheFirstStayReachesEveryCollider) {
    for (const char* name : {"a", "b", "c", "d", "e"})
        ball(name, ORIGIN);
    // Uses up the entries, so that every later step begins with a stay.
    step();
    std::map<std::string, int> firsts;
    for (int i = 0; i < 200; ++i) {
        // Skips four steps and looks at the fifth, as a throttled listener would. With five balls,
        // an order that merely rotated would show the same ball each time.
        for (int skipped = 0; skipped < 4; ++skipped)
            step();
        ++firsts[step().front()];
    }
    ASSERT_EQ(firsts.size(), 5u);
    for (const auto& [name, count] : firsts)
        EXPECT_GT(count, 20) << name;
}

using PhysicsTest = EngineTest;

TEST_F(PhysicsTest, EventOrderFollowsFromTheSeedWhateverRaysAreCastMeanwhile) {
    const auto play = [](std::uint64_t seed, bool castRays) {
        Engine::reset(seed);
        SceneObject& sensor = SceneObject::create("sensor");
        sensor.add<SphereCollider>(20.0f).sense(maskOf(SENSED));
        const Recorder& recorder = sensor.add<Recorder>();
        std::vector<Ref<SceneObject>> balls;
        for (int i = 0; i < 30; ++i)
            balls.emplace_back(ball(std::to_string(i), ORIGIN));
        // Has a seed of its own, so the balls move alike in all runs and the engine's seed can
        // change just the order of events.
        Random places(7);
        for (int frame = 0; frame < 10; ++frame) {
            for (const Ref<SceneObject>& moved : balls) {
                // Takes each ball on a detour with a ray cast before it goes to its real place. By
                // the time the frame runs the scene is the same, so the order has to be the same
                // too.
                if (castRays) {
                    moved->setPosition(Random::decoration().insideUnitSphere() * 99.0f);
                    (void)Physics::raycast({ORIGIN, WORLD_UP}, 10, ALL_LAYERS);
                }
                moved->setPosition(places.insideUnitSphere() * 25.0f);
            }
            runFrames(1);
        }
        return recorder.events;
    };
    EXPECT_EQ(play(1, false), play(1, true));
    // Makes sure that the order does depend on the seed; a fixed order would pass the check above
    // as well.
    EXPECT_NE(play(1, false), play(2, false));
}

TEST_F(PhysicsTest, RaysHitTheNearestColliderOfTheMaskWhereItIsNow) {
    SceneObject& near = ball("near", {0, 0, 10}).setParent(SceneObject::create("figure"));
    // A collider that senses is still hit by rays.
    ball("far", {0, 0, 20}).get<Collider>()->sense(maskOf(OTHER));
    ball("masked", {0, 0, 5}, OTHER);
    // The ray starts inside this ball and must not report it.
    ball("around the origin", ORIGIN);
    const auto nameHit = [](float reach) {
        // The direction has length 3, yet the reach counts in world units: the near ball begins at
        // 10 - 1 = 9, just beyond 8.9.
        const auto hit = Physics::raycast({ORIGIN, {0, 0, 3}}, reach, maskOf(SENSED));
        return hit ? hit->object->name().text() : "nothing";
    };
    EXPECT_EQ(nameHit(Physics::UNLIMITED), "near");
    EXPECT_EQ(nameHit(8.9f), "nothing");
    // Three to the side, a ball of radius 1 clears the ray; with the radius of 4 set below it is
    // back in the way.
    near.parent()->moveBy({3, 0, 0});
    EXPECT_EQ(nameHit(100), "far");
    near.get<SphereCollider>()->setRadius(4);
    EXPECT_EQ(nameHit(100), "near");
    // Near, far and masked; the ball around the origin is left out here as well.
    EXPECT_EQ(Physics::raycastAll({ORIGIN, WORLD_FORWARD}, 100, ALL_LAYERS).size(), 3u);
    near.setLayer(OTHER);
    EXPECT_EQ(nameHit(100), "far");
    // A ray without direction hits nothing.
    EXPECT_FALSE(Physics::raycast({ORIGIN, ORIGIN}, 100, ALL_LAYERS));
}

TEST_F(PhysicsTest, BoundsAndSingleRaysFollowRotationAndScaleEvenWhenSwitchedOff) {
    SceneObject& wall = SceneObject::create("wall").hide();
    BoxCollider& box = wall.add<BoxCollider>(Vec3(10, 2, 2), Vec3(0, 1, 0));
    EXPECT_TRUE(isNear(box.bounds().max, {5, 2, 1}));
    // Doubled, the half sizes are 10, 2 and 2 and the centre is 2 up. The turn swaps X and Z,
    // which gives a far corner of {2, 4, 10}.
    wall.setEulerAngles({0, 90, 0}).setLocalScale(2);
    EXPECT_TRUE(isNear(box.bounds().max, {2, 4, 10}));
    // Asks the collider itself, which answers although its object is hidden. At z = 9 the ray
    // meets only the turned and scaled box.
    const auto hit = box.raycast({{10, 1, 9}, -WORLD_RIGHT}, 20);
    ASSERT_TRUE(hit);
    EXPECT_TRUE(isNear(hit->point, {2, 1, 9}));
    EXPECT_TRUE(isNear(hit->normal, WORLD_RIGHT));
}

// A move tells an object's one collider directly, and goes through all of its components when it has several.
TEST_F(PhysicsTest, RaysFindEveryColliderOfAMovedObjectAndNoneThatWasRemoved) {
    SceneObject& cart = SceneObject::create("cart").setLayer(SENSED);
    SceneObject& load = cart.addChild("load", {0, 4, 0});
    // Wheel, bed and crate sit at heights 0, 2 and 4, so a level ray at one of these heights meets
    // just one of them. The crate belongs to a child, the other two to the cart itself.
    const Ref<Collider> wheel = cart.add<SphereCollider>(1.0f);
    const Ref<Collider> bed = cart.add<BoxCollider>(Vec3(2), Vec3(0, 2, 0));
    const Ref<Collider> crate = load.add<SphereCollider>(1.0f);
    const auto firstHit = [](float x, float y) {
        const auto hit = Physics::raycast({{x - 10, y, 0}, WORLD_RIGHT}, 20, maskOf(SENSED));
        return hit ? hit->collider : nullptr;
    };
    for (const float x : {10.0f, 20.0f}) {
        cart.setPosition({x, 0, 0});
        runFrames(1);
        EXPECT_EQ(firstHit(x, 0), wheel);
        EXPECT_EQ(firstHit(x, 2), bed);
        EXPECT_EQ(firstHit(x, 4), crate);
    }
    // The cart goes from two colliders back to one, and the next move must still reach the wheel
    // without bringing back the others.
    bed->removeFromObject();
    crate->removeFromObject();
    runFrames(1);
    cart.setPosition({30, 0, 0});
    EXPECT_EQ(firstHit(30, 0), wheel);
    EXPECT_FALSE(firstHit(30, 2) || firstHit(30, 4));
}

// A collider works out its shape without keeping its object's placement, and still hears of every move above it.
TEST_F(PhysicsTest, AColliderBelowAMovingObjectFollowsEveryMove) {
    SceneObject& truck = SceneObject::create("truck");
    SceneObject& cab = truck.addChild("cab", {0, 0, 1});
    const SphereCollider& lamp = cab.addChild("lamp", {0, 1, 0}).add<SphereCollider>(0.5f);
    // Reads the shape after every move, so a shape kept from the previous position would show.
    for (const float x : {5.0f, 6.0f, 7.0f}) {
        truck.setPosition({x, 0, 0});
        EXPECT_TRUE(isNear(lamp.shape().centre, {x, 1, 1}));
    }
    // The scale of 2 doubles the lamp's height above the cab to 2 and its radius from 0.5 to 1.
    cab.setLocalScale(2);
    EXPECT_TRUE(isNear(lamp.shape().centre, {7, 2, 1}));
    EXPECT_NEAR(lamp.shape().radius, 1, 1e-5f);
    // The object's own position is read here for the first time, after several reads of the shape.
    // Those must not have left an old placement looking current.
    EXPECT_TRUE(isNear(lamp.object().position(), {7, 2, 1}));
    truck.setPosition({8, 0, 0});
    EXPECT_TRUE(isNear(lamp.object().position(), {8, 2, 1}));
    EXPECT_TRUE(isNear(lamp.shape().centre, {8, 2, 1}));
}

TEST_F(PhysicsTest, ABoxSweepReturnsAllThatItMeetsNearestFirst) {
    ball("ahead", {10.5f, 0, 30});
    ball("touching", {0, 5, 0});
    ball("beside", {11.5f, 0, 30});
    ball("beyond", {0, 0, 52});
    ball("behind", {0, 0, -12});
    // The box reaches 10 from its centre to each side, so its front travels from z = 10 to 50. The
    // ball beside starts at x = 10.5, the one beyond at z = 51 and the one behind ends at z = -11,
    // so all three are missed.
    const auto hits = Physics::sweepBox({ORIGIN, WORLD_FORWARD}, Vec3(10), 40, maskOf(SENSED));
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].object->name().text(), "touching");
    // A ball that already overlaps the box at the start is met at distance 0 and comes first.
    EXPECT_EQ(hits[0].distance, 0);
    // The centre is 0.5 outside the box's side, so the ball meets the front's edge sqrt(1 - 0.25)
    // before its centre: 30 - 10 - sqrt(0.75).
    EXPECT_NEAR(hits[1].distance, 20 - std::sqrt(0.75f), 0.01f);
}

Shape randomShape(Random& random) {
    const Vec3 centre = random.insideUnitSphere() * 5.0f;
    // The 0.2 keeps every size above zero.
    const Vec3 size = glm::abs(random.insideUnitSphere()) * 4.0f + 0.2f;
    const Quat rotation = euler(random.insideUnitSphere() * 360.0f);
    // Builds all three kinds and picks one by an index from 0 to 2; the upper bound of 3 has to be
    // exclusive.
    return std::array{Shape::sphere(centre, size.x), Shape::box(centre, size, rotation),
                      Shape::capsule(centre, size.x / 2, size.y, rotation)}[random.rangeInt(0, 3)];
}

// Stepping to and fro between two convex shapes settles on their closest points.
TEST(ShapeTest, OverlapsAndRaysAgreeWithClosestPoints) {
    Random random(5);
    for (int trial = 0; trial < 2000; ++trial) {
        const Shape a = randomShape(random);
        const Shape b = randomShape(random);
        Vec3 onA = a.centre;
        for (int i = 0; i < 500; ++i)
            onA = a.closestPoint(b.closestPoint(onA));
        const float gap = distance(onA, b.closestPoint(onA));
        // Overlapping shapes end on a common point with a gap of exactly 0. A small gap above that
        // may be a search that has not settled yet, so those trials are not judged.
        if (gap == 0 || gap > 0.1f) {
            ASSERT_EQ(a.overlaps(b), gap == 0) << trial;
        }

        const Vec3 origin = random.onUnitSphere() * 12.0f;
        // Aims at the other shape, so the rays hit this one in some trials and miss it in others.
        const Vec3 direction = normalized(b.centre - origin);
        const auto hit = a.castRay(origin, direction, 30);
        // Up to just before the hit, or over the full 30 without one, no point of the ray may lie
        // in the shape. A sphere of radius 0 stands for the point.
        const float clearFor = hit ? hit->distance - 0.01f : 30;
        for (float along = 0; along < clearFor; along += 0.2f)
            ASSERT_FALSE(a.overlaps(Shape::sphere(origin + direction * along, 0))) << trial;
        if (hit) {
            const Vec3 point = origin + direction * hit->distance;
            // One unit out along the normal, the closest point must be the hit itself. That fails
            // if the hit is off the surface or the normal leans.
            ASSERT_TRUE(isNear(a.closestPoint(point + hit->normal), point)) << trial;
        }
    }
}

} // namespace
} // namespace lw
