#include "engine/device/screen.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/model.h"
#include "engine/graphics/screen_box.h"
#include "engine/graphics/text_mesh.h"
#include "engine/scene/scene_object.h"
#include "support/engine_test.h"

namespace lw {
namespace {

// A map's camera looking straight down from above the origin: ten pixels to a unit, the screen's middle at 640, 360.
class ScreenBoxTest : public EngineTest {
protected:
    ScreenBoxTest() {
        Screen::setResolution(1280, 720);
        camera.object().setEulerAngles({90, 0, 0});
        camera.orthographic = true;
        camera.orthographicSize = 36;
    }

    static Box2 emsOf(const TextMesh& text) {
        Box2 ems{text.quads().front().min, text.quads().front().max};
        for (const TextQuad& quad : text.quads())
            ems = {glm::min(ems.min, quad.min), glm::max(ems.max, quad.max)};
        return ems;
    }
    static void expectNear(const std::optional<Box2>& box, const Box2& expected) {
        ASSERT_TRUE(box);
        EXPECT_TRUE(isNear({box->min, 0}, {expected.min, 0}, 0.01f) && isNear({box->max, 0}, {expected.max, 0}, 0.01f))
            << box->min.x << ", " << box->min.y << " to " << box->max.x << ", " << box->max.y;
    }

    Camera& camera = SceneObject::create("camera", {0, 100, 0}).add<Camera>();
};

// What is drawn is what the box holds: a bar's plate, a text's shadow, the pixel limits and the offset, all in the
// same pixels of the screen.
TEST_F(ScreenBoxTest, ATextsBoxHoldsItsPlateOrItsShadowWithinItsPixelLimits) {
    const Vec2 middle{640, 360};
    // Two units an em, twenty pixels, held to 12.5.
    TextMesh& bar = SceneObject::create("bar").add<TextMesh>("1111", 2, Color{1, 1, 1, 1}, Font::Bar);
    bar.asLabel(10);
    ASSERT_GT(bar.backing.a, 0);
    const float em = 12.5f;
    EXPECT_NEAR(emPixelsOf(bar, camera), em, 0.01f);
    const Box2 plate{emsOf(bar).min - TextMesh::BACKING_MARGIN, emsOf(bar).max + TextMesh::BACKING_MARGIN};
    expectNear(screenBoxOf(bar, camera), {middle + plate.min * em, middle + plate.max * em});
    bar.offset.y = 1;
    expectNear(screenBoxOf(bar, camera),
               {middle + (plate.min + Vec2(0, 1)) * em, middle + (plate.max + Vec2(0, 1)) * em});

    // Unlimited, twenty pixels an em, with its shadow down and to the right.
    TextMesh& caption = SceneObject::create("caption", {10, 0, 0}).add<TextMesh>("MARK", 2);
    caption.facesCamera = true;
    const Box2 ems = emsOf(caption);
    const Box2 shadowed{{ems.min.x, ems.min.y + TextMesh::SHADOW_OFFSET.y},
                        {ems.max.x + TextMesh::SHADOW_OFFSET.x, ems.max.y}};
    expectNear(screenBoxOf(caption, camera),
               {Vec2(740, 360) + shadowed.min * 20.0f, Vec2(740, 360) + shadowed.max * 20.0f});
}

TEST_F(ScreenBoxTest, NothingIsGivenForWhatTheCameraDoesNotDraw) {
    MeshRenderer& mark = setModel(SceneObject::create("mark", {5, 0, 5}), makeMesh([](MeshBuilder& b) {
                                      b.box({}, {2, 2, 2});
                                  }));
    TextMesh& label = SceneObject::create("label").add<TextMesh>("MARK", 2);
    label.facesCamera = true;
    expectNear(screenBoxOf(mark, camera), {{680, 400}, {700, 420}});
    ASSERT_TRUE(screenBoxOf(label, camera));

    const struct {
        const char* what;
        std::function<void(bool)> make;
    } unseen[]{
        {"on a layer that the camera leaves out",
         [&](bool on) { camera.cullingMask = on ? ~LayerMask{1} : ALL_LAYERS; }},
        {"behind the camera",
         [&](bool on) {
             camera.object().setPosition({0, on ? -100.0f : 100.0f, 0});
         }},
        {"disabled", [&](bool on) { label.setEnabled(!on), mark.setEnabled(!on); }},
    };
    for (const auto& [what, make] : unseen) {
        make(true);
        EXPECT_FALSE(screenBoxOf(label, camera)) << "a label " << what;
        EXPECT_FALSE(screenBoxOf(mark, camera)) << "a mark " << what;
        make(false);
    }
    // The renderer leaves out a text whose em would take under LEAST_PIXELS.
    label.size = 0.2f;
    EXPECT_FALSE(screenBoxOf(label, camera));
}

} // namespace
} // namespace lw
