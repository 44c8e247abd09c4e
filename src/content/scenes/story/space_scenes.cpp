/*
 * Builds the three scenes in orbit: launch, title and briefing. Each starts from addOrbit, which
 * sets the light, the camera and its clipping range, and then places planet, moon and ships as
 * offsets from the one fixed eye. Motion is left to small components on those objects, and the
 * screens are laid over them on a canvas. The title and the briefing move on by themselves after a
 * set time, through moveOnAfter.
 */
#include "content/scenes/story/stage.h"

#include "content/models/colony.h"
#include "content/models/palette.h"
#include "content/models/space.h"
#include "content/scenes/front_end.h"
#include "content/screens/while_shown.h"
#include "content/templates/effects.h"
#include "content/texts/story_texts.h"
#include "engine/audio/audio_source.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/light.h"
#include "engine/graphics/model.h"
#include "game/frontend/performance.h"
#include "game/frontend/planet_movers.h"
#include "game/frontend/scene_selector_script.h"
#include "game/frontend/screen_resolution.h"
#include "game/interface/presentation.h"
#include "game/interface/typewriter.h"
#include "game/support/spinners.h"

namespace lw {
namespace {

// The camera of every scene in orbit is here, and looks along z.
constexpr Vec3 EYE{0, 1200, 0};

// Keeps a halo on the outline that its parent, a sphere, has for the camera, with its bright side to the sun.
class Airglow : public Behaviour {
public:
    // Its forward is the way the light travels, so the reverse of that points to the sun.
    Ref<SceneObject> sun;

private:
    void lateFrame() override {
        constexpr float ABOVE_THE_PEAKS = 1.02f;
        // The parent has to be the planet itself, scaled evenly, because its scale is read below
        // as its radius.
        const SceneObject& planet = *object().parent();
        const Vec3 toEye = Camera::main()->position() - planet.position();
        // For an eye outside a sphere, radius over distance is the sine of the angle between the
        // sphere's centre and its outline. The eye must stay outside the enlarged sphere, or the
        // square root further down has no real value.
        const float sine = ABOVE_THE_PEAKS * planet.worldScale().x / length(toEye);
        // The outline is a circle nearer to the eye than the centre is, by the distance times the
        // sine squared. In the launch scene, with radius 560 at 2400, the sine is 0.238 and the
        // halo moves about 136 forward.
        object().setPosition(planet.position() + toEye * sine * sine).lookAlong(-toEye, -sun->forward());
        // The outline's radius is the sphere's times the cosine. The planet's own radius comes in
        // through the parent's scale, so it is left out here; the launch scene gives about 0.99.
        object().setLocalScale(ABOVE_THE_PEAKS * std::sqrt(1 - sine * sine));
    }
};

Stage addOrbit(Vec3 sunAngles, float fieldOfView) {
    const Stage stage = addStage(Atmosphere::Space);
    stage.atmosphere.skyLight = stage.atmosphere.groundLight = Color::hex(0x232a48);
    // The sky must have a child of this name. addPlanet looks up the same one for the halo.
    SceneObject& sun = stage.atmosphere.object().find("sun")->setEulerAngles(sunAngles);
    sun.get<Light>()->intensity = 1.15f;
    Camera& camera = *stage.camera.object().setPosition(EYE).get<Camera>();
    camera.fieldOfView = fieldOfView;
    // Whatever is placed in orbit has to keep between these two distances to be drawn. The nearest
    // start is that of the briefing's drop ship, 95 ahead of the eye.
    camera.nearClip = 10;
    camera.farClip = 9000;
    claimThemeTune(stage.selector.object());
    stage.addSkipButton();
    return stage;
}

MeshRenderer& addBody(SceneObject& parent, std::string name, MeshPtr mesh) {
    MeshRenderer& body = addModel(parent, std::move(name), std::move(mesh));
    body.castsShadow = false;
    return body;
}

SceneObject& addPlanet(const Stage& stage, Vec3 position, float radius, Vec3 tilt) {
    SceneObject& planet = SceneObject::create("Planet", position).setLocalScale(radius).setEulerAngles(tilt);
    planet.add<rotatePlanet>().rotationSpeed = 1.2f;
    addBody(planet, "ground", Models::planet());
    MeshRenderer& storms = addBody(planet, "storms", Models::planetStorms());
    storms.material.blending = Blending::Transparent;
    // The storms are a child of the planet and turn on their own besides, so they drift over the
    // ground.
    storms.object().add<rotatePlanet>().rotationSpeed = 0.5f;
    MeshRenderer& air = addBody(planet, "air", Models::airglow());
    air.material = Material::additive();
    air.object().add<Airglow>().sun = stage.atmosphere.object().find("sun");
    return planet;
}

void addMoon(Vec3 position, float radius) {
    SceneObject& moon = SceneObject::create("Moon", position).setLocalScale(radius);
    addBody(moon, "ground", Models::moon());
    moon.add<rotatePlanet>();
}

SceneObject& addShip(std::string name, MeshPtr mesh, Vec3 from, Vec3 to, float speed) {
    SceneObject& ship = SceneObject::create(std::move(name), from).lookAt(to);
    addBody(ship, "model", std::move(mesh));
    // The target is the point that the ship was turned to above, so it flies nose first.
    auto& course = ship.add<moveTowardsPlanet>();
    course.targetPosition = to;
    course.speed = speed;
    return ship;
}

SceneObject& addBaseShip(std::string name, Vec3 from, Vec3 to, float speed) {
    SceneObject& ship = addShip(std::move(name), Models::baseShip(), from, to, speed);
    // The base ship's model has to contain a part called wheel, and it can be found only after
    // addShip has built the model.
    auto& wheel = ship.findDescendant(ObjectName("wheel"))->add<rotateObject>();
    wheel.rotationSpeed = wheel.maxSpeed = 9;
    for (const float x : {-8.0f, 0.0f, 8.0f})
        addLamp(ship, "drive", {x, 0, Models::BASE_SHIP_STERN - 3}, Color::hex(0x7fb8ff), 6, 26).halo = 10;
    return ship;
}

void moveOnAfter(const Stage& stage, int seconds, int nextScene) {
    auto& hop = stage.selector.object().add<GoToSceneDelayed>();
    hop.sceneSelector = stage.selector;
    hop.sceneNumber = nextScene;
    hop.timeDelaySeconds = seconds;
    // The fade is given the same second as the hop, so a change of the delay moves both.
    stage.fadeOutAt(float(seconds));
}

// Returns its canvas.
SceneObject& addTitleCard() {
    SceneObject& canvas = Kit::canvas("Canvas");
    SceneObject& card = Kit::group(canvas, "Card", Place::top(0, 110, 900, 220));
    // The fade and the sound below both hang on the card being shown, so they start together.
    fadeInWhenShown(card, 1.2f);
    addConsoleSound(card, "titleHit", Playing::OnEnable);
    Kit::label(card, "Title", Place::top(0, 0, 0, 140), "LONG WATCH", Theme::DISPLAY.sized(124));
    Kit::box(card, "Rule", Place::top(0, 146, 120, 3), Theme::AMBER);
    Kit::label(card, "Motto", Place::top(0, 164, 0, 34), "SIX MARINES.  THIRTY WAVES.  ONE DOOR.",
               Theme::READOUT.sized(20).centred().coloured(Theme::TEAL));
    return canvas;
}

void addOrders(const Stage& stage, SceneObject& canvas) {
    const Kit::Window orders = Kit::window(canvas, "Orders", Place::left(40, 28, 500, 540), "Mission briefing");
    Text& text = Kit::label(orders.body, "Text", Place::fill(8, 8, 0, 60), "",
                            Theme::READOUT.sized(18.5f).aligned(Align::Start, Align::Start));
    addConsoleSound(text.object(), "keyStroke", Playing::WhenAsked, 0.6f);
    auto& typewriter = text.object().add<vidiPrintText2>();
    typewriter.textSegments.assign(std::begin(Story::BRIEFING), std::end(Story::BRIEFING));
    typewriter.speed = 0.03f;
    typewriter.pauseBetweenSegments = 0.3f;
    typewriter.sceneSelector = stage.selector;
    // The button covers the whole page, so a tap anywhere on the text brings up the rest at once.
    Kit::button(
        orders.body, "Page", Place::fill(), "", [&typewriter] { typewriter.displayAllTextImmediately(); },
        Kit::Style::Bare)
        .accessibleName = "Read on";

    // The hint and the launch button share this place, so only one of them may be seen at a time.
    const Place foot = Place::bottom(0, 0, 0, 48);
    auto& hint = orders.root.add<MakeVisibleAfterSeconds>();
    hint.objectToActivate =
        Kit::label(orders.body, "Hint", foot, "TAP TO READ IT ALL", Theme::CAPTION.centred()).object().hide();
    hint.timeDelaySeconds = 3;
    SceneObject& launch =
        Kit::button(
            orders.body, "Launch", foot, "Launch", [stage] { stage.selector.goToCrashCutScene1(); }, Kit::Style::Main)
            .object()
            .hide();
    // The button starts hidden and is handed to the typewriter as the object to enable.
    typewriter.callBackObjectToEnable = launch;
    // Once all is shown there is nothing left to tap for, however late the hint's time comes.
    Kit::whileShown(orders.root, [&hint = *hint.objectToActivate, &launch] {
        if (launch.isActiveSelf())
            hint.hide();
    });
}

void addSilenceReadOut(const Stage& stage, SceneObject& canvas) {
    SceneObject& panel = Kit::panel(canvas, "Silence", Place::bottomRight(40, 62, 350, 150));
    Kit::label(panel, "Caption", Place::topLeft(18, 14, 310, 18), "HOURS SINCE LAST CONTACT", Theme::CAPTION);
    Text& hours = Kit::label(panel, "Hours", Place::topLeft(18, 34, 310, 50), "", Theme::CREDITS.sized(40));
    auto& counter = panel.add<DisplayIncrementingValueScript>();
    counter.valueField = hours;
    counter.incrementBy = 3;
    // Counted from zero in threes, 263 takes 88 steps, which at 0.04 seconds each is about three
    // and a half seconds.
    counter.upperVal = 263;
    counter.startDisplay();
    stage.director.every(1, 0.04f, "count", [&counter] { counter.updateValue(); });
    panel.add<FadeInText>().theText =
        Kit::label(panel, "LastWords", Place::fill(18, 88, 18, 10), Story::LAST_TRANSMISSION, Theme::BODY);
}

} // namespace

void buildLaunch() {
    constexpr float WIDE = 62, NARROW = 34, SECONDS = 5;
    // Before the stage, which applies the resolution that is chosen here.
    SceneObject& device = SceneObject::create("DeviceSetUp");
    device.add<StoreNativeScreenResolutionScript>();
    device.add<SetSysSettingsBasedOnSysMemScript>();
    addDesktopQualityMenu();

    const Stage stage = addOrbit({18, 68, 0}, WIDE);
    addPlanet(stage, EYE + Vec3(0, 0, 2400), 560, {-12, 0, 20});
    addMoon(EYE + Vec3(760, 250, 2100), 56);
    stage.addDateline("TEPHRA  //  OUTER ORE CONCESSION");
    auto& zoom = stage.selector.object().add<shiftFieldOfView>();
    zoom.endFOV = NARROW;
    // 28 degrees over 5 seconds is 5.6 a second, which brings the view to its narrowest just as
    // the fade begins.
    zoom.smooth = (WIDE - NARROW) / SECONDS;
    stage.fadeOutAt(SECONDS);
}

void buildTitle() {
    const Stage stage = addOrbit({34, 88, 0}, 42);
    SceneObject& planet = addPlanet(stage, EYE + Vec3(0, -130, 1000), 620, {-40, 30, 70});
    auto& descent = planet.add<movePlanetScript>();
    // The centre comes to rest 710 below the eye, so with a radius of 620 the planet's top is 90
    // below eye level. From its start at 1070 there are 580 to go, which makes smooth 20 + 0.8 *
    // 580 = 484 at first and 20 at the end. The constant 20 keeps the planet from slowing to
    // nothing before it arrives.
    descent.endY = 490;
    // It slows as it settles under the title.
    stage.director.during(0, 6, [&](float) { descent.smooth = 20 + 0.8f * (planet.position().y - descent.endY); });
    addMoon(EYE + Vec3(-1150, -140, 2600), 70);
    // The script that moves the planet is given the title's canvas and, below, the passing ship.
    descent.canvas = addTitleCard();
    descent.spaceShip = addBaseShip("spaceShip6", EYE + Vec3(245, -48, 215), EYE + Vec3(-500, -60, 520), 40);
    moveOnAfter(stage, 12, SCENE_MISSION_BRIEFING);
}

void buildBriefing() {
    const Stage stage = addOrbit({30, 72, 0}, 40);
    addPlanet(stage, EYE + Vec3(560, -560, 1500), 640, {-10, 140, 25});
    addBaseShip("BaseShip", EYE + Vec3(62, 52, 330), EYE + Vec3(400, 100, 500), 0.8f);
    addShip("DropShip", Models::dropShip(), EYE + Vec3(10, 0, 95), EYE + Vec3(120, -40, 330), 2.4f)
        .setLocalScale(0.42f);
    SceneObject& canvas = Kit::canvas("Canvas");
    addOrders(stage, canvas);
    addSilenceReadOut(stage, canvas);
    // The scene goes on after 28 seconds even if the launch button is not pressed.
    moveOnAfter(stage, 28, SCENE_CRASH_CUT_SCENE_1);
}

} // namespace lw
