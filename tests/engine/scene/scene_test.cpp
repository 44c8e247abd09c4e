/*
 * Runs small scenes frame by frame and checks what their objects do and in which order. Most tests
 * work through probes, behaviours that append words to one shared string, which a test takes and
 * compares after moving time on. That string outlives a test, so the fixture empties it before
 * each one. The rest check lookups, transforms, layers, handles and the clock directly.
 */
#include "engine/scene/behaviour.h"
#include "engine/scene/object_pool.h"
#include "engine/scene/scene.h"
#include "support/engine_test.h"

namespace lw {
namespace {

// What the probes have been told, each word followed by a space.
std::string heard;

class Probe : public Behaviour {
public:
    std::string label;
    bool isTalkative = false;
    Action onFrame = [] {};

    void say(std::string_view word) const { heard += label + std::string(word) + " "; }
    // The action keeps the probe's address and the bare pointer to the word, so both must still be
    // there when it runs. The tests pass literals, which last as long as the program.
    Behaviour::Action saying(const char* word) {
        return [this, word] { say(word); };
    }
    // Runs as far as the first wait as soon as it is started. A pause of 0 still gives up the rest
    // of the frame, so the three words then come in three separate frames.
    Routine count(float pause) {
        say("one");
        co_await waitSeconds(pause);
        say("two");
        co_await nextFrame();
        say("three");
    }

private:
    // Keeps the engine's callbacks out of the record unless a test asks for them, so that a quiet
    // probe's words are only those the test makes it say.
    void note(std::string_view word) const {
        if (isTalkative)
            say(word);
    }
    void onCreate() override { note("create"); }
    void onEnable() override { note("enable"); }
    void start() override { note("start"); }
    void physicsStep() override { note("step"); }
    void frame() override {
        note("frame");
        onFrame();
    }
    void animate() override { note("animate"); }
    void lateFrame() override { note("late"); }
    void onDisable() override { note("disable"); }
    void onDestroy() override { note("destroy"); }
};

class SceneTest : public EngineTest {
protected:
    SceneTest() {
        heard.clear();
        // The flag is set after add returns, yet a new copy is heard to say "create", so the
        // copy's callbacks wait until this function has finished.
        Scene::defineTemplate("Talker", [](SceneObject& root) { root.add<Probe>().isTalkative = true; });
    }

    static Probe& newProbe() { return SceneObject::create("probe").add<Probe>(); }
    // Empties the record as it reads it, so each check sees only the words said since the one
    // before.
    static std::string takeHeard() { return std::exchange(heard, {}); }
};

TEST_F(SceneTest, AFrameRunsItsCallbacksInOrder) {
    SceneObject& object = Scene::instantiate("Talker");
    EXPECT_EQ(takeHeard(), "create enable ");
    EXPECT_EQ(Scene::find("/Talker(Clone)").get(), &object);

    Probe& probe = *object.get<Probe>();
    probe.after(0, "timer", probe.saying("timer"));
    // The request comes before the frame, but the object still lives through all of it: "disable"
    // and "destroy" come last. The 0.04 seconds hold two physics steps of 0.02, hence "step"
    // twice.
    object.destroy();
    Engine::runFrame(0.04);
    EXPECT_EQ(takeHeard(), "start step step frame timer animate late disable destroy ");
}

TEST_F(SceneTest, StartWaitsForActivationRunsOnceAndFollowsTheScenesOrder) {
    Probe &first = *Scene::instantiate("Talker").get<Probe>(), &second = *Scene::instantiate("Talker").get<Probe>();
    second.label = "early-";
    second.startOrder = -1;
    heard.clear();
    Engine::runFrame(0);
    EXPECT_TRUE(takeHeard().starts_with("early-start start "));
    // Three ways to get a wrong "start": waking an object that has already started, a destroyed
    // one, and a new one hidden before its first frame. None may be heard, not even as part of
    // "early-start".
    first.object().hide().show();
    second.object().destroyNow();
    Scene::instantiate("Talker").hide();
    runFrames(1);
    EXPECT_EQ(takeHeard().find("start"), std::string::npos);
}

// A sleeper leaves the walks, and wakes to its old place: in this pass if the walk has not passed it yet.
TEST_F(SceneTest, ABehaviourThatSleepsAndWakesKeepsItsPlaceInTheFrame) {
    std::array<Probe*, 4> probes{};
    for (std::size_t i = 0; i < probes.size(); ++i) {
        probes[i] = &newProbe();
        probes[i]->label = std::string(1, char('a' + i));
        // An empty word leaves just the label, so the record spells out the order of the walk.
        probes[i]->onFrame = [probe = probes[i]] { probe->say(""); };
    }
    Probe &a = *probes[0], &b = *probes[1], &c = *probes[2], &d = *probes[3];
    runFrames(1);
    EXPECT_EQ(takeHeard(), "a b c d ");

    // The two go to sleep by different routes, b by its own switch and c through its object, and
    // both must give up their turn.
    b.setEnabled(false);
    c.object().hide();
    runFrames(1);
    EXPECT_EQ(takeHeard(), "a d ");

    // Woken by one before them: c ahead of the walk, and b behind it.
    d.onFrame = [&] {
        d.say("");
        b.setEnabled(true);
    };
    a.onFrame = [&] {
        a.say("");
        c.object().show();
    };
    runFrames(1);
    EXPECT_EQ(takeHeard(), "a c d ");
    d.onFrame = [&] { d.say(""); };
    runFrames(1);
    EXPECT_EQ(takeHeard(), "a b c d ");
}

TEST_F(SceneTest, TheClockStartsAtAHundredAndFrameTimeDependsOnTheCaller) {
    EXPECT_EQ(Time::now(), 100.0f);
    float inFrame = 0, inTimer = 0;
    Probe& probe = newProbe();
    probe.onFrame = [&] { inFrame = Time::frameTime(); };
    probe.after(0, "timer", [&] { inTimer = Time::frameTime(); });
    Engine::runFrame(0.1);
    EXPECT_EQ(inFrame, 0.1f);
    // A timer sees a fixed thirtieth of a second, however long the frame that fires it.
    EXPECT_EQ(inTimer, 1.0f / 30);
    EXPECT_EQ(Time::stepCount(), 5u);

    Time::setScale(0);
    Engine::runFrame(0.1);
    EXPECT_EQ(Time::stepCount(), 5u);
    // Written as a difference because floats near 100 lie about 0.0000076 apart: 100.2f - 100.1f
    // is about 0.0999985, too far from 0.1f for this comparison.
    EXPECT_FLOAT_EQ(Time::unscaledNow() - Time::now(), 100.2f - 100.1f);
}

TEST_F(SceneTest, HandlesEmptyForGoodAndFollowingOneOnlyEndsThatCallback) {
    Probe& suicide = newProbe();
    const Ref<Probe> handle = suicide;
    suicide.onFrame = [&] {
        suicide.object().destroyNow();
        suicide.say("ran-on");
        // The handle is already empty here, so following it ends this callback with the one
        // expected error. "followed" is never said, and the bystander still gets its turn.
        handle->say("followed");
    };
    Probe& bystander = newProbe();
    bystander.onFrame = bystander.saying("bystander");
    expectErrors(1);
    runFrames(1);
    EXPECT_EQ(takeHeard(), "ran-on bystander ");
    for (int i = 0; i < 8; ++i)
        EXPECT_NE(newProbe().id(), handle.id());
    EXPECT_FALSE(handle);

    // Also past the engine's reset, which each test and each new driver in the process makes, and whatever the slots
    // that it gives back hold afterwards: a kept object goes with the rest, and no id comes back.
    SceneObject& kept = SceneObject::create("kept");
    kept.keepAcrossScenes();
    const Ref<SceneObject> keptHandle = kept;
    Engine::reset(1);
    for (int i = 0; i < 64; ++i) {
        const EntityId fresh = newProbe().id();
        EXPECT_NE(fresh, handle.id());
        EXPECT_NE(fresh, keptHandle.id());
    }
    EXPECT_FALSE(handle);
    EXPECT_FALSE(keptHandle);
}

TEST_F(SceneTest, OnlyPathsReachInactiveObjects) {
    SceneObject& root = SceneObject::create("root");
    root.addChild("twin");
    // Only the second twin has a leaf, so the path search must not stop at the first child that
    // matches. The leaf itself is not hidden: it is inactive through its parent.
    SceneObject& leaf = root.addChild("twin").hide().addChild("leaf").setTag("Marine");
    leaf.add<Probe>();
    EXPECT_EQ(Scene::find("/root/twin/leaf").get(), &leaf);
    EXPECT_FALSE(Scene::findTagged("Marine") || Scene::findNamed(ObjectName("leaf")) || root.getInChildren<Probe>());
    leaf.parent()->show();
    EXPECT_TRUE(Scene::findTagged("Marine") && Scene::findNamed(ObjectName("leaf")) && root.getInChildren<Behaviour>());
}

TEST_F(SceneTest, ChildrenFollowTheirParentAndReparentingKeepsThemInPlace) {
    SceneObject& truck = SceneObject::create("truck", {10, 0, 0}).setEulerAngles({0, 90, 0}).setLocalScale(2);
    SceneObject& rider = SceneObject::create("rider", {12, 0, 0}).setParent(truck);
    // The truck's quarter turn points its forward axis along world x, and its scale of 2 halves
    // the distance: 2 units along x become 1 along local z. After the half turn the same local
    // place lies 2 units towards negative z.
    EXPECT_TRUE(isNear(rider.localPosition(), {0, 0, 1}));
    EXPECT_TRUE(isNear(rider.worldScale(), Vec3(1)));
    truck.setEulerAngles({0, 180, 0});
    EXPECT_TRUE(isNear(rider.position(), {10, 0, -2}));
    // A direction of no length leaves the rotation as it was.
    EXPECT_TRUE(isNear(rider.lookAlong(ORIGIN).forward(), WORLD_RIGHT));
    EXPECT_NEAR(glm::length(rider.setLocalRotation({2, 0, 2, 0}).localRotation()), 1, 1e-6f);
}

TEST_F(SceneTest, OnlyTheThirtyTwoLayersCanBeChosen) {
    SceneObject& object = SceneObject::create("probe");
    EXPECT_EQ(object.setLayer(31).layer(), 31);
    // Just past either end, and 256, which would pass as layer 0 if it were cut to eight bits
    // before the check.
    for (const int layer : {-1, 32, 256})
        EXPECT_THROW(object.setLayer(layer), std::out_of_range);
    EXPECT_EQ(object.layer(), 31);
}

// A move makes stale only the children that were read since the last one, so those that left or died while they
// were fresh must be forgotten, and those that went stale on their own must still follow later moves.
TEST_F(SceneTest, AMoveReachesEveryChildThatStaysAndNoneThatLeft) {
    SceneObject& truck = SceneObject::create("truck");
    SceneObject& cab = truck.addChild("cab", {0, 0, 1});
    SceneObject& seat = cab.addChild("seat", {0, 1, 0});
    SceneObject& crate = truck.addChild("crate", {1, 0, 0});
    SceneObject& trailer = SceneObject::create("trailer", {0, 0, -10});
    const Ref<SceneObject> lamp = cab.addChild("lamp");
    // These reads are part of the test: they make the children fresh, the state in which leaving
    // or dying must be noticed.
    EXPECT_TRUE(isNear(seat.position(), {0, 1, 1}));
    EXPECT_TRUE(isNear(crate.position(), {1, 0, 0}));
    EXPECT_TRUE(isNear(lamp->position(), {0, 0, 1}));

    crate.setParentKeepingLocal(trailer);
    EXPECT_TRUE(isNear(crate.position(), {1, 0, -10}));
    trailer.setPosition({0, 0, -20});
    EXPECT_TRUE(isNear(crate.position(), {1, 0, -20}));

    lamp->destroyNow();
    // The seat is not read again before the truck moves, so it is already stale when that move
    // comes.
    seat.setLocalPosition({0, 2, 0});
    runFrames(1);
    EXPECT_FALSE(lamp);
    truck.setPosition({5, 0, 0});
    EXPECT_TRUE(isNear(seat.position(), {5, 2, 1}));
    truck.setPosition({6, 0, 0});
    EXPECT_TRUE(isNear(seat.position(), {6, 2, 1}));
    EXPECT_TRUE(isNear(crate.position(), {1, 0, -20}));
}

TEST_F(SceneTest, TimersFireByDueTimeThenArmingOrderEvenOnInactiveObjects) {
    Probe& probe = newProbe();
    probe.object().hide();
    probe.after(0.09f, "twice", probe.saying("c"));
    probe.after(0.05f, "twice", probe.saying("a"));
    probe.after(0.05f, "chain", [&] {
        probe.say("b");
        // Due at once, yet it waits for the next frame, so a timer that arms another cannot hold
        // up the current one.
        probe.after(-1, "next", probe.saying("next"));
    });
    probe.after(0.01f, "cancelled", probe.saying("never"));
    probe.cancelTimer("cancelled");
    Engine::runFrame(0.1);
    EXPECT_EQ(takeHeard(), "a b c ");
    probe.after(0.03f, "orphan", probe.saying("never"));
    // Frames here last 0.02 seconds. "next" still fires in the first of them, but "orphan", due in
    // the second, goes with the probe.
    probe.removeFromObject();
    runFrames(5);
    EXPECT_EQ(takeHeard(), "next ");
}

TEST_F(SceneTest, ARepeatingTimerKeepsItsCadenceAndFiresAtMostOnceAFrame) {
    // At 30 frames a second, counting each interval from the frame that fired would stretch it to
    // two frames and give 150 in ten seconds, not 200. At 10 there are only 100 frames to fire in.
    for (const auto& [framesPerSecond, expected] : {std::pair{144, 200}, {30, 200}, {20, 200}, {10, 100}}) {
        int fired = 0;
        Probe& probe = newProbe();
        probe.every(0.05f, 0.05f, "tick", [&] { ++fired; });
        for (int i = 0; i < 10 * framesPerSecond; ++i)
            Engine::runFrame(1.0 / framesPerSecond);
        EXPECT_EQ(fired, expected) << framesPerSecond;
        // The probe outlives this round, and its timer would go on counting into a variable that
        // does not.
        probe.cancelTimers();
    }
}

TEST_F(SceneTest, ARoutineStepsAtOnceThenOnceAFrameUntilItsObjectIsDeactivated) {
    Probe& probe = newProbe();
    probe.after(0, "begin", [&] { probe.startRoutine(probe.count(0)); });
    for (const char* expected : {"one ", "two ", "three ", ""}) {
        runFrames(1);
        EXPECT_EQ(takeHeard(), expected);
    }
    probe.startRoutine(probe.count(0.1f));
    // Four frames make 0.08 seconds, short of the pause. The fifth brings "two", and hiding then
    // ends the routine for good: showing the object again does not bring "three".
    runFrames(4);
    EXPECT_EQ(takeHeard(), "one ");
    runFrames(1);
    probe.object().hide().show();
    runFrames(5);
    EXPECT_EQ(takeHeard(), "two ");
}

TEST_F(SceneTest, TheFirstHopWinsAndEndsEverythingThatIsNotKept) {
    Scene::define(1, [] { SceneObject::create("first"); });
    Scene::define(2, [] { SceneObject::create("second"); });
    for (const char* word : {"ended", "kept"}) {
        Probe& probe = newProbe();
        probe.after(0.05f, "timer", probe.saying(word));
        if (word == std::string_view("kept"))
            probe.object().keepAcrossScenes();
    }
    const Ref<SceneObject> ended = Scene::find("/probe");
    Scene::load(1);
    Scene::load(2);
    runFrames(5);
    EXPECT_FALSE(ended);
    EXPECT_EQ(Scene::currentIndex(), 1);
    EXPECT_TRUE(Scene::find("/first") && !Scene::find("/second"));
    EXPECT_EQ(takeHeard(), "kept ");
    // Five frames of 0.02 seconds: the clock runs on through the change of scene.
    EXPECT_FLOAT_EQ(Time::now(), 100.1f);
}

TEST_F(SceneTest, APoolReusesItsCopiesAndNeverLendsOneTwice) {
    SceneObject::create("pools").add<ObjectPool>(3, "Talker");
    ObjectPool& pool = *ObjectPool::numbered(3);
    SceneObject& copy = pool.borrow({1, 2, 3});
    pool.giveBack(copy);
    // Were the second return to list the copy again, the two loans below would both get it.
    pool.giveBack(copy);
    EXPECT_EQ(&pool.borrow(ORIGIN), &copy);
    EXPECT_EQ(takeHeard(), "create enable disable enable ");
    EXPECT_NE(&pool.borrow(ORIGIN), &copy);
}

} // namespace
} // namespace lw
