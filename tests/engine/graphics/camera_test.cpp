/*
 * Checks a camera's geometry on an 800 by 400 screen, and the visibility events that behaviours
 * get as cameras turn, change their masks or clip. The fixture supplies the first camera.
 * Projection is tested by fixed numbers and by round trips, visibility by running frames and
 * collecting what a Watcher heard.
 */
#include "engine/device/screen.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/model.h"
#include "engine/scene/behaviour.h"
#include "support/engine_test.h"

namespace lw {
namespace {

class CameraTest : public EngineTest {
protected:
    CameraTest() { Screen::setResolution(800, 400); }

    Camera& camera = SceneObject::create("camera", {0, 100, 0}).add<Camera>();
};

class Watcher : public Behaviour {
public:
    std::string events;

private:
    void onBecameVisible() override { events += '+'; }
    void onBecameInvisible() override { events += '-'; }
};

TEST_F(CameraTest, ScreenPointsRunFromTheBottomLeft) {
    camera.object().setEulerAngles({90, 0, 0});
    // At a depth of 100 the view reaches 100 up and, with the screen twice as wide as high, 200
    // sideways. So {200, 0, 100} falls on the top right corner.
    camera.fieldOfView = 90;
    EXPECT_TRUE(isNear(camera.worldToScreenPoint({200, 0, 100}), {800, 400, 100}, 0.01f));
    EXPECT_TRUE(isNear(camera.screenPointToRay({0, 200}).direction, normalized({-2, -1, 0})));

    camera.orthographic = true;
    // The size is half the height seen: 50 up and down, 100 left and right.
    camera.orthographicSize = 50;
    const Ray ray = camera.screenPointToRay({0, 0});
    EXPECT_TRUE(isNear(withY(ray.origin, 0), {-100, 0, -50}));
    EXPECT_TRUE(isNear(ray.direction, -WORLD_UP));
}

TEST_F(CameraTest, RaysAgreeWithWhatIsDrawn) {
    camera.object().setEulerAngles({45, 130, 10});
    // The viewport covers x from 400 to 800, so pixel 700, 100 lies at 0.75 and 0.25 of it, which
    // is 0.5 and -0.5 in clip space.
    camera.viewport = {0.5f, 0, 0.5f, 1};
    for (const bool orthographic : {false, true}) {
        camera.orthographic = orthographic;
        const Vec3 point = camera.screenPointToRay({700, 100}).pointAt(80);
        const Vec4 clip = camera.worldToClip(camera.pose()) * Vec4(point, 1);
        EXPECT_TRUE(isNear({Vec2(clip) / clip.w, 0}, {0.5f, -0.5f, 0}));
        EXPECT_TRUE(isNear(camera.screenToWorldPoint(camera.worldToScreenPoint(point)), point));
    }
}

TEST_F(CameraTest, AModelIsVisibleWhileAnyCameraHasItInView) {
    SceneObject& thing = SceneObject::create("thing", {0, 100, 50}).setLayer(3);
    MeshRenderer& model = setModel(thing, makeMesh([](MeshBuilder& b) { b.box({}, {2, 2, 2}); }));
    Watcher& watcher = thing.add<Watcher>();
    // Takes the events away as it returns them, so each call tells just what changed since the
    // last.
    const auto heard = [&] {
        runFrames(2);
        return std::exchange(watcher.events, {});
    };
    EXPECT_EQ(heard(), "+");

    Camera& second = SceneObject::create("second", {0, 100, 0}).add<Camera>();
    camera.object().setEulerAngles({0, 180, 0});
    EXPECT_EQ(heard(), "");
    // The first camera has turned away, so the model now depends on the second alone.
    second.cullingMask = ~maskOf(3);
    EXPECT_EQ(heard(), "-");
    second.cullingMask = ALL_LAYERS;
    // The mask lets the model in again just as the far plane shuts it out, so it stays unseen and
    // no event is due.
    second.farClip = 0.011f;
    EXPECT_EQ(heard(), "");
    second.farClip = 300;
    EXPECT_EQ(heard(), "+");

    model.setEnabled(false);
    EXPECT_EQ(heard(), "-");
    model.setEnabled(true);
    EXPECT_EQ(heard(), "+");

    // A pooled object hears anew each time it is brought back.
    thing.hide().show();
    EXPECT_TRUE(heard().ends_with('+'));
}

TEST_F(CameraTest, ThePictureTrailsAStepButNotACut) {
    camera.pictureEasing = 0.08f;
    runFrames(1);
    camera.object().moveBy({10, 0, 0});
    runFrames(1);
    // After a move of 10 the drawn pose has covered part of the way, while rays already start from
    // the true position. The move of 500 below counts as a cut and is drawn at once.
    EXPECT_GT(camera.drawnPose().position.x, 1);
    EXPECT_LT(camera.drawnPose().position.x, 5);
    EXPECT_NEAR(camera.screenPointToRay({400, 200}).origin.x, 10, 1e-3f);

    camera.object().moveBy({500, 0, 0});
    runFrames(1);
    EXPECT_TRUE(isNear(camera.drawnPose().position, camera.position()));
}

} // namespace
} // namespace lw
