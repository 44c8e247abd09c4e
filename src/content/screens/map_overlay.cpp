/*
 * Draws a chart over the map camera's picture. `paintChart` takes the camera's position and zoom
 * at each paint and puts them in a Chart, whose `plot` turns ground x and z into points on the
 * overlay. Contours, grid, compass and the way home are then drawn in that order, later ones over
 * earlier ones. Nothing is kept between paints, so the chart follows the camera by itself.
 */
#include "content/screens/map_overlay.h"

#include "content/map.h"
#include "content/screens/kit.h"
#include "engine/graphics/camera.h"
#include "engine/terrain/terrain.h"
#include "engine/ui/painter.h"
#include "game/control/scene_links.h"

#include <fmt/format.h>

namespace lw {
namespace {

// In world units.
constexpr float GRID_SQUARE = 50;
// Halving this makes four times as many squares, with four height readings for each.
constexpr float SURVEY_STEP = 8;
constexpr float CONTOUR_INTERVAL = 5;

// The part of the ground that the map camera shows, and where its points lie on the overlay.
struct Chart {
    Painter& painter;
    Vec2 size;
    // The x and z under the middle of the picture.
    Vec2 centre;
    // Overlay units for one world unit.
    float scale;

    // The y is negated because z grows northwards, up the picture, while overlay y grows
    // downwards. With a size of 960 by 720, centre (100, 200) and scale 2, ground (150, 250) lands
    // at (580, 260).
    [[nodiscard]] Vec2 plot(Vec2 ground) const { return size / 2.0f + (ground - centre) * Vec2(scale, -scale); }
    // The last multiples of `step` before the south-west corner, and the north-east corner itself.
    [[nodiscard]] Vec2 first(float step) const { return glm::floor((centre - size / 2.0f / scale) / step) * step; }
    // In the same example this is (340, 380), and `first(50)` is (-150, 0): `floor` rounds -2.8 to
    // -3, so loops start at or beyond the edge for negative coordinates too.
    [[nodiscard]] Vec2 last() const { return centre + size / 2.0f / scale; }

    void write(std::string_view words, Vec2 topLeft, Color color) const {
        FittedText text;
        text.fit(words, Theme::CAPTION, {80, 16});
        painter.text(text, Theme::CAPTION.font, color, topLeft);
    }
};

// Joins the points at which each contour crosses the sides of one square of the survey.
void drawContoursOfSquare(const Chart& chart, Vec2 southWest) {
    // Listed in order round the square, so that neighbours in the array share a side.
    std::array<Vec2, 4> corners{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};
    std::array<float, 4> heights{};
    for (std::size_t i = 0; i < corners.size(); ++i) {
        corners[i] = southWest + corners[i] * SURVEY_STEP;
        // Divided by the interval, so that contours fall on whole numbers.
        heights[i] = Terrain::groundHeight({corners[i].x, 0, corners[i].y}) / CONTOUR_INTERVAL;
    }
    const auto [lowest, highest] = std::ranges::minmax(heights);
    // Starts at the first whole level above the lowest corner: heights of 2.4 to 4.6 give levels 3
    // and 4, and a flat square gives none.
    for (float level = std::floor(lowest) + 1; level <= highest; ++level) {
        std::array<Vec2, 4> crossings{};
        std::size_t count = 0;
        // Walks the four sides, beginning with the one from the last corner to the first. A closed
        // walk changes between below and not below an even number of times, so there are 2 or 4
        // crossings. The division can't be by zero, as the two heights lie on different sides of
        // the level.
        for (std::size_t from = 3, to = 0; to < 4; from = to++)
            if ((heights[from] < level) != (heights[to] < level))
                crossings[count++] = chart.plot(
                    glm::mix(corners[from], corners[to], (level - heights[from]) / (heights[to] - heights[from])));
        // With four crossings, the two lines cut off the first and third corners.
        for (std::size_t i = 0; i < count; i += 2)
            chart.painter.line(crossings[i], crossings[i + 1], 1, Theme::TEAL.withAlpha(0.3f));
    }
}

void drawContours(const Chart& chart) {
    // Starting from multiples of the step keeps the survey points fixed to the ground, so contours
    // don't change shape as the camera moves.
    for (float z = chart.first(SURVEY_STEP).y; z < chart.last().y; z += SURVEY_STEP)
        for (float x = chart.first(SURVEY_STEP).x; x < chart.last().x; x += SURVEY_STEP)
            drawContoursOfSquare(chart, {x, z});
}

void drawGrid(const Chart& chart) {
    constexpr Color LINE = Theme::TEXT.withAlpha(0.13f), FIGURES = Theme::TEXT.withAlpha(0.6f);
    for (float x = chart.first(GRID_SQUARE).x; x < chart.last().x; x += GRID_SQUARE) {
        const float across = chart.plot({x, 0}).x;
        chart.painter.rectangle({{across, 0}, {across + 1, chart.size.y}}, LINE);
        chart.write(fmt::format("E{}", x), {across + 4, Theme::TOP_BAR_HEIGHT + 2}, FIGURES);
    }
    for (float z = chart.first(GRID_SQUARE).y; z < chart.last().y; z += GRID_SQUARE) {
        const float down = chart.plot({0, z}).y;
        chart.painter.rectangle({{0, down}, {chart.size.x, down + 1}}, LINE);
        // The eastings end 18 units below the top bar. A northing starts 17 above its line, so
        // this limit keeps it at least 19 below the bar and clear of them.
        if (down > Theme::TOP_BAR_HEIGHT + 36)
            chart.write(fmt::format("N{}", z), {6, down - 17}, FIGURES);
    }
}

// In the corner that the look pad leaves free.
void drawCompass(const Chart& chart) {
    constexpr float RADIUS = 34;
    const Vec2 middle = chart.size - Vec2(70, 132);
    chart.painter.disc(middle, RADIUS, Theme::PANEL);
    chart.painter.ring(middle, RADIUS, 1.5f, Theme::EDGE);
    const std::array needle{middle + Vec2(0, -10), middle + Vec2(7, 16), middle + Vec2(-7, 16)};
    chart.painter.convexPolygon(needle, Theme::TEAL);
    chart.write("N", middle + Vec2(-4, -29), Theme::TEXT);
}

// At the picture's edge, while the base is beyond it.
void drawWayHome(const Chart& chart) {
    const Vec2 offset = chart.plot({Map::BUNKER.x, Map::BUNKER.z}) - chart.size / 2.0f;
    const Vec2 beyond = glm::abs(offset) / (chart.size / 2.0f);
    // 1 is the edge of the picture on either axis. Returning here also keeps a zero offset, with
    // the base right under the middle, from reaching `normalize`.
    if (std::max(beyond.x, beyond.y) < 1)
        return;
    const Vec2 direction = glm::normalize(offset), aside{-direction.y, direction.x};
    const Vec2 badge = chart.size / 2.0f + direction * chart.size.y * 0.3f;
    // The arrowhead runs from 20 to 32 units out, just clear of the badge's radius of 17.
    const std::array tip{badge + direction * 32.0f, badge + direction * 20.0f + aside * 8.0f,
                         badge + direction * 20.0f - aside * 8.0f};
    chart.painter.disc(badge, 17, Theme::PANEL);
    chart.painter.icon(Icon::Home, badge, 20, Theme::TEAL);
    chart.painter.convexPolygon(tip, Theme::TEAL);
}

void paintChart(Painter& painter, Vec2 size) {
    const Camera& camera = *SceneLinks::gameControlMapCameraSt;
    const Vec3 eye = camera.drawnPose().position;
    // One scale serves both axes. A height of 720 and an orthographic size of 180 give 2; the size
    // must not be zero.
    const Chart chart{painter, size, {eye.x, eye.z}, size.y / 2 / camera.orthographicSize};
    drawContours(chart);
    drawGrid(chart);
    drawCompass(chart);
    drawWayHome(chart);
}

} // namespace

SceneObject& addMapOverlay(SceneObject& parent) {
    Drawing& overlay = Kit::drawing(parent, "mapOverlay", Place::fill(), paintChart);
    overlay.blocksPointer = false;
    return overlay.object().hide();
}

} // namespace lw
