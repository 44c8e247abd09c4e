/*
 * Draws icons from short text descriptions, at any pixel size. figuresOf() looks up an icon's
 * description and splits it into figures, and parseFigure() turns each into a chain of points with
 * a stroke radius. rasterise() then measures, for each pixel, the distance to the nearest figure
 * and makes coverage of it, which gives smooth edges without drawing at a larger size first.
 * Nothing is kept between calls; GlyphAtlas does the caching.
 */
#include "engine/ui/glyph_source.h"

#include <sstream>

namespace lw {
namespace {

constexpr float GRID = 24;
// Half the width of a line, in grid units, so strokes are 2.1 wide.
constexpr float STROKE_RADIUS = 1.05f;

// Each icon is drawn on a grid 24 wide, y down, as figures that are separated by commas:
//   l x y ...  an open line     z x y ...  a closed one     f x y ...  a filled polygon
//   o x y r    a ring           d x y r    a disc           a x y r from to  an arc, in degrees clockwise from the
//   right
constexpr std::pair<Icon, const char*> DRAWINGS[] = {
    {Icon::Close, "l 6 6 18 18, l 18 6 6 18"},
    {Icon::Plus, "l 12 5 12 19, l 5 12 19 12"},
    {Icon::Minus, "l 5 12 19 12"},
    {Icon::Check, "l 5 13 10 18 19 7"},
    {Icon::ArrowLeft, "l 20 12 4 12, l 11 5 4 12 11 19"},
    {Icon::ArrowRight, "l 4 12 20 12, l 13 5 20 12 13 19"},
    {Icon::ArrowUp, "l 12 20 12 4, l 5 11 12 4 19 11"},
    {Icon::ArrowDown, "l 12 4 12 20, l 5 13 12 20 19 13"},
    {Icon::ChevronLeft, "l 15 5 8 12 15 19"},
    {Icon::ChevronRight, "l 9 5 16 12 9 19"},
    {Icon::ChevronUp, "l 5 15 12 8 19 15"},
    {Icon::ChevronDown, "l 5 9 12 16 19 9"},
    {Icon::RotateLeft, "a 12 12 8 -150 150, l 4 3 4 9 10 9"},
    {Icon::RotateRight, "a 12 12 8 30 330, l 20 3 20 9 14 9"},
    {Icon::Maximise, "l 4 9 4 4 9 4, l 15 4 20 4 20 9, l 20 15 20 20 15 20, l 9 20 4 20 4 15"},
    {Icon::Minimise, "l 4 9 9 9 9 4, l 15 4 15 9 20 9, l 20 15 15 15 15 20, l 9 20 9 15 4 15"},
    {Icon::Play, "f 7 4 20 12 7 20"},
    {Icon::Pause, "f 6 4 10 4 10 20 6 20, f 14 4 18 4 18 20 14 20"},
    {Icon::Menu, "l 4 6 20 6, l 4 12 20 12, l 4 18 20 18"},
    {Icon::Camera, "z 2 7 13 7 15 9 15 18 2 18, l 15 11 22 7 22 18 15 14"},
    {Icon::Eye, "a 12 17.5 11.5 209 331, a 12 6.5 11.5 29 151, d 12 12 3"},
    {Icon::Crosshair, "o 12 12 7.5, l 12 2 12 7, l 12 17 12 22, l 2 12 7 12, l 17 12 22 12, d 12 12 1.6"},
    {Icon::Radar, "a 12 12 9.5 -20 290, a 12 12 5 0 270, l 12 12 19 5, d 12 12 1.8"},
    {Icon::Map, "z 3 6 9 4 15 6 21 4 21 18 15 20 9 18 3 20, l 9 4 9 18, l 15 6 15 20"},
    {Icon::Flag, "l 6 3 6 21, f 6 3 20 3 16 8 20 13 6 13"},
    {Icon::Home, "l 2 12 12 3 22 12, l 5 10 5 21 10 21 10 15 14 15 14 21 19 21 19 10"},
    {Icon::Wrench, "f 2 18.5 10 10.5 9.5 6 13 2 18 2 14 6 15 9 18 10 22 6 22 11 18 14.5 13.5 14 5.5 22"},
    {Icon::Gear, "o 12 12 6.2, o 12 12 5, l 12 2.5 12 5, l 12 19 12 21.5, l 2.5 12 5 12, l 19 12 21.5 12,"
                 "l 5.3 5.3 7 7, l 17 17 18.7 18.7, l 18.7 5.3 17 7, l 7 17 5.3 18.7"},
    {Icon::Health, "f 9 3 15 3 15 9 21 9 21 15 15 15 15 21 9 21 9 15 3 15 3 9 9 9"},
    {Icon::Shield, "f 12 2 21 5 20 14 17 19 12 22 7 19 4 14 3 5"},
    {Icon::Bolt, "f 15 1 4 14 11 14 9 23 20 10 13 10"},
    {Icon::Battery, "z 2 7 19 7 19 17 2 17, l 22 10 22 14, f 5 10 13 10 13 14 5 14"},
    {Icon::Ammunition, "f 3 21 3 9 5.5 3 8 9 8 21, f 9.5 21 9.5 9 12 3 14.5 9 14.5 21, f 16 21 16 9 18.5 3 21 9 21 21"},
    {Icon::Missile, "f 22 2 20 9 14 15 13 21 10.5 17 7 13.5 3 11 9 10 15 4, l 6.5 17.5 3 21"},
    {Icon::Flame, "f 12 1 14 7 18 11 19 16 17 20 14 22 15 18 12 13 9 18 10 22 7 20 5 16 6 11 8 8 9 11"},
    {Icon::Grenade, "d 11 15 7, f 8 4 14 4 14 9 8 9, l 13 4 18 6 21 13"},
    {Icon::Pulse, "l 2 12 7 12 10 4 14 20 17 12 22 12"},
    {Icon::Person, "d 12 7 4.5, f 3 22 4 16 8 13 16 13 20 16 21 22"},
    {Icon::Squad, "d 8 8 3.5, f 1 20 2 15 5 13 11 13 14 15 15 20, d 17 7 3, f 17 19 16 14 14.5 12 20 12 22 14 23 19"},
    {Icon::Truck, "f 1 6 14 6 14 16 1 16, f 15 9 20 9 23 13 23 16 15 16, d 6 18 2.7, d 18 18 2.7"},
    {Icon::Drone,
     "o 6 6 3.3, o 18 6 3.3, o 6 18 3.3, o 18 18 3.3, l 8.5 8.5 15.5 15.5, l 15.5 8.5 8.5 15.5, d 12 12 3"},
    {Icon::Alien, "f 12 3 15.5 9 15 16 12 22 9 16 8.5 9, l 9 9 5 7 4 3, l 15 9 19 7 20 3, l 9 12 2 13, l 15 12 22 13,"
                  "l 9 15 5 17 4 21, l 15 15 19 17 20 21"},
    {Icon::Crate, "z 12 2 21 7 21 17 12 22 3 17 3 7, l 3 7 12 12 21 7, l 12 12 12 22"},
    {Icon::Lamp, "a 12 9 6.5 120 420, l 9 15 9 18 15 18 15 15, l 10 21.5 14 21.5"},
    {Icon::Credits, "z 12 2 21 7 21 17 12 22 3 17 3 7, a 12 12 4.2 45 315"},
    {Icon::Warning, "z 12 3 22 20.5 2 20.5, l 12 10 12 14, d 12 17.2 1.2"},
    {Icon::Info, "o 12 12 9.5, l 12 11 12 17, d 12 7.5 1.4"},
    {Icon::Lock, "f 5 11 19 11 19 22 5 22, a 12 7.5 4 180 360, l 8 7.5 8 11, l 16 7.5 16 11"},
    {Icon::Clock, "o 12 12 9.5, l 12 6 12 12 16 14"},
    {Icon::Star, "f 12 1.5 15 8.5 22.5 9.2 16.8 14.2 18.5 21.5 12 17.7 5.5 21.5 7.2 14.2 1.5 9.2 9 8.5"},
    {Icon::Pencil, "z 4 20 5 15 16 4 20 8 9 19, l 13.5 6.5 17.5 10.5"},
    {Icon::Folder, "z 3 5 9 5 11 8 21 8 21 19 3 19"},
    {Icon::Speaker, "f 2 9 7 9 13 3 13 21 7 15 2 15, a 13 12 4.5 -45 45, a 13 12 8.5 -50 50"},
};

// A chain of segments between neighbouring points. All within `radius` of it is covered, and if it
// is filled, all that it encloses.
struct Figure {
    std::vector<Vec2> points;
    float radius = STROKE_RADIUS;
    bool isFilled = false;
};

// Both ends are included, so 32 steps give 33 points and an arc from 0 to 360 closes. Angles may
// be negative or pass 360: the lamp's 120 to 420 sweeps 300 degrees over the top, as y points
// down.
std::vector<Vec2> arcPoints(Vec2 centre, float radius, float from, float to) {
    constexpr int STEPS = 32;
    std::vector<Vec2> points;
    for (int i = 0; i <= STEPS; ++i) {
        const float angle = radians(lerp(from, to, static_cast<float>(i) / STEPS));
        points.push_back(centre + radius * Vec2(std::cos(angle), std::sin(angle)));
    }
    return points;
}

Figure parseFigure(const std::string& description) {
    std::istringstream words(description);
    char kind = 0;
    // Skips the space that follows a comma in the descriptions.
    words >> kind;
    std::vector<float> n;
    // Ends when the words run out. The numbers are then used by position, so a figure must give
    // all that its kind needs.
    for (float number = 0; words >> number;)
        n.push_back(number);
    if (kind == 'o')
        return {arcPoints({n[0], n[1]}, n[2], 0, 360)};
    if (kind == 'a')
        return {arcPoints({n[0], n[1]}, n[2], n[3], n[4])};
    // A disc is a segment of no length with a thick stroke: the same point twice, since
    // signedDistance() needs two points to have a segment.
    if (kind == 'd')
        return {{{n[0], n[1]}, {n[0], n[1]}}, n[2]};
    // A filled polygon has no stroke, so its edge lies exactly on its points.
    Figure figure{{}, kind == 'f' ? 0 : STROKE_RADIUS, kind == 'f'};
    for (std::size_t i = 0; i + 1 < n.size(); i += 2)
        figure.points.emplace_back(n[i], n[i + 1]);
    // Repeats the first point, so that the closing edge is a segment like the others. This needs
    // at least one point.
    if (kind != 'l')
        figure.points.push_back(figure.points.front());
    return figure;
}

std::vector<Figure> figuresOf(Icon icon) {
    // The search result is used at once, so an icon must have an entry in DRAWINGS before it is
    // drawn.
    std::istringstream drawing(std::ranges::find(DRAWINGS, icon, &std::pair<Icon, const char*>::first)->second);
    std::vector<Figure> figures;
    // Only commas part figures. Where a description runs over two literals, the compiler joins
    // them, so the comma at the seam has to be written.
    for (std::string description; std::getline(drawing, description, ',');)
        figures.push_back(parseFigure(description));
    return figures;
}

// Negative inside the figure.
float signedDistance(const Figure& figure, Vec2 point) {
    // Merely a starting value: at such a distance a pixel gets no coverage anyway.
    float nearest = GRID;
    bool isInside = false;
    for (std::size_t i = 0; i + 1 < figure.points.size(); ++i) {
        const Vec2 start = figure.points[i];
        const Vec2 end = figure.points[i + 1];
        const Vec2 along = end - start;
        // The nearest place along the segment, from 0 at its start to 1 at its end. The clamp
        // gives lines round ends, and the small minimum avoids dividing by zero for a disc.
        const float fraction = clamp01(dot(point - start, along) / std::max(dot(along, along), 1e-6f));
        nearest = std::min(nearest, distance(point, start + along * fraction));
        // Counts the edges to the right of the point; an odd number means inside. An end level
        // with the point counts as above it, so a corner is not counted twice: from (10, 12) in
        // the Play triangle, only the lower of the two edges that meet at (20, 12) counts. Level
        // edges fail the first test, so `along.y` is not zero in the division.
        if ((start.y > point.y) != (end.y > point.y) && point.x < start.x + (point.y - start.y) / along.y * along.x)
            isInside = !isInside;
    }
    // Deeper inside a filled figure is more negative. An open line may flip `isInside` too, but
    // that is ignored.
    return figure.isFilled && isInside ? -nearest : nearest - figure.radius;
}

} // namespace

GlyphBitmap rasterise(Icon icon, int pixelsPerEm) {
    const std::vector<Figure> figures = figuresOf(icon);
    const auto em = static_cast<float>(pixelsPerEm);
    const float pixelsPerCell = em / GRID;
    // The square's top lies half an em above the icons' middle: at 24 pixels per em, round(0.86 *
    // 24) = 21 above the base line.
    GlyphBitmap bitmap{{0, -roundToInt((ICON_MIDDLE + 0.5f) * em)}, glm::ivec2(pixelsPerEm)};
    for (int y = 0; y < pixelsPerEm; ++y) {
        for (int x = 0; x < pixelsPerEm; ++x) {
            float nearest = GRID;
            // The smallest distance wins, which unites the figures; where they overlap, nothing is
            // added twice.
            for (const Figure& figure : figures)
                nearest = std::min(nearest, signedDistance(figure, (Vec2(x, y) + 0.5f) / pixelsPerCell));
            // Distance in pixels becomes coverage over a band one pixel wide: half on the edge,
            // full from half a pixel inside. At 48 pixels per em, a point 0.1 grid units outside
            // is 0.2 pixels away and gets 255 * 0.3, cut to 76.
            bitmap.coverage.push_back(static_cast<std::uint8_t>(255 * clamp01(0.5f - nearest * pixelsPerCell)));
        }
    }
    return bitmap;
}

} // namespace lw
