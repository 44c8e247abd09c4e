/*
 * Stages the short wait before a game: a progress bar, a crew list typed out in columns and a star
 * chart with a ship on its course. The canvas carries the screen's script, and the two panels give
 * it the typewriters, the ship and the status text that they create. The way on is a separate
 * hidden object, which a timed component on the canvas is set to enable.
 */
#include "content/scenes/menus/menus.h"
#include "content/screens/kit.h"
#include "content/screens/portraits.h"
#include "content/templates/effects.h"
#include "engine/graphics/camera.h"
#include "engine/ui/painter.h"
#include "game/control/level_start_state_script.h"
#include "game/control/wave_table.h"
#include "game/frontend/intitialising_screen.h"
#include "game/frontend/performance.h"
#include "game/frontend/scene_selector_script.h"
#include "game/frontend/timer_components.h"
#include "game/interface/typewriter.h"

#include <fmt/format.h>

namespace lw {
namespace {

using Initialising = intitialisingScreen;

// Shared by the progress bar and the delay before the loader is enabled, so that the bar is full
// when the wait ends. The bar follows the clock and does not measure any loading.
constexpr float SECONDS_SHOWN = 3;
// Interface units to one of the ship's.
constexpr float CHART_SCALE = 4.2f;

// Shows each marine's photograph, or the player's own once the roster has been read.
class CrewPhotos : public Behaviour {
    void start() override {
        // Marines are numbered from 1 and the array from 0. An empty entry falls back to the
        // portrait with the same number.
        for (int number = 1; number <= std::ssize(LevelStartStateScript::customProfilePhotoMarine); ++number) {
            const PicturePtr& custom = LevelStartStateScript::customProfilePhotoMarine[number - 1];
            Kit::picture(object(), fmt::format("marine{}", number), Place::cell(),
                         custom ? custom : Portraits::marine(number));
        }
    }
};

Typewriter& addColumn(SceneObject& table, const char* name, Place place, Color color, float pauseBetweenLines) {
    const TextStyle style = Theme::READOUT.sized(17).coloured(color).aligned(Align::Start, Align::Start);
    auto& typewriter = Kit::label(table, name, place, "", style).object().add<vidiPrintText>();
    typewriter.pauseBetweenSegments = pauseBetweenLines;
    return typewriter;
}

void addCrewList(SceneObject& row, Initialising& screen) {
    const Kit::Window window = Kit::window(row, "Crew", Place::cell(448), "Squad uplink");
    Kit::row(window.body, "Photos", Place::top(0, 4, 0, 64), 6).add<CrewPhotos>();
    SceneObject& table = Kit::group(window.body, "Table", Place::fill(0, 92, 0, 0));
    // The three columns take about as long over a line.
    screen.vidiPrintForCrewMemberNames = addColumn(table, "Names", Place::left(0, 0, 126, 0), Theme::TEXT, 0.2f);
    screen.vidiPrintForCrewMemberSerialNumbers =
        addColumn(table, "Serials", Place::left(136, 0, 196, 0), Theme::DIM, 0.02f);
    screen.vidiPrintForPairedMessages = addColumn(table, "Paired", Place::right(0, 0, 72, 0), Theme::PHOSPHOR, 0.25f);
    // Only the names column gets the sound, though three columns type side by side.
    addConsoleSound(screen.vidiPrintForCrewMemberNames->object(), "keyStroke");
}

void paintStars(Painter& painter, Vec2 size) {
    painter.rectangle({{0, 0}, size}, Color::hex(0x04070f));
    for (int star = 1; star <= 90; ++star) {
        // Gives a scattered number from 0 up to, but not including, 1: the fraction left of a
        // scaled sine. The same star and seed give the same result, so the sky does not change
        // from one painting to the next.
        const auto scatter = [star](float seed) {
            return std::fmod(std::abs(std::sin(float(star) * seed)) * 997, 1.0f);
        };
        // Centres keep 4 units from the edges and no radius reaches 1.5, so no star is cut off.
        painter.disc(Vec2(4) + (size - 8.0f) * Vec2(scatter(12.9f), scatter(78.2f)), 0.5f + scatter(3.7f),
                     Theme::TEXT.withAlpha(0.2f + 0.6f * scatter(5.1f)));
    }
}

void paintCourse(Painter& painter, Vec2 size, const SceneObject& ship) {
    // Turns a number of waves into a point of the drawing. The ship's position counts from the
    // middle with y upwards, while the painter counts from the top left with y downwards, hence
    // the minus sign.
    const auto pointAfter = [size](int waves) {
        return size / 2.0f + CHART_SCALE * Vec2(Initialising::shipX(waves), -Initialising::SHIP_Y);
    };
    // The dots leave out both ends of the course, where the station and the planet stand. Waves 5,
    // 10 and so on get a larger dot.
    for (int waves = 1; waves < WaveTable::LAST_WAVE; ++waves) {
        // The ship's position is read at each painting, so the dots change colour as it moves; a
        // dot exactly at the ship counts as behind it.
        const bool isBehind = Initialising::shipX(waves) <= ship.localPosition().x;
        painter.disc(pointAfter(waves), waves % 5 == 0 ? 3 : 1.6f, isBehind ? Theme::AMBER : Theme::DIM);
    }
    const Vec2 station = pointAfter(0);
    painter.ring(station, 13, 2, Theme::TEAL);
    painter.line(station - Vec2(0, 22), station + Vec2(0, 22), 2, Theme::TEAL);

    // The centre lies 16 beyond the last point of the course and the planet's radius is 22, so the
    // course ends 6 units inside its edge.
    const Vec2 planet = pointAfter(WaveTable::LAST_WAVE) + Vec2(16, 0);
    // Painted from the largest to the smallest: a faint glow, the dark side, then the lit side.
    // The lit disc is shifted up and left by 3 each way, about 4.2, and with its radius of 17.5
    // just stays within 22.
    painter.disc(planet, 27, Color::hex(0xe8772a, 0.16f));
    painter.disc(planet, 22, Color::hex(0x5c2f22));
    painter.disc(planet - Vec2(3, 3), 17.5f, Color::hex(0xb8633a));
}

void paintShip(Painter& painter, Vec2 size) {
    const std::array<Vec2, 3> hull{{{0, 0}, {size.x, size.y / 2}, {0, size.y}}};
    painter.convexPolygon(hull, Theme::AMBER);
}

void addStarChart(SceneObject& row, Initialising& screen) {
    const Kit::Window window = Kit::window(row, "StarChart", Place::cell(448), "Rescue party");
    screen.starChart = window.root;
    SceneObject& sky = Kit::drawing(window.body, "Sky", Place::fill(0, 4, 0, 56), paintStars).object();
    Kit::label(sky, "From", Place::bottomLeft(8, 6, 180, 16), "ENDURANCE STATION", Theme::CAPTION);
    Kit::label(sky, "To", Place::bottomRight(12, 6, 100, 16), "TEPHRA", Theme::CAPTION.rightAligned());

    // Moves the group up by 32 without changing its height, clear of the two captions at the
    // bottom.
    SceneObject& course = Kit::group(sky, "Course", Place::fill(0, -32, 0, 32));
    // Only the chart is scaled, so the ship keeps its own units: 5 wide becomes 21 on the screen.
    // The dots are painted on the unscaled course around it and multiply by CHART_SCALE
    // themselves; both count from the same middle.
    SceneObject& chart = Kit::group(course, "Chart", Place::centre(0, 0, 100, 40)).setLocalScale(CHART_SCALE);
    SceneObject& ship = Kit::drawing(chart, "Ship", Place::centre(0, 0, 5, 3.6f), paintShip).object();
    screen.rescueTeamShipIcon = ship.setLocalPosition({Initialising::shipX(0), Initialising::SHIP_Y, 0});
    // The drawing keeps a reference to the ship, so the ship has to be made first and must last as
    // long as the course.
    course.add<Drawing>([&ship](Painter& painter, Vec2 size) { paintCourse(painter, size, ship); });
    screen.rescueTeamStatus =
        Kit::label(window.body, "Status", Place::bottom(0, 0, 0, 46), "Exercise only.\nNo rescue has been called.",
                   Theme::READOUT.sized(14).coloured(Theme::AMBER));
}

void addProgressBar(SceneObject& canvas) {
    Kit::label(canvas, "Title", Place::centre(0, -236, 600, 56), "INITIALISING", Theme::DISPLAY.sized(40));
    // The starting time is copied when the bar is built. After 1.5 of the 3 seconds the bar is 140
    // of 280 wide, and the minimum keeps it from growing past its end.
    Kit::drawing(
        canvas, "Progress", Place::centre(0, -194, 280, 4), [begun = Time::now()](Painter& painter, Vec2 size) {
            painter.rectangle({{0, 0}, size}, Theme::EDGE);
            painter.rectangle({{0, 0}, {size.x * std::min((Time::now() - begun) / SECONDS_SHOWN, 1.0f), size.y}},
                              Theme::AMBER);
        });
}

void addWayOn(Initialising& screen) {
    // The delay sits on the screen's object and not on the loader, because the loader starts
    // hidden and is itself what the delay has to enable.
    SceneObject& loader = SceneObject::create("Loader").hide();
    loader.add<goToTheScene>().scriptInitialisingScreen = screen;
    auto& delay = screen.object().add<enableAfterTimePeriod>();
    delay.timeToWait = SECONDS_SHOWN;
    delay.objectToEnable = loader;
}

} // namespace

void buildInitialisingScreen() {
    SceneObject::create("MainCamera").add<Camera>().clear = Camera::Clear::Background;
    SceneObject& canvas = Kit::canvas("Canvas");
    canvas.add<TargetFrameRateScript>().targetFrRate = 60;
    auto& screen = canvas.add<Initialising>();
    screen.sceneSelector = SceneObject::create("SceneSelector").add<SceneSelectorScript>();

    Kit::box(canvas, "Backdrop", Place::fill(), Theme::BACKDROP);
    addProgressBar(canvas);
    SceneObject& row = Kit::row(canvas, "Panels", Place::centre(0, 24, 0, 330), 16, Align::Centre);
    addCrewList(row, screen);
    addStarChart(row, screen);
    addWayOn(screen);
}

} // namespace lw
