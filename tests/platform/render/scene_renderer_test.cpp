/*
 * Draws small scenes into an offscreen context and judges them by the colours of single pixels, by
 * whole pictures or by the cost of a frame. `seenAt` joins the two halves: the camera says where a
 * world point falls on the screen, and the renderer's picture is read there. Each call draws anew,
 * so a test can change the scene between two calls and compare. Unlit materials serve where an
 * exact colour is expected; lit scenes are judged by comparing places or channels.
 */
#include "engine/animation/animator.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/image_effect.h"
#include "engine/graphics/light.h"
#include "engine/graphics/model.h"
#include "engine/graphics/quality.h"
#include "engine/scene/scene_object.h"
#include "engine/terrain/terrain.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "platform/render/gl_objects.h"
#include "platform/render/offscreen_context.h"
#include "platform/render/scene_renderer.h"
#include "support/engine_test.h"

namespace lw {
namespace {

// Level grey ground at a height of 10, seen from above.
class SceneRendererTest : public EngineTest {
protected:
    SceneRendererTest() {
        // The camera's screen points are in pixels of this resolution, so it has to match the size
        // that `seenAt` captures.
        Screen::setResolution(SIZE.width, SIZE.height);
        ground->fill([](float, float) { return 10; });
        // The offset puts the middle of the 256 wide ground at the origin.
        SceneObject::create("terrain", {-128, 0, -128}).add<Terrain>(ground).colouring = [](Vec3, float) {
            return Color{0.4f, 0.4f, 0.4f};
        };
        camera.object().setEulerAngles({90, 0, 0});
    }

    Color seenAt(Vec3 point) {
        const Vec3 onScreen = camera.worldToScreenPoint(point);
        // Screen points count y from the bottom and pictures count rows from the top: y = 0 is row
        // 239.
        return renderer.capture(SIZE).pixel(int(onScreen.x), SIZE.height - 1 - int(onScreen.y));
    }
    static MeshRenderer& addSlab(Vec3 position, Color color) {
        // The slab is 2 thick about its position, so its top is 1 above it.
        return setModel(SceneObject::create("slab", position), makeMesh([&](MeshBuilder& b) {
                            b.grain(0).color(color).box({}, {12, 2, 12});
                        }));
    }
    static void addSun() { SceneObject::create("sun").setEulerAngles({45, 90, 0}).add<Light>(Light::Sun); }

    static constexpr Resolution SIZE{320, 240};
    // Declared before the renderer, so that the context is there when the renderer is built and
    // still there when it is destroyed.
    OffscreenContext context;
    SceneRenderer renderer;
    std::shared_ptr<TerrainData> ground = std::make_shared<TerrainData>(Vec3(256, 50, 256), 65);
    Camera& camera = SceneObject::create("camera", {0, 110, 0}).add<Camera>();
};

TEST_F(SceneRendererTest, ModelsAppearWhereTheCameraSaysOnTheLayersItShows) {
    const Vec3 place{30, 20, 25};
    MeshRenderer& slab = addSlab(place, {1, 0, 0});
    slab.material.lit = false;
    EXPECT_EQ(seenAt(place), (Color{1, 0, 0}));

    slab.setAlpha(0.5f);
    // Half of the slab's red and half of a ground whose red is about 0.2 without a sun: 0.5 + 0.1
    // = 0.6.
    EXPECT_NEAR(seenAt(place).r, 0.6f, 0.05f);

    slab.object().setLayer(7);
    camera.cullingMask = ~maskOf(7);
    EXPECT_LT(seenAt(place).r, 0.3f);
}

// Models of one mesh share no corners: each stands where it is, and nothing stretches between them.
TEST_F(SceneRendererTest, ModelsOfOneMeshEachStandWhereTheyArePlaced) {
    addSun();
    const auto mesh = makeMesh([](MeshBuilder& b) { b.grain(0).color({1, 0, 0}).box({}, {12, 2, 12}); });
    for (const float x : {-40.0f, 40.0f})
        setModel(SceneObject::create("slab", {x, 20, 0}), mesh);
    for (const float x : {-40.0f, 40.0f})
        EXPECT_GT(seenAt({x, 21, 0}).r, seenAt({x, 21, 0}).g + 0.2f) << x;
    // The ground is grey, with red equal to green. A face stretched between the two slabs would
    // pass over this point and add red.
    const Color between = seenAt({0, 10, 0});
    EXPECT_NEAR(between.r, between.g, 0.1f);
}

TEST_F(SceneRendererTest, ShadowsFallAwayFromTheSunUnlessTheQualityIsLowest) {
    addSun();
    addSlab({0, 35, 0}, {});
    // The sun shines down at 45 degrees towards +x. The slab is 25 above the ground, so its shadow
    // falls 25 to the side, at x = 25, and x = -25 stays lit.
    EXPECT_LT(seenAt({25, 10, 0}).g, seenAt({-25, 10, 0}).g - 0.15f);

    // A copy, because the quality is shared and has to be put back for the tests that follow.
    const Quality before = Quality::current();
    Quality::current().setLevel(0);
    EXPECT_NEAR(seenAt({25, 10, 0}).g, seenAt({-25, 10, 0}).g, 0.1f);
    Quality::current() = before;
}

TEST_F(SceneRendererTest, ASpotThrowsItsPoolWhereItPoints) {
    SceneObject::create("lamp", {0, 25, 0}).lookAt({0, 10, 20}).add<Light>(Light::Spot, Color{}, 15.0f, 60.0f);
    // Both points are equally far from the lamp, so only its direction can make one brighter.
    EXPECT_GT(seenAt({0, 10, 20}).g, seenAt({0, 10, -20}).g + 0.15f);
}

TEST_F(SceneRendererTest, ACraterShowsAtOnce) {
    addSlab({0, 5, 0}, {1, 0, 0}).material.lit = false;
    EXPECT_LT(seenAt({0, 6, 0}).r, 0.5f);
    // The samples are 256 / 64 = 4 apart, so 30 to 34 cover -8 to 8 on both axes, which uncovers
    // the slab's top at a height of 6.
    ground->setHeights(30, 30, HeightBlock(5, 5));
    EXPECT_EQ(seenAt({0, 6, 0}), (Color{1, 0, 0}));
}

TEST_F(SceneRendererTest, EffectsCountWhileEnabledAndStayInsideTheLetterbox) {
    auto& green = camera.object().add<ImageEffect>(ImageEffect::GreenScreen);
    // The view stays 320 wide, which leaves bars of (520 - 320) / 2 = 100 on each side: 99 is the
    // last column of the left bar, 100 the first of the view and 420 the first of the right bar.
    const Picture wide = renderer.capture({520, 240});
    EXPECT_EQ(wide.pixel(99, 120), (Color{0, 0, 0}));
    EXPECT_EQ(wide.pixel(420, 120), (Color{0, 0, 0}));
    EXPECT_GT(wide.pixel(100, 120).g, wide.pixel(100, 120).r * 2);

    green.setEnabled(false);
    EXPECT_NEAR(seenAt(ORIGIN).g, seenAt(ORIGIN).r, 0.03f);
}

// The glitch is drawn only in the fields that show one, and those must still come.
TEST_F(SceneRendererTest, AGlitchTearsThePictureNowAndThen) {
    addSlab({0, 20, 0}, {1, 0, 0}).material.lit = false;
    const Picture plain = renderer.capture(SIZE);
    camera.object().add<ImageEffect>(ImageEffect::Glitch).intensity = 1;
    int torn = 0;
    constexpr int FIELDS = 120;
    for (int field = 0; field < FIELDS; ++field) {
        runFrames(2);
        const Picture frame = renderer.capture(SIZE);
        // Nothing else in the scene changes, so a difference in any byte is the glitch.
        torn += !std::ranges::equal(frame.bytes(), plain.bytes());
    }
    EXPECT_GT(torn, 0);
    EXPECT_LT(torn, FIELDS / 2);
}

TEST_F(SceneRendererTest, APictureStaysUprightOnAModelAndThroughACameraFeed) {
    // Only the upper left quarter is red, so a flip or a mirroring would move it to another
    // corner.
    auto picture = std::make_shared<Picture>(64, 64, Color{0, 0, 1});
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            picture->setPixel(x, y, {1, 0, 0});
    // High above the main camera, which looks down, so the poster can reach the frame only through
    // the feed.
    MeshRenderer& poster = setModel(SceneObject::create("poster", {0, 500, 10}), makeMesh([](MeshBuilder& b) {
                                        b.grain(0).quad({}, {20, 20});
                                    }));
    poster.material = Material::unlit();
    poster.material.picture = picture;
    Camera& feed = SceneObject::create("feed", {0, 500, 0}).add<Camera>();
    feed.targetTexture = std::make_shared<RenderTexture>();

    SceneObject& canvas = SceneObject::create("canvas");
    canvas.add<Canvas>();
    SceneObject& window = canvas.addChild("window");
    window.add<UiRect>(Place::fill());
    window.add<RawImage>().camera = feed;

    const Picture frame = renderer.capture(SIZE);
    EXPECT_EQ(frame.pixel(80, 60), (Color{1, 0, 0}));
    EXPECT_EQ(frame.pixel(240, 60), (Color{0, 0, 1}));
    EXPECT_EQ(frame.pixel(80, 180), (Color{0, 0, 1}));
}

TEST_F(SceneRendererTest, ALaterCameraCanDrawOverAnEarlierOne) {
    MeshRenderer& buried = addSlab(ORIGIN, {1, 0, 0});
    buried.material.lit = false;
    buried.object().setLayer(7);
    Camera& overlay = camera.object().addChild("overlay").add<Camera>();
    overlay.depth = 1;
    // Keeps the first camera's colours but drops its depth; with that depth kept, the ground at 10
    // would still hide the slab at 0.
    overlay.clear = Camera::Clear::DepthOnly;
    overlay.cullingMask = maskOf(7);
    EXPECT_EQ(seenAt(ORIGIN), (Color{1, 0, 0}));
    // The ground away from the slab shows that the overlay did not wipe what was drawn before it.
    EXPECT_GT(seenAt({30, 10, 0}).g, 0.15f);
}

TEST_F(SceneRendererTest, ACrowdCostsNoMoreDrawCallsThanOneModel) {
    addSun();
    addSlab({0, 12, 0}, {});
    const FrameCost alone = renderer.draw(SIZE);
    for (int i = 0; i < 200; ++i)
        addSlab({i % 20 * 4 - 40, 12, i / 20 * 4}, {});
    const FrameCost crowd = renderer.draw(SIZE);
    EXPECT_EQ(crowd.drawCalls, alone.drawCalls);
    // Two triangles for the top of each of the 200 slabs already make 400.
    EXPECT_GT(crowd.triangles, alone.triangles + 400);
}

// The solids are gathered on a second thread while the shadows are drawn, and both read each model's placement: had a
// part that hangs on a joint been placed before the read of that joint took the figure's waiting pose, both would
// work the part's placement out again at once (which the thread sanitizer catches). The part shows where the pose
// that waited puts it.
TEST_F(SceneRendererTest, APartThatHangsOnAJointIsDrawnWithTheWaitingPose) {
    addSun();
    const auto states = std::make_shared<AnimationSet>();
    const auto reach = [](float x) { return Pose{{"arm", {}, {x, 0, 0}}}; };
    // With the figure at x = -15, the hand starts at -15 + 20 = 5 and moves towards 25 within the
    // first second.
    states->loop("sway", 2, {{0, reach(20), Ease::Linear}, {1, reach(40), Ease::Linear}});
    SceneObject& figure = SceneObject::create("figure", {-15, 20, 0});
    SceneObject& arm = figure.addChild("arm");
    SceneObject& hand = arm.addChild("hand", {0, 2, 0});
    // Listed before the arm's, which takes the pose when it is placed.
    setModel(hand, makeMesh([](MeshBuilder& b) { b.grain(0).color({1, 0, 0}).box({}, {8, 2, 8}); }));
    setModel(arm, makeMesh([](MeshBuilder& b) { b.grain(0).color({0, 0, 1}).box({}, {2, 2, 2}); }));
    figure.add<Animator>(states, "sway").cullingRadius = 60;

    for (int frame = 0; frame < 4; ++frame) {
        runFrames(1);
        static_cast<void>(renderer.draw(SIZE));
    }
    runFrames(1);
    // Captured before the test reads the hand's position, because that read would itself take the
    // waiting pose and leave the renderer nothing to prove.
    const Picture picture = renderer.capture(SIZE);
    const Vec3 onScreen = camera.worldToScreenPoint(hand.position() + Vec3(0, 1, 0));
    // Past its starting place of 5, so the pose has moved on.
    EXPECT_GT(hand.position().x, 5);
    const Color seen = picture.pixel(int(onScreen.x), SIZE.height - 1 - int(onScreen.y));
    EXPECT_GT(seen.r, seen.b + 0.2f);
}

// Without a GPU the picture is finished while the game runs its next frame, and shown after it.
TEST_F(SceneRendererTest, EachPictureIsShownWholeAndWithoutAGpuAFrameLate) {
    // White, so that the material's colour is seen unchanged, and wide enough to cover the pixel
    // that is read.
    MeshRenderer& slab = setModel(SceneObject::create("slab", {0, 20, 0}), makeMesh([](MeshBuilder& b) {
                                      b.grain(0).color({1, 1, 1}).box({}, {150, 2, 150});
                                  }));
    slab.material.lit = false;
    std::vector<Color> shown;
    const auto present = [&] {
        std::array<std::uint8_t, 4> pixel{};
        // Framebuffer 0 is the one on show, read at the moment the renderer presents it.
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glReadPixels(8, 8, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel.data());
        shown.push_back({pixel[0] / 255.0f, pixel[1] / 255.0f, pixel[2] / 255.0f});
    };
    slab.material.color = {1, 0, 0};
    renderer.drawAndPresent({16, 16}, present);
    slab.material.color = {0, 1, 0};
    renderer.drawAndPresent({16, 16}, present);

    // A software renderer presents nothing on the first call and the red picture on the second, so
    // green is not seen yet.
    const std::vector<Color> expected =
        Gl::isSoftwareRenderer() ? std::vector<Color>{{1, 0, 0}} : std::vector<Color>{{1, 0, 0}, {0, 1, 0}};
    EXPECT_EQ(shown, expected);
}

} // namespace
} // namespace lw
