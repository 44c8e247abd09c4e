#include "content/scenes/game/drone_hud.h"

#include "content/scenes/game/game_scene.h"
#include "content/screens/theme.h"
#include "engine/device/screen.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/model.h"
#include "engine/graphics/text_mesh.h"
#include "engine/ui/ui.h"
#include "game/control/scene_links.h"
#include "game/interface/display_state.h"
#include "game/interface/menu_buttons_controller_script.h"
#include "game/interface/menu_options_controller_script.h"
#include "game/layers.h"
#include "game/support/drone_script.h"

#include <fmt/format.h>

// Everything here is measured in the interface's units, from the middle of the picture and with y running up.
namespace lw {
namespace {

// In world units: far enough for rounding not to shake it.
constexpr float GLASS_DISTANCE = 10;
constexpr float TEXT_SIZE = 13;
constexpr float GAUGE_HEIGHT = 100, GAUGE_SPACING = 42;
// The middle of the first gauge, from the middle of the left edge.
constexpr Vec3 FIRST_GAUGE{34, 6, 0};
constexpr Color BRIGHT = Color::hex(0xeafffc);
// What the gauges, their heading and the notices beside them take up, from the middle of the left edge. The
// warnings, below the notices, are wider.
const Box2 GAUGE_AREA{{14, -78}, {180, 108}};
const Box2 NOTICE_AREA{{184, -12}, {292, 56}};
const Box2 WARNING_AREA{{184, -60}, {390, -12}};

struct Gauge {
    SceneObject& scale;
    SceneObject& marker;
    TextMesh& prompt;
    TextMesh& value;
};

// Keeps the gauges at the left edge of a screen of any shape, and writes their figures.
class GaugeCluster : public Behaviour {
public:
    Ref<DroneScript> drone;
    Ref<TextMesh> altitude, power, hull, armour;
    // What the display's transparency does not name: they fade with the rest, or faded gauges leave scales behind.
    std::vector<Ref<Renderer>> fadingWithTheRest;

private:
    void lateFrame() override {
        object().setLocalPosition({-Ui::canvasSize().x / 2, 0, 0});
        const int plating = drone->armourLevel == DroneScript::ARMOUR_GRADE_HVY   ? drone->armourHealthHeavy
                            : drone->armourLevel == DroneScript::ARMOUR_GRADE_MED ? drone->armourHealthMedium
                                                                                  : 0;
        altitude->setText(std::to_string(roundToInt(drone->position().y)));
        hull->setText(std::to_string(std::max(drone->health, 0)));
        power->setText(std::to_string(drone->batteryPercentage));
        armour->setText(plating > 0 ? std::to_string(plating) : "--");
        power->setColor(hull->color());
        armour->setColor(hull->color());
        for (const Ref<Renderer>& part : fadingWithTheRest)
            part->setColor(Color{}.withAlpha(DisplayState::hudTransparencyValue));
    }
};

// Shows the gauges only while the console is up and nothing of it lies over them: a panel that opens on the left,
// or a window that ends the wave, hides them whole rather than cutting a piece out of them. The warnings beside them
// are kept in the same way on their own, so that something over them alone leaves the gauges be.
class GaugeCover : public Behaviour {
public:
    Ref<SceneObject> cluster;
    std::vector<Box2> areas;

private:
    void lateFrame() override {
        cluster->setActive(SceneLinks::mainCanvas && SceneLinks::mainCanvas->isActive() &&
                           !Ui::isHiddenAnywhere(samplePoints()));
    }

    // A grid over each area, on the screen.
    [[nodiscard]] std::vector<Vec2> samplePoints() const {
        constexpr int STEPS = 4;
        const float scale = float(Screen::height()) / 720;
        const Vec2 middleOfLeftEdge{0, float(Screen::height()) / 2};
        std::vector<Vec2> points;
        for (const Box2& area : areas)
            for (int across = 0; across <= STEPS; ++across)
                for (int up = 0; up <= STEPS; ++up)
                    points.push_back(middleOfLeftEdge +
                                     (area.min + area.size() * Vec2(across, up) / float(STEPS)) * scale);
        return points;
    }
};

SceneObject& addGlass(Camera& camera, std::string name) {
    return camera.object()
        .addChild(std::move(name), WORLD_FORWARD * GLASS_DISTANCE)
        .setLayer(Layer::INTERFACE)
        .setLocalScale(camera.halfExtentAt(GLASS_DISTANCE).y / 360);
}

SceneObject& addFigure(SceneObject& parent, const char* name, const MeshRecipe& recipe, float alpha = 1) {
    MeshRenderer& figure = addModel(parent, name, cachedMesh(fmt::format("drone hud {}", name), recipe));
    figure.material = Material::overlay(Color{}.withAlpha(alpha));
    return figure.object();
}

TextMesh& addText(SceneObject& parent, std::string name, Vec2 place, std::string text, Color color = {}) {
    auto& label = parent.addChild(std::move(name), Vec3(place, 0))
                      .add<TextMesh>(std::move(text), TEXT_SIZE, color, Font::MonoBold);
    label.material.onTop = true;
    return label;
}

// A gauge's figures are one unit high, as their markers expect.
void drawScale(MeshBuilder& b) {
    constexpr float LINE = 2 / GAUGE_HEIGHT;
    b.grain(0).color(Theme::INK.withAlpha(0.5f)).quad({0, 0, 0}, {26, 1 + 6 * LINE});
    b.color(Theme::TEAL).quad({-8, 0, 0}, {2, 1 + LINE});
    for (int tick = 0; tick <= 10; ++tick) {
        const float reach = tick % 5 == 0 ? 8 : 4;
        b.quad({-7 + reach / 2, float(tick) / 10 - 0.5f, 0}, {reach, LINE});
    }
}

void drawMarker(MeshBuilder& b) {
    constexpr float HALF = 6 / GAUGE_HEIGHT;
    b.grain(0).color(BRIGHT).sheet({{-2, 0, 0}, {11, HALF, 0}, {11, -HALF, 0}});
}

Gauge addGauge(SceneObject& cluster, int column, const char* caption) {
    SceneObject& gauge = cluster.addChild(caption, FIRST_GAUGE + WORLD_RIGHT * GAUGE_SPACING * float(column));
    SceneObject& track = gauge.addChild("track").setLocalScale({1, GAUGE_HEIGHT, 1});
    return {addFigure(track, "scale", drawScale, DisplayState::hudTransparencyValue),
            addFigure(track, "marker", drawMarker).setLocalPosition({0, 0.5f, -1}),
            addText(gauge, "prompt", {0, GAUGE_HEIGHT / 2 + 16}, caption),
            addText(gauge, "value", {0, -GAUGE_HEIGHT / 2 - 17}, "")};
}

// A panel's backing behind the gauges, so that the base's clutter does not show through their ticks.
void drawBacking(MeshBuilder& b) {
    b.grain(0).color(Theme::SOLID_PANEL.withAlpha(0.92f)).quad(Vec3(GAUGE_AREA.centre(), 0), Vec2(GAUGE_AREA.size()));
}

void addGauges(GameScene& scene, SceneObject& cluster) {
    SceneObject& backing = addFigure(cluster, "backing", drawBacking).setLocalPosition({0, 0, 1});
    const Gauge altitude = addGauge(cluster, 0, "ALT"), power = addGauge(cluster, 1, "PWR");
    const Gauge hull = addGauge(cluster, 2, "HULL"), armour = addGauge(cluster, 3, "ARM");
    auto& figures = cluster.add<GaugeCluster>();
    figures.drone = scene.drone;
    figures.altitude = altitude.value;
    figures.power = power.value;
    figures.hull = hull.value;
    figures.armour = armour.value;
    figures.fadingWithTheRest = {backing.get<Renderer>(), power.scale.get<Renderer>(), armour.scale.get<Renderer>()};

    DisplayState::hudAltitudeScale = altitude.scale;
    DisplayState::hudAltitudeMarker = scene.menu.droneHUDAltitudeMarker = altitude.marker;
    DisplayState::hudAltPrompt = altitude.prompt.object();
    DisplayState::hudAltPrompt2 = altitude.value.object();
    DisplayState::hudHealthScale = hull.scale;
    DisplayState::hudHealthMarker = MenuOptionsControllerScript::droneHUDHealthMarker = hull.marker;
    DisplayState::hudHealthPrompt = hull.prompt.object();
    DisplayState::hudHealthPromp2 = hull.value.object();
    DisplayState::hudPowerMarker = scene.drone.hudPowerIndicator = power.marker;
    DisplayState::hudPowerPrompt = power.prompt.object();
    DisplayState::hudArmourMarker = scene.drone.hudArmourIndicator = armour.marker;
    DisplayState::hudArmourPrompt = armour.prompt.object();
}

void addHeading(GameScene& scene, SceneObject& cluster) {
    constexpr float HEIGHT = 96;
    DisplayState::hudHeadingPrompt = addText(cluster, "headingPrompt", {FIRST_GAUGE.x, HEIGHT}, "HDG").object();
    scene.drone.heading1 = addText(cluster, "heading", {FIRST_GAUGE.x + GAUGE_SPACING, HEIGHT}, "");
    DisplayState::hudHeadingValue = scene.drone.heading1->object();
}

SceneObject& addNotice(SceneObject& parent, float height, const char* text, Color color) {
    TextMesh& notice = addText(parent, text, {NOTICE_AREA.min.x + 6, height}, text, color);
    notice.align = Align::Start;
    notice.backing = Theme::PANEL;
    return notice.object().hide();
}

// Beside the gauges, one a line, so that the middle of the picture stays clear in a fight.
void addNotices(DroneScript& drone, SceneObject& hud, SceneObject& cluster) {
    drone.hudRechargingMessage = addNotice(cluster, 46, "RECHARGING", Theme::TEAL);
    drone.hudRepairingMessage = addNotice(cluster, 22, "REPAIRING", Theme::TEAL);
    drone.damageWarningIndicator = addNotice(cluster, -2, "HULL HIT", Theme::AMBER);
    SceneObject& warnings = cluster.addChild("warnings");
    auto& cover = hud.add<GaugeCover>();
    cover.cluster = warnings;
    cover.areas = {WARNING_AREA};
    drone.hudBatteryCriticalMessage = addNotice(warnings, -26, "BATTERY CRITICAL - DOCK", Theme::RED);
    drone.hudArmourCriticalMessage = addNotice(warnings, -50, "ARMOUR CRITICAL - DOCK", Theme::RED);
}

void drawSight(MeshBuilder& b) {
    b.grain(0).color(Theme::RED).quad(ORIGIN, {4, 4});
    for (const float turn : {0.0f, 90.0f, 180.0f, 270.0f})
        b.at(ORIGIN, {0, 0, turn}, [&] {
            b.quad({0, 17, 0}, {2, 14}).quad({28, 35, 0}, {16, 2}).quad({35, 27, 0}, {2, 14});
        });
}

void addSight(GameScene& scene, SceneObject& hud) {
    SceneObject& sight = addFigure(hud, "missileCrossHair", drawSight, 0.9f).hide();
    scene.drone.heading2 = addText(sight, "bearing", {0, -50}, "");
    DisplayState::hudHeadingValue2 = scene.drone.heading2->object();
    scene.menuButtons.missileCrossHairCube = sight;
}

} // namespace

void addDroneHud(GameScene& scene) {
    SceneObject& hud = addGlass(*scene.drone.droneCamera, "HUD");
    SceneObject& cluster = hud.addChild("gauges");
    auto& cover = hud.add<GaugeCover>();
    cover.cluster = cluster;
    cover.areas = {GAUGE_AREA, NOTICE_AREA};
    scene.drone.HUD = hud;
    addGauges(scene, cluster);
    addHeading(scene, cluster);
    addNotices(scene.drone, hud, cluster);
    addSight(scene, hud);
}

} // namespace lw
