/*
 * Stages the drop ship's fall and the survivors' run from its wreck. Places are worked out from
 * the wreck's position and two directions, the way to the bunker and the ship's course, so both
 * scenes follow the wreck if it is moved on the map. The descent builds the flying ship, a hidden
 * crash site and a hidden view point among the aliens, then wires them to the hull and playback
 * scripts. The escape runs by the clock, and its cuts are timed by the constants of the sound and
 * scene scripts.
 */
#include "content/map.h"
#include "content/models/colony.h"
#include "content/models/ground.h"
#include "content/models/palette.h"
#include "content/scenes/landmarks.h"
#include "content/scenes/story/actors.h"
#include "content/scenes/story/stage.h"
#include "content/templates/effects.h"
#include "content/texts/story_texts.h"
#include "engine/audio/audio_source.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/image_effect.h"
#include "engine/graphics/light.h"
#include "engine/graphics/model.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene.h"
#include "game/aliens/dummy_aliens.h"
#include "game/frontend/crash_cut_scenes.h"
#include "game/frontend/scene_selector_script.h"
#include "game/layers.h"
#include "game/marines/dummy_marines.h"
#include "game/marines/squad_size.h"
#include "game/support/main_camera_ref.h"

namespace lw {
namespace {

// The wreck's own place, and the way from it to the bunker's lights.
const Vec3 HOMEWARD = normalized(withY(Map::BUNKER - Map::CRASHED_DROP_SHIP.position, 0));
// Constants in one file are initialised from top to bottom, so this one has to stay below
// HOMEWARD.
const Vec3 ACROSS = cross(WORLD_UP, HOMEWARD);

// So far along the way home, so far to its right and so high above the ground.
Vec3 nearWreck(float along, float right, float above = 0) {
    // Negative values go the other way: nearWreck(-118, 0) lies 118 from the wreck on the side
    // away from the bunker. The height counts from the ground at that spot, not from the wreck.
    return onGround(Map::CRASHED_DROP_SHIP.position + HOMEWARD * along + ACROSS * right, above);
}

// The way that the ship flies in: from over the eastern ridges towards the colony's beacon.
const Vec3 COURSE = normalized(Map::CRASHED_DROP_SHIP.position - Vec3(1350, 0, 150));

// The flight in, until it falls short.
std::vector<Vec3> descentCourse() {
    std::vector<Vec3> points;
    // Height above the ground and distance still to go are read in step, so both lists need the
    // same length.
    constexpr float HEIGHTS[] = {420, 360, 300, 240, 185, 130, 70, 8};
    constexpr float DISTANCES[] = {930, 790, 650, 515, 390, 270, 150, 0};
    for (std::size_t i = 0; i < std::size(HEIGHTS); ++i)
        points.push_back(onGround(Map::CRASHED_DROP_SHIP.position - COURSE * DISTANCES[i], HEIGHTS[i]));
    return points;
}

// Beside the ship's last approach, where the aliens watch it come down.
Vec3 xenoLair() {
    // This is 70 short of the wreck and 115 to the right of the course, about 135 from the wreck
    // in all. The height is not fitted to the terrain here, which addXenoViewPoint does for its
    // eye.
    return Map::CRASHED_DROP_SHIP.position - COURSE * 70.0f + cross(WORLD_UP, COURSE) * 115.0f;
}

// Holds references to what the scene owns, so a copy means the same ship. The stricken parts hang
// from the model and vanish with it, while the hull hangs from the root and stays when the model
// is hidden.
struct DropShip {
    SceneObject& root;
    crashes& hull;
    SceneObject& stricken;
};

DropShip addFallingDropShip() {
    // Eight points make seven legs, so the flight lasts 37.8 seconds. That has to fall between 30
    // and 50 seconds, the span in which buildDescent watches for the crash.
    constexpr float SECONDS_BETWEEN_POINTS = 5.4f;
    const std::vector<Vec3> course = descentCourse();
    // The nose is turned to the second point from the start, so the course needs at least two.
    SceneObject& ship = SceneObject::create("DropShip", course.front()).lookAt(course[1]);
    auto& flight = ship.add<FlightPath>();
    flight.points = course;
    flight.secondsBetweenPoints = SECONDS_BETWEEN_POINTS;
    flight.buffeting = 3;
    SceneObject& model = addModel(ship, "model", Models::dropShip()).object();
    addLamp(model, "floodLamp", {0, 3, 20}, Paint::COLD_LAMP, 5, 60);
    addLamp(model, "navigationLamp", {-13, 7, 0}, Paint::WARNING, 2, 10).halo = 1.5f;
    addLamp(model, "navigationLamp", {13, 7, 0}, Paint::SCREEN, 2, 10).halo = 1.5f;
    addSound(ship, "jetLoop", Playing::Looping, 0.9f);

    SceneObject& stricken = model.addChild("stricken").hide();
    addFire(stricken, "fire", {9, 7, -6}, 5);
    addSmoke(stricken, "smoke", {9, 8, -8}, 6);
    addLamp(stricken, "firelight", {9, 9, -6}, Paint::FLAME, 6, 30);

    SceneObject& hull = ship.addChild("hull").setLayer(Layer::SENSOR);
    // The last point of the course is 8 above the ground and this radius is 9, so on level ground
    // the hull touches the terrain before the flight ends.
    hull.add<SphereCollider>(9.0f).sense(maskOf(Layer::TERRAIN));
    return {ship, hull.add<crashes>(), stricken};
}

// What the ship leaves: the burning wreck, the blast, and the aliens that it brings running.
SceneObject& addCrash(SceneObject& ship) {
    SceneObject& site = addCrashedDropShip();
    SceneObject& blast = site.addChild("blast", {0, 6, 0});
    addExplosion(blast, 16);
    // Playing on enable ties the bang to the moment when the hidden site is shown.
    addSound(blast, "explosionLarge", Playing::OnEnable);
    addLamp(blast, "flash", {0, 10, 0}, Paint::FLAME, 8, 110);
    const Vec3 lair = xenoLair();
    for (const Vec3 offset : {Vec3(-6, 0, 4), Vec3(5, 0, -3), Vec3(-14, 0, -8), Vec3(10, 0, 9)}) {
        DummyAlienRunningScript& alien = addChargingAlien(lair + offset, ship, 11);
        // As children of the site, the aliens are hidden with it and come out together with the
        // blast.
        alien.object().setParent(site);
    }
    return site.hide();
}

SceneObject& addCockpitWarnings(scriptPlayback& playback) {
    SceneObject& canvas = Kit::canvas("Canvas");
    SceneObject& panel = Kit::group(canvas, "Cockpit", Place::top(0, Stage::BAR_HEIGHT + 28, 640, 52));
    const Color colours[] = {Theme::TEAL, Theme::AMBER, Theme::RED};
    // Field and colour share an index: text1 is teal, text2 amber and text3 red. The labels fill
    // the same panel, so two shown at once would lie over each other.
    Ref<SceneObject>* texts[] = {&playback.text1, &playback.text2, &playback.text3};
    for (int i = 0; i < 3; ++i)
        *texts[i] = Kit::label(panel, "text" + std::to_string(i + 1), Place::fill(), "",
                               Theme::READOUT.sized(28).centred().coloured(colours[i]))
                        .object();
    return canvas;
}

// Low among the aliens that watch the ship come down, and creeping after it.
SceneObject& addXenoViewPoint(const DropShip& ship, SceneObject& crashSite) {
    const Vec3 lair = xenoLair();
    SceneObject& eye = SceneObject::create("cameraXenoViewPoint", onGround(lair, 3.2f));
    Camera& camera = eye.add<Camera>();
    camera.cullingMask = Layer::DRONE_CAMERA_MASK;
    camera.fieldOfView = 52;
    camera.depth = 1;
    eye.add<ImageEffect>(ImageEffect::Noise, 0.35f);
    eye.add<ImageEffect>(ImageEffect::Vignette, 0.8f);
    eye.add<MainCameraRef>().mainCamera = camera;
    auto& stalking = eye.add<moveTowardsBase>();
    stalking.targetObject = ship.root;
    stalking.targetObject2 = addMark("wreckSighting", crashSite.position(), 6);
    stalking.speed = 3;
    stalking.dropShip = ship.hull.object();
    const Vec3 towardsWreck = normalized(Map::CRASHED_DROP_SHIP.position - lair);
    const float yaw = yawOf(towardsWreck);
    // Each alien turns 3 degrees off the line to the wreck for every unit it stands to the side,
    // here -10.5, 12 and 19.5 degrees. They are not made children of the eye, so hiding the eye
    // does not hide them.
    for (const auto& [ahead, right] : {std::pair{9.0f, -3.5f}, {13.0f, 4.0f}, {7.0f, 6.5f}})
        addLurkingAlien(lair + towardsWreck * ahead + cross(WORLD_UP, towardsWreck) * right, yaw + right * 3);
    return eye.hide();
}

// With the ship as the subject, the views are offsets in its own frame, and the camera flies and
// turns with it.
Shot alongside(const DropShip& ship, Shot::View from, Shot::View to, float seconds, float fieldOfView) {
    return {from, to, seconds, fieldOfView, ship.root};
}

} // namespace

void buildDescent() {
    const Stage stage = addStage(Atmosphere::Night);
    addColony();
    stage.addStorm();
    stage.addLetterbox(Story::DESCENT);
    stage.addDateline("DROP-SHIP LANTERN  //  DESCENT TO TEPHRA DEEP");
    stage.addSkipButton();

    const DropShip ship = addFallingDropShip();
    SceneObject& crashSite = addCrash(ship.root);
    // The site comes after the ship, at which its aliens charge, and before this line, which hands
    // it to the hull.
    ship.hull.explosion = crashSite;

    auto& playback = stage.director.object().add<scriptPlayback>();
    // The last warning stays up over the aliens' view too, until the scene ends.
    addCockpitWarnings(playback);
    playback.cameraTrackShip = stage.camera.object();
    playback.cameraXenoViewPoint = addXenoViewPoint(ship, crashSite);
    playback.sceneSelector = stage.selector.object();

    stage.camera.tremor = 0.4f;
    // This move would take 12 seconds but is cut at 11, while the camera is still gliding. The
    // next two run their full length, from 11 to 20 and from 20 to 30.
    stage.cutAt(0, alongside(ship, {{-44, 20, -100}, {0, 2, 20}}, {{-28, 11, -64}, {0, 2, 30}}, 12, 46));
    stage.cutAt(11, alongside(ship, {{105, 14, 50}, {0, 0, -5}}, {{90, 8, -20}, {0, 2, 12}}, 9, 42));
    stage.cutAt(20, alongside(ship, {{16, 10, 74}, {0, 5, 8}}, {{11, 6, 52}, {0, 4, 4}}, 10, 38));
    // The captures bind to objects of the scene, not to the local ship struct, which is gone when
    // this runs. Inside the lambda, stage is the camera.
    stage.director.at(26, [&stage = stage.camera, &stricken = ship.stricken] {
        stricken.show();
        stage.jolt(4);
    });
    stage.playAt(26, "explosionMedium");
    // The ship is gone the moment that it strikes: the wreck takes its place.
    stage.director.during(30, 50, [&hull = ship.hull, &model = *ship.root.find("model")](float) {
        // The moment of impact depends on the terrain, so it is asked for again and again. Only
        // the model goes, because the shots and the charging aliens still refer to the root.
        if (hull.hasCrashed)
            model.hide();
    });
    stage.fadeOutAt(49.3f, 0.7f);
}

void buildEscape() {
    constexpr float BATTLE_SECONDS = crashEscapeSoundScript::BATTLE_SECONDS;
    const Stage stage = addStage(Atmosphere::Night);
    addColony();
    addCrashedDropShip();
    stage.addStorm();
    stage.addLetterbox(Story::ESCAPE);
    stage.addDateline("THE WRECK OF THE LANTERN  //  0212 LOCAL");
    stage.addSkipButton();

    // The six who make it, running for the lights.
    for (int i = 0; i < SQUAD_SIZE; ++i) {
        // Two rows of three. The fifth marine, i = 4, has right 0 and behind 5, so he starts at 11
        // and heads for 91. Each has 80 to run, and the factor 1.4 fans the outer files from 4.5
        // out to 6.3.
        const float right = float(i % 3 - 1) * 4.5f, behind = float(i / 3) * 5;
        SceneObject& goal = addMark("refuge", nearWreck(96 - behind, right * 1.4f));
        addRunningMarine("marine", nearWreck(16 - behind, right), goal);
    }
    // The three who stay, and what comes for them out of the dark.
    const Vec3 darkness = nearWreck(-118, 0);
    for (int i = 0; i < 3; ++i) {
        const float right = float(i - 1) * 6.5f;
        SceneObject& quarry = addMark("quarry", nearWreck(-24, right, 2));
        addRearguard("rearguard", nearWreck(-24, right), addMark("aim", nearWreck(-60, right * 1.5f, 2)), i != 1);
        // Three ranks for each defender, 14 apart. For the first defender, at -6.5, the last alien
        // stands at -13 + 9 = -4 across and 28 behind the front rank.
        for (int j = 0; j < 3; ++j)
            addChargingAlien(darkness + ACROSS * (right * 2 + float(j - 1) * 9) - HOMEWARD * float(j * 14), quarry,
                             9.5f);
    }

    SceneObject& din = stage.director.object().addChild("din");
    addConsoleSound(din, {}, Playing::WhenAsked, 0.7f);
    auto& battle = din.add<crashEscapeSoundScript>();
    battle.firing = AudioClip::named("rifleVolley");
    battle.alienCry = AudioClip::named("alienAttack1");
    stage.director.object().add<CrashEscapeScript>();

    stage.camera.tremor = 0.6f;
    stage.cutAt(0,
                {{nearWreck(-2, 10, 6), nearWreck(70, -2, 3)}, {nearWreck(14, 9, 5), nearWreck(96, -2, 3)}, 6.5f, 44});
    // The lengths are reckoned from the scripts' constants so that a shot ends as the next begins.
    // That needs BATTLE_SECONDS to be more than 6 and less than CrashEscapeScript::SECONDS.
    stage.cutAt(6, {{nearWreck(-6, 24, 5), nearWreck(-58, -6, 1)},
                    {nearWreck(-10, 19, 4), nearWreck(-58, 0, 1)},
                    BATTLE_SECONDS - 6,
                    48});
    stage.cutAt(BATTLE_SECONDS, {{nearWreck(118, 4, 4), nearWreck(70, 0, 4)},
                                 {nearWreck(112, 3, 4), nearWreck(40, 0, 6)},
                                 CrashEscapeScript::SECONDS - BATTLE_SECONDS,
                                 40});
    // Starting 0.6 seconds early makes the fade end exactly at the scene's last moment.
    stage.fadeOutAt(CrashEscapeScript::SECONDS - 0.6f, 0.6f);
}

} // namespace lw
