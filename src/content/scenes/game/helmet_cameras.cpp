/*
 * Builds three helmet camera windows, small ones at the left and right and a large one, and hands
 * them to HelmetCameraManagerScript. addWindow makes each in the same steps: a hidden rig with a
 * camera and image effects under the manager's object, then a hidden panel on the console with the
 * camera's feed and a footer of buttons. The pieces are collected in a HelmetCameraWindow, through
 * which the manager reaches them.
 */
#include "content/scenes/game/game_scene.h"
#include "content/screens/battle_layout.h"
#include "content/screens/marine_widgets.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/image_effect.h"
#include "game/interface/helmet_camera_manager_script.h"

namespace lw {
namespace {

using Buttons = CanvasMarineHeadcamScript;
using Theme::CONTROL_HEIGHT;

constexpr float INSET = 5;
// The lens is a night sight.
constexpr float EXTRA_LIGHT = 0.35f;

// The action is a plain function pointer without arguments, so a handler is not told which window
// its button sits in.
struct WindowButton {
    Icon icon;
    const char* meaning;
    void (*action)();
};
constexpr WindowButton ALIGN_LEFT{Icon::ArrowLeft, "Align left", Buttons::leftAlignClicked};
constexpr WindowButton ALIGN_RIGHT{Icon::ArrowRight, "Align right", Buttons::rightAlignClicked};
constexpr WindowButton ENLARGE{Icon::Maximise, "Enlarge camera", Buttons::maximizeClicked};
constexpr WindowButton SHRINK{Icon::Minimise, "Shrink camera", Buttons::minimizeClicked};
constexpr WindowButton CLOSE{Icon::Close, "Close camera", Buttons::closeClicked};

void addRig(HelmetCameraWindow& window, SceneObject& parent, const char* name) {
    SceneObject& rig = parent.addChild(name).hide();
    window.rig = rig;
    window.camera = rig.add<Camera>();
    window.camera->extraLight = EXTRA_LIGHT;
    // Each rig draws into a texture of its own, so the feeds of the three windows stay separate.
    window.camera->targetTexture = std::make_shared<RenderTexture>();
    window.noise = rig.add<ImageEffect>(ImageEffect::Noise);
    window.effectGreen = rig.add<ImageEffect>(ImageEffect::GreenScreen);
    window.effectTvArcade = rig.add<ImageEffect>(ImageEffect::Television);
    window.effectFog = rig.add<ImageEffect>(ImageEffect::Fog);
}

void addFeed(HelmetCameraWindow& window, float textSize) {
    // The bottom inset is the footer's height plus one INSET below the footer and one above it.
    window.feed = Kit::cameraView(*window.panel, "feed", Place::fill(INSET, INSET, INSET, CONTROL_HEIGHT + 2 * INSET),
                                  window.camera);
    const TextStyle style = Theme::READOUT.sized(textSize).coloured(Theme::PHOSPHOR);
    // A text size of 13 gives a band 21 high, and 18 gives one of 26.
    const float lineHeight = textSize + 8;
    // The band keeps the words readable over static.
    const Image& band = Kit::box(*window.feed, "band", Place::top(0, 0, 0, lineHeight), Theme::SCRIM);
    // The heading has the left 66% of the band and the clock the rest, each kept 6 from its outer
    // edge.
    window.heading = Kit::label(band, "heading", {{0, 0}, {0.66f, 1}, {6, 0}, {0, 0}}, "", style);
    window.missionTimeValue =
        Kit::label(band, "clock", {{0.66f, 0}, {1, 1}, {0, 0}, {-6, 0}}, "", style.rightAligned());
}

void addFooter(HelmetCameraWindow& window, std::initializer_list<WindowButton> buttons) {
    SceneObject& footer = Kit::row(*window.panel, "footer", Place::bottom(INSET, INSET, 0, CONTROL_HEIGHT), 4);
    SceneObject& wearer = Kit::group(footer, "wearer", Place::cell());
    window.heartMonitor = MarineWidgets::heartMonitor(wearer, Place::fill(4, 0, 4, 16));
    window.marineCode = Kit::label(wearer, "marineCode", Place::bottom(4, 0, 0, 16), "", Theme::CAPTION);
    for (const WindowButton& button : buttons)
        Kit::iconButton(footer, button.meaning, Place::cell(CONTROL_HEIGHT), button.icon, button.meaning,
                        button.action);
}

HelmetCameraWindow addWindow(GameScene& scene, SceneObject& manager, const char* name, Place place, float textSize,
                             std::initializer_list<WindowButton> buttons) {
    HelmetCameraWindow window;
    // The rig must come first, since addFeed reads window.camera; the panel follows, since the
    // feed and the footer are both placed in it.
    addRig(window, manager, name);
    window.panel =
        Kit::opened(Kit::box(scene.panel, name, place, Theme::INK, Theme::EDGE).object(), Buttons::closeClicked).hide();
    // An assignment evaluates its right side first, so the Canvas is added before the script that
    // is given it.
    window.panel->add<HeadCamCanvasSetSortOrder>().canvas = window.panel->add<Canvas>();
    addFeed(window, textSize);
    addFooter(window, buttons);
    return window;
}

} // namespace

void addHelmetCameras(GameScene& scene) {
    SceneObject& object = SceneObject::create("HelmetCameraManager");
    auto& manager = object.add<HelmetCameraManagerScript>();
    manager.helmetCameraMinimizedLeft = addWindow(scene, object, "helmetCameraLeft", BattleLayout::HELMET_CAMERA_LEFT,
                                                  13, {ALIGN_RIGHT, ENLARGE, CLOSE});
    manager.helmetCameraMinimizedRight = addWindow(scene, object, "helmetCameraRight",
                                                   BattleLayout::HELMET_CAMERA_RIGHT, 13, {ALIGN_LEFT, ENLARGE, CLOSE});
    manager.helmetCameraMaximized =
        addWindow(scene, object, "helmetCameraLarge", BattleLayout::HELMET_CAMERA_LARGE, 18, {SHRINK, CLOSE});
}

} // namespace lw
