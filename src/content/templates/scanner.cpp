/*
 * Builds the motion scanner that marines carry and the one on a fixed mast. addScanner makes the
 * shared part: range rings, a pivot, and below it a sweep that holds the beam, the sweep script
 * and a long sensor for aliens. The hand-held version adds a camera with a small screen, which
 * films only the SCANNER_SHOWN layer; whatever should appear there needs a second copy on that
 * layer. Pings and direction arrows are made in such pairs through addReading.
 */
#include "content/templates/scanner.h"

#include "content/models/palette.h"
#include "content/screens/battle_layout.h"
#include "content/screens/kit.h"
#include "content/templates/effects.h"
#include "content/templates/markers.h"
#include "content/tuning/rescue.h"
#include "engine/audio/audio_source.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/model.h"
#include "engine/physics/collider.h"
#include "game/layers.h"
#include "game/marines/marine_script_new.h"
#include "game/support/billboards.h"
#include "game/support/scanner_script.h"

namespace lw {
namespace {

using Tuning::SCANNER_RANGE;

constexpr float MARKER_HEIGHT = 1;

SceneObject& addOverlay(SceneObject& parent, const char* name, MeshPtr mesh, Color color, int layer) {
    MeshRenderer& overlay = addModel(parent, name, std::move(mesh), {0, MARKER_HEIGHT, 0});
    overlay.material = Material::overlay(color);
    return overlay.object().setLayer(layer);
}

// Once over the battlefield, and larger for the tracker's small screen.
void addReading(SceneObject& parent, const MeshPtr& mesh, Color color) {
    addOverlay(parent, "inWorld", mesh, color, Layer::WORLD_LABEL);
    addOverlay(parent, "onTracker", mesh, color, Layer::SCANNER_SHOWN).setLocalScale(2);
}

// Three rings at a third, two thirds and the full range, each one unit wide with its outer edge on
// the mark. The box is centred at half the range, so each of the four spokes runs from the centre
// to the outer ring.
MeshPtr rangeRings() {
    return cachedMesh("scanner rings", [](MeshBuilder& b) {
        b.grain(0).disc(ORIGIN, 2.4f, 8);
        for (const float share : {1 / 3.0f, 2 / 3.0f, 1.0f})
            b.ring(ORIGIN, SCANNER_RANGE * share - 1, SCANNER_RANGE * share, 36);
        b.around(4, [&] { b.box({0, 0, SCANNER_RANGE / 2}, {0.7f, 0.1f, SCANNER_RANGE}); });
    });
}

MeshPtr sweepBeam() {
    return cachedMesh("scanner beam", [](MeshBuilder& b) {
        constexpr float FAN = 9;
        // Centre and length are chosen so that the beam starts 4 units out and ends at the range:
        // with a range of 60 it is centred at 32 and 56 long, from 4 to 60.
        b.grain(0).color(Color{}).box({0, 0, SCANNER_RANGE / 2 + 2}, {0.5f, 0.1f, SCANNER_RANGE - 4});
        // The glow fades from 0.45 to nothing over 9 units to the side. Mirroring puts it on both
        // sides, so the beam looks right whichever way it swings.
        b.mirrored([&] {
            b.color(Color{}.withAlpha(0.45f))
                .fadeTo(Color{}.withAlpha(0), ORIGIN, {FAN, 0, 0})
                .sheet({{0, 0, 4}, {0, 0, SCANNER_RANGE}, {FAN, 0, SCANNER_RANGE - 0.6f}});
        });
    });
}

void assignSounds(ScannerScript& scanner) {
    addSound(scanner.object(), {}, Playing::WhenAsked, 0.7f);
    // Counting is done before use, so the list receives "ping2" to "ping8", from farthest to
    // nearest. Reordering the list changes which distance gets which sound.
    int pitch = 1;
    for (AudioClip* ping :
         {&scanner.soundPingFar1, &scanner.soundPingMiddle1, &scanner.soundPingMiddle2, &scanner.soundPingMiddle3,
          &scanner.soundPingNear1, &scanner.soundPingNear2, &scanner.soundPingNear3})
        *ping = AudioClip::named("ping" + std::to_string(++pitch));
    scanner.soundClick1 = scanner.soundClick2 = AudioClip::named("scannerSweep");
}

// The arrows are aimed only twice a second, so they must not turn with their holder in between.
void addArrows(SceneObject& scanner, ScannerSweepScript& sweep) {
    // The arrows hang from this holder, whose turn about Y is held, and not from the scanner
    // itself.
    SceneObject& compass = scanner.addChild("compass");
    compass.add<fixAxisRotation>().fixY = true;
    sweep.supplyPodDirectionIndicator = addDirectionArrow(compass, "podArrow", "POD", Paint::AMBER).hide();
    sweep.trappedMinersDirectionIndicator =
        addDirectionArrow(compass, "minersArrow", "MINERS", Paint::SAFETY_ORANGE).hide();
}

// The middle of the sweep's arc lies `yaw` degrees from the scanner's forward axis.
ScannerScript& addScanner(SceneObject& holder, float yaw) {
    MeshRenderer& display = addModel(holder, "scanner", rangeRings());
    display.material = Material::overlay(Theme::PHOSPHOR.withAlpha(0.4f));
    auto& scanner = display.object().setLayer(Layer::SCANNER).add<ScannerScript>();
    assignSounds(scanner);
    scanner.pivotPoint = scanner.object().addChild("pivot").setLayer(Layer::SCENERY);

    // The yaw sits on a child of the pivot, so the pivot's own rotation can swing evenly to both
    // sides of zero while the beam points where the holder needs it.
    SceneObject& sweep = scanner.pivotPoint->addChild("sweep").setLocalEulerAngles({0, yaw, 0});
    addArrows(scanner.object(), sweep.add<ScannerSweepScript>());
    addOverlay(sweep, "beam", sweepBeam(), Theme::PHOSPHOR.withAlpha(0.3f), Layer::WORLD_LABEL);

    SceneObject& sensor = sweep.addChild("scannerSweepCollider", {0, 0, SCANNER_RANGE / 2}).setLayer(Layer::SENSOR);
    // One unit wide and as long as the range, from the pivot outward. The height of 60 reaches 30
    // up and 30 down, so aliens on higher or lower ground are still touched.
    sensor.add<BoxCollider>(Vec3(1, 60, SCANNER_RANGE)).sense(maskOf(Layer::ALIEN));
    sensor.add<scannerSweepColliderScript>().scannerScript = scanner;
    return scanner;
}

// It looks down with the marine's way ahead at the top, and its picture hangs below the left helmet window.
SceneObject& addTrackerCamera(SceneObject& scanner, float yaw) {
    // The rig hangs from the scanner and not from the pivot, so the picture holds still while the
    // beam swings. Its screen is a child too, and is hidden and shown with it.
    SceneObject& rig = scanner.addChild("ScannerCamera", {0, 120, 0}).setLocalEulerAngles({90, yaw, 0}).hide();
    auto& camera = rig.add<Camera>();
    camera.orthographic = true;
    camera.orthographicSize = SCANNER_RANGE + 4;
    // The rings and the world beam are on other layers and stay out of the picture.
    camera.cullingMask = maskOf(Layer::SCANNER_SHOWN);
    camera.clear = Camera::Clear::Background;
    camera.background = Color::hex(0x07160d);
    camera.targetTexture = std::make_shared<RenderTexture>();

    SceneObject& screen = rig.addChild("screen");
    screen.add<Canvas>(BattleLayout::CONSOLE_ORDER - 1);
    // The square picture of 144 leaves 8 on each side of the 160-wide panel. It ends at 152 from
    // the top, and the caption starts at 182 - 6 - 20 = 156.
    SceneObject& panel = Kit::panel(screen, "tracker", Place::topLeft(16, 248, 160, 182));
    Kit::cameraView(panel, "picture", Place::top(0, 8, 144, 144), camera);
    Kit::label(panel, "caption", Place::bottom(0, 6, 144, 20), "MOTION TRACKER", Theme::CAPTION.centred());
    return rig;
}

} // namespace

ScannerScript& addHandHeldScanner(MarineScriptNew& marine) {
    // A marine keeps his scanner's forward axis pointing behind him.
    constexpr float AHEAD = 180;
    // Beam and camera take the same angle; if they differed, the way ahead would no longer be at
    // the top of the picture.
    ScannerScript& scanner = addScanner(marine.object(), AHEAD);
    scanner.marineScript = marine;
    scanner.sweepSpeed = Tuning::HAND_HELD_SWEEP_SPEED;
    marine.scannerObject = scanner.object().hide();
    // addScanner must have run, as it makes the "sweep" child found here. The beam it adds is on
    // the label layer, which the tracker camera does not film, hence this second one.
    marine.scannerSweepVisibleToHandHeldScanner = addOverlay(*scanner.pivotPoint->find("sweep"), "trackerBeam",
                                                             sweepBeam(), Theme::PHOSPHOR, Layer::SCANNER_SHOWN)
                                                      .hide();
    marine.ScannerCamera = addTrackerCamera(scanner.object(), AHEAD);
    return scanner;
}

ScannerScript& addFixedScanner(SceneObject& holder) {
    ScannerScript& scanner = addScanner(holder, 0);
    scanner.isNarrowScanner = false;
    scanner.sweepSpeed = Tuning::FIXED_SWEEP_SPEED;
    return scanner;
}

// The mesh is cached once for all blips and carries only differences in opacity; the colour comes
// from each blip's material.
SceneObject& addPingBlip(SceneObject& parent, Color color) {
    SceneObject& blip = parent.addChild("pingBlip");
    addReading(blip,
               cachedMesh("ping blip",
                          [](MeshBuilder& b) {
                              b.grain(0).disc(ORIGIN, 1.5f, 8).color(Color{}.withAlpha(0.6f)).ring(ORIGIN, 3, 3.7f, 12);
                          }),
               color);
    return blip.hide();
}

SceneObject& addDirectionArrow(SceneObject& parent, const char* name, const char* caption, Color color) {
    SceneObject& arrow = parent.addChild(name);
    addReading(arrow,
               cachedMesh("direction arrow",
                          [](MeshBuilder& b) {
                              // The tip lies at -6.5 on the forward axis and the tail at 1, which
                              // is why the arrow points backwards. The caption below goes to -11,
                              // beyond the tip.
                              b.grain(0).extrudeY(
                                  {{0, -6.5f}, {3.2f, -1.5f}, {1, -2.3f}, {1, 1}, {-1, 1}, {-1, -2.3f}, {-3.2f, -1.5f}},
                                  0, 0.1f);
                          }),
               color);
    addTextLabel(arrow, "caption", {0, MARKER_HEIGHT, -11}, color, 0, caption);
    return arrow;
}

} // namespace lw
