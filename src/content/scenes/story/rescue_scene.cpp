/*
 * Stages the relief ship's landing, from its approach to the closing congratulations. planLanding
 * fixes the place and directions once, and the ship, its marines, the waiting survivors and the
 * camera are all laid out from that plan. DropShipRescue holds the state of the landing and the
 * references to what appears along the way: dust, marines and the final window. Two handlers on
 * the director watch that component and answer its changes with camera cuts and dust, so the
 * pictures follow the landing's state and not a fixed timetable.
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
#include "engine/graphics/light.h"
#include "engine/graphics/model.h"
#include "engine/scene/scene.h"
#include "game/frontend/drop_ship_rescue.h"
#include "game/frontend/scene_selector_script.h"
#include "game/marines/dummy_marines.h"
#include "game/marines/squad_size.h"

namespace lw {
namespace {

constexpr Color DUST = Color::hex(0xb09a80, 0.55f);
// Besides the ship's halt above the ground, this sets where the cameras aim and when the second
// cloud of dust rises.
constexpr float HOVER_HEIGHT = 49;
// Where the relief lands, clear of the compound and in full view of it.
constexpr Vec3 LANDING_SITE{662, 0, 946};

// The heading and the side are level unit vectors at right angles to each other, so offsets along
// them are plain distances over the ground.
struct Landing {
    Vec3 ground;
    // Along the ship's course, and to its right.
    Vec3 heading;
    Vec3 side;
    // Where the squad waits.
    Vec3 squad;
};

Landing planLanding() {
    const Vec3 ground = onGround(LANDING_SITE);
    const Vec3 towardsBase = normalized(withY(Map::COMPOUND - LANDING_SITE, 0));
    // One part forward and 1.4 parts to the right turn the course about 54 degrees from the line
    // to the compound, so the ship does not fly straight at the squad, which waits on that line.
    const Vec3 heading = normalized(towardsBase + cross(WORLD_UP, towardsBase) * 1.4f);
    return {ground, heading, cross(WORLD_UP, heading), onGround(ground + towardsBase * 46.0f)};
}

// The cloud is returned hidden, and its maker keeps the reference by which it is shown later.
SceneObject& addDust(SceneObject& parent, const char* name, Vec3 at, float size) {
    return addSmoke(parent, name, at, size, DUST).hide();
}

DropShipRescue& addReliefShip(const Stage& stage, const Landing& landing) {
    // From 140 up the ship has 91 to lose over 260 of ground before it is at its hovering height
    // of 49.
    const Vec3 start = landing.ground - landing.heading * 260.0f + WORLD_UP * 140.0f;
    SceneObject& ship = SceneObject::create("RescueDropShip", start).lookAlong(landing.heading);
    SceneObject& model = addModel(ship, "model", Models::dropShip()).object();
    addLamp(model, "floodLamp", {0, 2, 18}, Paint::COLD_LAMP, 6, 70);
    addLamp(model, "rampLamp", {0, 4, -16}, Paint::LAMP, 5, 30);
    addLamp(model, "beacon", {0, 13.5f, -2}, Paint::WARNING, 2, 8).halo = 2;
    addSound(ship, "jetLoop", Playing::Looping);

    auto& rescue = ship.add<DropShipRescue>();
    rescue.sceneSelector = stage.selector;
    rescue.flyToPosition2 = landing.ground;
    rescue.flyToPosition1 = landing.ground + WORLD_UP * HOVER_HEIGHT;
    // The clouds belong to an object at the landing point and not to the ship, so they stay on the
    // ground while it comes down.
    SceneObject& dust = SceneObject::create("Dust", landing.ground);
    rescue.dustFromGroundProximity1 = addDust(dust, "dustFromGroundProximity1", {}, 18);
    rescue.dustFromGroundProximity2 = addDust(dust, "dustFromGroundProximity2", {0, 2, 0}, 14);
    rescue.dustFromGroundLanded = addDust(dust, "dustFromGroundLanded", {}, 10);
    // This goes through the reference set on the line before, so the order matters. The thud
    // sounds when the cloud is shown.
    addSound(*rescue.dustFromGroundLanded, "heavyLanding", Playing::OnEnable);
    return rescue;
}

// Out of the ramp, and into a ring round the ship.
void addReliefSquad(DropShipRescue& rescue, const Landing& landing) {
    const Vec3 ramp = landing.ground - landing.heading * 17.0f;
    for (std::size_t i = 0; i < rescue.rescueMarine.size(); ++i) {
        const float bearing = 360.0f * float(i) / float(rescue.rescueMarine.size());
        // Bearings count from the world's z axis, not from the ship's heading. The first post lies
        // 34 along z, and the others follow at equal angles, however many marines the component
        // has room for.
        const Vec3 post = landing.ground + euler(0, bearing, 0) * Vec3(0, 0, 34);
        // The remainder becomes a float before 1 is taken away, because i is unsigned and would
        // wrap round at zero. The marines start at -2, 0 and 2 along the side in turn.
        const Vec3 door = ramp + landing.side * (float(i % 3) - 1) * 2.0f;
        rescue.rescueMarine[i] = addRunningMarine("rescueMarine", door, addMark("post", post)).object().hide();
    }
}

// The squad and the miners who held out, watching it come down.
void addSurvivors(const Landing& landing) {
    const Vec3 across = normalized(cross(WORLD_UP, landing.ground - landing.squad));
    // 2.5 is the middle of the indices 0 to 5, so six marines stand evenly from -8.5 to 8.5.
    // Another squad size would need another middle.
    for (int i = 0; i < SQUAD_SIZE; ++i)
        addSpeakingMarine("marine", landing.squad + across * (float(i) - 2.5f) * 3.4f, landing.ground);
    // The miners begin at 11 to the right, past the last marine at 8.5, and stand about 3.7
    // further from the ship, which is 0.08 of the 46 between it and the squad.
    for (int i = 0; i < 4; ++i)
        addSpeakingMiner("miner",
                         landing.squad + across * (float(i) * 3 + 11) + (landing.squad - landing.ground) * 0.08f,
                         landing.ground);
}

void addCongratulations(const Stage& stage, DropShipRescue& rescue) {
    SceneObject& canvas = Kit::canvas("Canvas");
    const Kit::Window window =
        Kit::window(canvas, "congratulationsCanvas", Place::right(56, 0, 470, 330), "Campaign complete");
    Kit::label(window.body, "Heading", Place::top(0, 6, 0, 40), "THIRTY WAVES HELD",
               Theme::TITLE.sized(30).coloured(Theme::AMBER));
    Kit::label(window.body, "Text", Place::fill(4, 56, 4, 70),
               "The relief has the watch. Tephra Deep is still standing, and so are the people in it. Well done, "
               "Lieutenant.",
               Theme::BODY);
    Kit::button(
        window.body, "MainMenu", Place::bottom(0, 4, 220, Theme::CONTROL_HEIGHT), "Main menu",
        [&selector = stage.selector] { selector.goToGameMode(); }, Kit::Style::Main);
    // The fade waits for the window to be shown, so hiding it on the next line does not use it up.
    fadeInWhenShown(window.root, 0.8f);
    rescue.congratulationsCanvas = window.root.hide();
}

// Each stage of the landing has its shot.
void followTheLanding(const Stage& stage, DropShipRescue& rescue, const Landing& landing) {
    // Pointing from the ship to the squad, back puts a camera behind the survivors, looking over
    // them at the landing.
    const Vec3 hover = landing.ground + WORLD_UP * HOVER_HEIGHT, back = normalized(landing.squad - landing.ground);
    const Vec3 inbound = landing.ground - landing.heading * 200.0f + WORLD_UP * 110.0f;
    const Shot approach{{landing.squad + back * 16.0f + WORLD_UP * 5.0f, inbound},
                        {landing.squad + back * 12.0f + WORLD_UP * 4.5f, hover},
                        16,
                        46};
    const Shot descent{
        {landing.ground + landing.side * 135.0f - landing.heading * 30.0f + WORLD_UP * 8.0f, hover - WORLD_UP * 12.0f},
        {landing.ground + landing.side * 120.0f - landing.heading * 22.0f + WORLD_UP * 6.0f,
         landing.ground + WORLD_UP * 9.0f},
        13,
        44};
    const Shot disembarking{{landing.ground - landing.heading * 52.0f + landing.side * 14.0f + WORLD_UP * 5.0f,
                             landing.ground - landing.heading * 14.0f + WORLD_UP * 3.0f},
                            {landing.ground - landing.heading * 46.0f + landing.side * 10.0f + WORLD_UP * 4.0f,
                             landing.ground - landing.heading * 14.0f + WORLD_UP * 3.0f},
                            10,
                            44};
    const Shot farewell{{landing.squad + back * 24.0f + WORLD_UP * 12.0f, landing.ground + WORLD_UP * 4.0f},
                        {landing.squad + back * 52.0f + WORLD_UP * 40.0f, landing.ground},
                        14,
                        44};
    // The first shot is cut to directly, because the handler below acts on changes of state and
    // counts Approaching as already shown.
    stage.camera.cutTo(approach);
    stage.director.during(0, 120,
                          [&camera = stage.camera, &rescue, descent, disembarking, farewell,
                           shown = DropShipRescue::Approaching](float) mutable {
                              // The exchange stores the present state and returns the one before
                              // it, so each change is acted on once and calls without a change end
                              // here.
                              if (rescue.state == std::exchange(shown, rescue.state))
                                  return;
                              // A state that is not named below leaves the running shot alone.
                              if (rescue.state == DropShipRescue::Descending) {
                                  camera.cutTo(descent);
                                  rescue.dustFromGroundProximity1->show();
                              } else if (rescue.state == DropShipRescue::Disembarking) {
                                  camera.cutTo(disembarking);
                              } else if (rescue.state == DropShipRescue::Congratulating) {
                                  camera.cutTo(farewell);
                              }
                          });
    stage.director.during(0, 120, [&rescue, landing](float) {
        // 0.6 of 49 is 29.4, so the second cloud joins when the ship is lower than that above the
        // landing point. The first one rises as soon as the descent begins.
        if (rescue.dustFromGroundProximity2 && rescue.position().y < landing.ground.y + HOVER_HEIGHT * 0.6f)
            rescue.dustFromGroundProximity2->show();
    });
}

} // namespace

void buildRescue() {
    const Stage stage = addStage(Atmosphere::Dawn);
    addColony();
    addCrashedDropShip();
    addConsoleSound(stage.director.object().addChild("wind"), "windLoop", Playing::Looping, 0.5f);
    stage.addLetterbox(Story::RESCUE);
    stage.addDateline("TEPHRA DEEP  //  THE MORNING AFTER THE THIRTIETH WAVE");
    stage.addSkipButton();

    const Landing landing = planLanding();
    // The ship has to come first, since the steps after it fill in or watch the component that it
    // returns.
    DropShipRescue& rescue = addReliefShip(stage, landing);
    addReliefSquad(rescue, landing);
    addSurvivors(landing);
    addCongratulations(stage, rescue);
    followTheLanding(stage, rescue, landing);
}

} // namespace lw
