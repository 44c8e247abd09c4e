/*
 * Turns shapes, text and pictures into triangles in a draw list. beginElement sets the transform,
 * clip, opacity and highlight that later calls use, so it has to run before an element is drawn.
 * Quads carry pictures, glyphs and plain rectangles, while polygons and lines are built as bands
 * whose outer rails fade to transparent, which smooths their edges. Both end in addVertex and
 * addTriangle, after useTexture has chosen the batch. Order in the list is drawing order.
 */
#include "engine/ui/painter.h"

#include "engine/ui/glyph_source.h"
#include "engine/ui/placement.h"

namespace lw {
namespace {

// Larger glyphs are scaled up from this size.
constexpr int LARGEST_RASTER = 192;

std::vector<Vec2> circlePoints(Vec2 centre, float radius, float pixelRadius) {
    // The count grows with the root of the radius, so between the limits the flat sides stray
    // about 0.14 pixels from the circle: radius 16 gives 24 points, radius 100 gives 60.
    const int count = std::clamp(roundToInt(6 * std::sqrt(std::max(pixelRadius, 0.0f))), 12, 96);
    std::vector<Vec2> points;
    for (int i = 0; i < count; ++i) {
        const float angle = 2 * PI * static_cast<float>(i) / static_cast<float>(count);
        points.push_back(centre + radius * Vec2(std::cos(angle), std::sin(angle)));
    }
    return points;
}

// The outward one, for a path that runs clockwise on the screen.
Vec2 normalOf(Vec2 from, Vec2 to) {
    const float run = distance(from, to);
    // Two equal points have no direction; a zero normal avoids dividing by zero.
    return run > 0 ? Vec2(to.y - from.y, from.x - to.x) / run : Vec2(0);
}

// The step from a corner of a path to the same corner of a parallel path one pixel away.
Vec2 mitreAt(std::span<const Vec2> path, std::size_t i, bool closed) {
    // Limits the mitre where a path turns back sharply, which would otherwise throw out a long
    // spike. A full reversal gives a mean of zero and so no step.
    constexpr float SHARPEST = 0.2f;
    const std::size_t count = path.size();
    const Vec2 before = normalOf(path[(i + count - 1) % count], path[i]);
    const Vec2 after = normalOf(path[i], path[(i + 1) % count]);
    // The ends of an open path have one edge each, so the wrapped-round neighbour must not bend
    // them.
    if (!closed && (i == 0 || i + 1 == count))
        return i == 0 ? after : before;
    const Vec2 mean = (before + after) * 0.5f;
    // At a right angle the normals (0, -1) and (1, 0) have the mean (0.5, -0.5), whose square is
    // 0.5. The step is (1, -1), one pixel away from both edges.
    return mean / std::max(dot(mean, mean), SHARPEST);
}

bool runsClockwise(std::span<const Vec2> path) {
    float area = 0;
    for (std::size_t i = 0; i < path.size(); ++i) {
        const Vec2 next = path[(i + 1) % path.size()];
        area += path[i].x * next.y - path[i].y * next.x;
    }
    // The sum is twice the signed area. As y points down, the path (0, 0), (1, 0), (1, 1), (0, 1)
    // gives 2 and is clockwise.
    return area > 0;
}

std::vector<Vec2> panelCorners(Box2 box, float cut) {
    // Without a cut the two corners of the diagonal would coincide, so four points are returned.
    if (cut <= 0)
        return {box.min, {box.max.x, box.min.y}, box.max, {box.min.x, box.max.y}};
    return {box.min, {box.max.x - cut, box.min.y}, {box.max.x, box.min.y + cut}, box.max, {box.min.x, box.max.y}};
}

} // namespace

Painter::Painter(UiDrawList& list, GlyphAtlas& atlas, float pixelsPerUnit)
    : list(list), atlas(atlas), pixelsPerUnit(pixelsPerUnit) {}

void Painter::beginElement(const PlacedElement& placed) {
    const UiFrame& frame = placed.frame;
    axes = frame.axes * pixelsPerUnit;
    origin = frame.origin * pixelsPerUnit;
    // Pixels per unit, measured down the element. Widths, radii and glyph sizes are converted with
    // this one number.
    scale = length(axes[1]);
    // Snapping to pixels works only without rotation, skew or mirroring.
    isUpright = axes[0].y == 0 && axes[1].x == 0 && axes[0].x > 0 && axes[1].y > 0;
    // Whole pixels, and the same rounding for each element, so elements under one clip can share a
    // batch.
    clip = {glm::round(frame.clip.min * pixelsPerUnit), glm::round(frame.clip.max * pixelsPerUnit)};
    opacity = frame.opacity;
    highlight = frame.highlight;
}

void Painter::rectangle(Box2 box, Color color) {
    gradient(box, color, color);
}

void Painter::gradient(Box2 box, Color top, Color bottom) {
    if (box.isEmpty() || (top.a <= 0 && bottom.a <= 0))
        return;
    Box2 sharp = snapped(box);
    // A hairline must not be rounded away.
    sharp.max = glm::max(sharp.max, sharp.min + 1 / scale);
    // Plain shapes use the same batch settings as glyphs, so text and shapes can follow each other
    // without a new batch.
    useTexture();
    addQuad(sharp, {atlas.solidUv(), atlas.solidUv()}, top, bottom);
}

// An outline's centre line lies half its width inside the box, so its outer side meets the box
// edge. The diagonal must shrink as well to stay parallel at the same distance: a cut of 12 with a
// half width of 1 becomes 11.414.
void Painter::panel(Box2 box, float cornerCut, Color fill, Color edge, float edgeWidth) {
    // The share of an inset by which the diagonal gets shorter.
    constexpr float CUT_PER_INSET = 0.586f;
    // Snapped once, before both parts, so the fill and the outline agree on their edges.
    box = snapped(box);
    if (box.isEmpty())
        return;
    // At most half of either side, so the cut cannot run past a neighbouring corner.
    const float cut = std::min({cornerCut, box.size().x / 2, box.size().y / 2});
    convexPolygon(panelCorners(box, cut), fill);
    if (edgeWidth > 0) {
        const float half = std::max(edgeWidth, 1 / scale) / 2;
        polyline(panelCorners(box.inset(half), cut - half * CUT_PER_INSET), 2 * half, edge, true);
    }
}

void Painter::convexPolygon(std::span<const Vec2> corners, Color color) {
    if (corners.size() < 3 || color.a <= 0)
        return;
    std::vector<Vec2> path = toPixels(corners);
    // addBand takes positive offsets as outward, which holds for clockwise paths. The other way
    // round, the faded rail would fall inside the shape.
    if (!runsClockwise(path))
        std::ranges::reverse(path);
    // Opaque half a pixel inside the edge and transparent half a pixel outside it.
    constexpr Rail RAILS[] = {{-0.5f, 1}, {0.5f, 0}};
    const std::uint32_t first = addBand(path, true, RAILS, color);
    // Each corner has two vertices, the inner one first, so inner vertices lie two apart. Four
    // corners give the triangles 0, 2, 4 and 0, 4, 6. Such a fan fills convex shapes only.
    for (std::uint32_t i = 2; i < path.size(); ++i)
        addTriangle(first, first + 2 * (i - 1), first + 2 * i);
}

void Painter::disc(Vec2 centre, float radius, Color color) {
    convexPolygon(circlePoints(centre, radius, radius * scale), color);
}

void Painter::ring(Vec2 centre, float radius, float width, Color color) {
    polyline(circlePoints(centre, radius, radius * scale), width, color, true);
}

void Painter::line(Vec2 from, Vec2 to, float width, Color color) {
    polyline(std::array{from, to}, width, color);
}

void Painter::polyline(std::span<const Vec2> points, float width, Color color, bool closed) {
    if (points.size() < 2 || width <= 0 || color.a <= 0)
        return;
    const float half = std::max(width * scale, 1.0f) / 2;
    const Rail rails[] = {{-half - 0.5f, 0}, {-half + 0.5f, 1}, {half - 0.5f, 1}, {half + 0.5f, 0}};
    addBand(toPixels(points), closed, rails, color);
}

void Painter::icon(Icon icon, Vec2 centre, float size, Color color) {
    addGlyph(Font::Title, characterOf(icon), centre + size * Vec2(-0.5f, ICON_MIDDLE), size, color);
}

void Painter::text(const FittedText& text, Font font, Color color, Vec2 offset) {
    // For the bar font the size is rounded down to whole pixels per cell: a cell that comes to 9.7
    // pixels is drawn at 9, and one of 0.4 at 1.
    float size = text.size;
    // The cells of a bar are a whole number of pixels apart, or their gaps would differ.
    if (font == Font::Bar)
        size = std::max(std::floor(size * scale * BAR_CELL_ADVANCE), 1.0f) / (scale * BAR_CELL_ADVANCE);
    // The height lost by rounding the size is split above and below, while the left edge stays
    // put.
    const Vec2 spare = text.layout.size * (text.size - size);
    const Vec2 corner = snapped(text.box.min + offset + spare * Vec2(0, 0.5f));
    for (const PlacedGlyph& glyph : text.layout.glyphs)
        addGlyph(font, glyph.character, corner + glyph.origin * size, size, color);
}

void Painter::image(Box2 box, Box2 uv, Color color, const PicturePtr& picture, Ref<Camera> camera) {
    useTexture(picture, camera);
    addQuad(snapped(box), uv, color, color);
}

std::vector<Vec2> Painter::toPixels(std::span<const Vec2> points) const {
    std::vector<Vec2> pixels(points.size());
    std::ranges::transform(points, pixels.begin(), [this](Vec2 point) { return toPixels(point); });
    return pixels;
}

Box2 Painter::snapped(Box2 box) const {
    return {snapped(box.min), snapped(box.max)};
}

// The nearest point that falls between pixels. Halves always go the same way, whatever rounding did to them.
Vec2 Painter::snapped(Vec2 point) const {
    // Rounds in pixels and converts back to units. With 0.51, both 2.495 and 2.5 go to 3, so tiny
    // errors do not part edges that should meet. Dividing by the diagonal is right because an
    // upright element has zeros elsewhere.
    return isUpright ? (glm::floor(toPixels(point) + 0.51f) - origin) / Vec2(axes[0].x, axes[1].y) : point;
}

void Painter::useTexture(const PicturePtr& picture, Ref<Camera> camera) {
    const UiDrawList::Batch* last = list.batches.empty() ? nullptr : &list.batches.back();
    // Only the last batch can be extended; joining an earlier one would change what is drawn on
    // top.
    if (!last || last->picture != picture || last->camera != camera || last->clip != clip)
        list.batches.push_back({picture, camera, clip, static_cast<std::uint32_t>(list.indices.size())});
}

void Painter::addVertex(Vec2 pixel, Vec2 uv, Color color) {
    const auto byte = [](float channel) { return static_cast<std::uint8_t>(clamp01(channel) * 255 + 0.5f); };
    // Highlight moves a channel towards white: 0.2 with a highlight of 0.26 becomes 0.408. Alpha
    // takes the element's opacity instead.
    const auto lit = [&](float channel) { return byte(channel + (1 - channel) * highlight); };
    list.vertices.push_back({pixel, uv, {lit(color.r), lit(color.g), lit(color.b), byte(color.a * opacity)}});
}

void Painter::addTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    list.indices.insert(list.indices.end(), {a, b, c});
    // Counts towards the last batch, so useTexture must have been called first.
    list.batches.back().indexCount += 3;
}

void Painter::addQuad(Box2 box, Box2 uv, Color top, Color bottom) {
    // Taken before the vertices are added, as the indices count from here. Corners are transformed
    // one by one, so the quad follows a rotated element.
    const auto first = static_cast<std::uint32_t>(list.vertices.size());
    addVertex(toPixels(box.min), uv.min, top);
    addVertex(toPixels(Vec2(box.max.x, box.min.y)), {uv.max.x, uv.min.y}, top);
    addVertex(toPixels(box.max), uv.max, bottom);
    addVertex(toPixels(Vec2(box.min.x, box.max.y)), {uv.min.x, uv.max.y}, bottom);
    addTriangle(first, first + 1, first + 2);
    addTriangle(first, first + 2, first + 3);
}

// Fills the space between neighbouring rails. Returns its first vertex; each corner has one for every rail.
std::uint32_t Painter::addBand(std::span<const Vec2> path, bool closed, std::span<const Rail> rails, Color color) {
    useTexture();
    const auto first = static_cast<std::uint32_t>(list.vertices.size());
    // Callers pass at least two points; with none, corners - 1 would wrap round.
    const auto corners = static_cast<std::uint32_t>(path.size());
    const auto stride = static_cast<std::uint32_t>(rails.size());
    for (std::uint32_t i = 0; i < corners; ++i) {
        const Vec2 mitre = mitreAt(path, i, closed);
        for (const Rail& rail : rails)
            addVertex(path[i] + mitre * rail.offset, atlas.solidUv(), color.withAlpha(color.a * rail.opacity));
    }
    // A closed path joins its last corner to the first, and an open one stops before that. Two
    // points with four rails make 8 vertices and 6 triangles.
    for (std::uint32_t i = 0; i < (closed ? corners : corners - 1); ++i) {
        for (std::uint32_t rail = 0; rail + 1 < stride; ++rail) {
            const std::uint32_t here = first + i * stride + rail;
            const std::uint32_t next = first + (i + 1) % corners * stride + rail;
            addTriangle(here, here + 1, next + 1);
            addTriangle(here, next + 1, next);
        }
    }
    return first;
}

void Painter::addGlyph(Font font, char32_t character, Vec2 glyphOrigin, float size, Color color) {
    const int raster = std::clamp(roundToInt(size * scale), 1, LARGEST_RASTER);
    // Below the limit one texel covers one pixel, which keeps text sharp. At the limit the raster
    // is stretched: size 384 at scale 1 gives 2 units for each texel.
    const float unitsPerTexel = raster < LARGEST_RASTER ? 1 / scale : size / LARGEST_RASTER;
    const GlyphAtlas::Glyph glyph = atlas.glyph(font, character, raster);
    const Vec2 corner = snapped(glyphOrigin) + glyph.offset * unitsPerTexel;
    useTexture();
    addQuad({corner, corner + glyph.size * unitsPerTexel}, {glyph.uvMin, glyph.uvMax}, color, color);
}

} // namespace lw
