/*
 * Paints head-and-shoulders portraits out of flat polygons, from a small table of colours and
 * measurements for each sitter. A Studio takes one Sitter and lays its parts on a Sketch from back
 * to front; the finished sheet becomes a shared Picture. The shapes go through a few helpers,
 * which turn sheet coordinates into the fractions that Sketch expects and mirror or shade them.
 * marine() and miner() keep what they have painted, so later calls return the same Picture.
 */
#include "content/screens/portraits.h"

#include "content/screens/sketch.h"
#include "game/marines/squad_size.h"

#include <array>

// Heads are drawn facing the viewer on a sheet 100 across: x runs from the nose outwards, y down from the top. The
// light comes from the left.
namespace lw::Portraits {
namespace {

constexpr int PIXELS = 256;
// Factors for x: a shape drawn for the right side of the sheet is mirrored by LEFT.
constexpr float LEFT = -1;
constexpr float RIGHT = 1;
constexpr Color BONE = Color::hex(0xd9d2b6);
constexpr Color OLIVE = Color::hex(0x5b6640);
constexpr Color SAFETY_ORANGE = Color::hex(0xe8772a);
constexpr Color GEAR = Color::hex(0x1d2427);
constexpr Color RIM_LIGHT = Color::hex(0x4fd6c8, 0.4f);

enum class Hair { Topknot, SidePart, Bob, Shaved, Cropped, Fringe, HardHat };
enum class Beard { None, Stubble, Full };

// The tables below fill this by position, so a field added anywhere but at the end shifts the
// values after it. The measurements are in the sheet's units.
struct Sitter {
    Color skin, hair, eyes;
    Hair hairStyle;
    Beard beard;
    // Half widths.
    float jaw, chin, nose;
    // Half heights.
    float eyeOpening, lips;
    // How far the brows sink towards the nose.
    float frown;
    bool hasScar = false;
    Color suit = OLIVE;
};

// A marine's number less one is the index here, so reordering the rows changes who has which face.
constexpr std::array<Sitter, SQUAD_SIZE> MARINES{{
    {Color::hex(0x8a5a3c), Color::hex(0x1c1514), Color::hex(0x3a2314), Hair::Topknot, Beard::None, 12.5f, 4, 4.2f, 1.9f,
     2.3f, 0.6f},
    {Color::hex(0xeabf9f), Color::hex(0xcfa55a), Color::hex(0x4f86a8), Hair::SidePart, Beard::Stubble, 15, 6, 3.4f,
     1.6f, 1.2f, 0.4f},
    {Color::hex(0xc68e66), Color::hex(0x35201a), Color::hex(0x4d3018), Hair::Bob, Beard::None, 12, 3.4f, 3.2f, 2, 2,
     0.2f},
    {Color::hex(0x74492f), Color::hex(0x1a1413), Color::hex(0x2c1a10), Hair::Shaved, Beard::Full, 16, 7, 4.8f, 1.6f,
     1.9f, 1.2f},
    {Color::hex(0xe0b096), Color::hex(0xb7bcbd), Color::hex(0x587a5c), Hair::Cropped, Beard::None, 13.5f, 4.6f, 3.1f,
     1.5f, 1.4f, 1.7f, true},
    {Color::hex(0xddb088), Color::hex(0x171a21), Color::hex(0x2e1e16), Hair::Fringe, Beard::None, 14, 4.6f, 3.6f, 1.4f,
     1.4f, 0.8f},
}};
// The negative frown lifts the inner ends of the brows. The hair colour shows in the brows and
// beard alone, because HardHat paints no hair.
constexpr Sitter MINER{Color::hex(0xc9997a),
                       Color::hex(0x5a4030),
                       Color::hex(0x5a6a70),
                       Hair::HardHat,
                       Beard::Full,
                       15.5f,
                       6.5f,
                       4.2f,
                       1.7f,
                       1.2f,
                       -0.8f,
                       false,
                       SAFETY_ORANGE};

// The depth is an opacity: the dark tint is blended over whatever has been painted already, so
// overlapping shadows deepen. gleam() lightens in the same way.
Color shadow(float depth) {
    return Color::hex(0x1a0c18, depth);
}

Color gleam(float strength) {
    return Color::hex(0xfff2dc, strength);
}

// Paints one portrait and is then done with: the sheet is never cleared, so a second paint() would
// lay its translucent shapes over the first. The sitter is held by reference and has to outlive
// the Studio, as the constants above do.
class Studio {
public:
    explicit Studio(const Sitter& sitter) : sitter(sitter) {}

    // The order is what hides things, as each shape covers or tints those before it. The head goes
    // over the hair behind it, the mouth over the beard, the front hair over the brow, and the
    // headset over the hair.
    PicturePtr paint() {
        paintBackdrop();
        paintHairBehind();
        paintShoulders();
        paintHead();
        paintBeard();
        for (const float side : {LEFT, RIGHT})
            paintEye(side);
        paintNoseAndMouth();
        paintHairInFront();
        paintHeadset();
        return std::make_shared<const Picture>(sheet.picture());
    }

private:
    using Outline = std::vector<Vec2>;

    // Takes its own copy of the outline, since it rewrites the corners as fractions of the sheet.
    // The corner {20, 50} becomes {0.7, 0.5}, or {0.3, 0.5} with LEFT; x 0 is the middle of the
    // sheet.
    void shape(Outline outline, Color color, float side = RIGHT) {
        for (Vec2& corner : outline)
            corner = Vec2(0.5f + side * corner.x / 100, corner.y / 100);
        sheet.fill(outline, color);
    }

    // An outline of the right half, and its mirror image on the lit side.
    void pair(const Outline& half, Color color) {
        // Goes along the given half and returns along its mirror image. Corners at x 0 come out
        // twice, which does no harm, as an edge without length crosses no line.
        Outline whole = half;
        for (auto corner = half.rbegin(); corner != half.rend(); ++corner)
            whole.emplace_back(-corner->x, corner->y);
        shape(whole, color);
        // The outlines passed in start and end at x 0, so the closing edge of this shade runs
        // straight down the middle of the face. Its depth follows the colour's alpha: 0.2 over an
        // opaque shape, but 0.08 over stubble at 0.4.
        shape(half, shadow(0.2f * color.a));
    }

    // A polygon of 14 corners, 0.4488 radians apart, which makes 6.283 or one full turn. It takes
    // no side, so callers put the sign into the centre's x themselves.
    void oval(Vec2 centre, Vec2 radii, Color color) {
        Outline outline;
        for (int corner = 0; corner < 14; ++corner)
            outline.push_back(centre + radii * Vec2(std::cos(corner * 0.4488f), std::sin(corner * 0.4488f)));
        shape(outline, color);
    }

    void paintBackdrop() {
        // The radii are 62, 53, 44 and 35 about one centre. The layers add up inwards, from 13% of
        // the tint in the outermost band to 1 - 0.87^4, about 43%, in the middle.
        for (int ring = 0; ring < 4; ++ring)
            oval({-6, 44}, Vec2(62 - 9 * ring), Color::hex(0x3f7f82, 0.13f));
        for (float y = 12; y < 90; y += 12)
            shape({{-50, y}, {-43, y}, {-43, y + 0.7f}, {-50, y + 0.7f}}, RIM_LIGHT);
    }

    void paintShoulders() {
        // The collar and the suit's neckline are measured from this too, so they fit a thick neck
        // as well as a thin one. A jaw of 12.5 gives a neck of 9 and a collar that reaches 16.
        const float neck = sitter.jaw * 0.72f;
        pair({{0, 60}, {neck, 60}, {neck + 1, 82}, {0, 86}}, sitter.skin.shaded(0.88f));
        shape({{-neck, 62}, {neck, 62}, {neck + 0.8f, 80}, {0, 76}}, shadow(0.3f));
        // Corners at 101 lie just past the sheet, so that the smoothed lower edge falls outside
        // the picture. Sketch::fill cuts off the rest.
        pair({{0, 84}, {neck + 1, 76}, {38, 85}, {46, 101}, {0, 101}}, sitter.suit);
        pair({{0, 82}, {neck + 0.5f, 73}, {neck + 6, 75}, {neck + 7, 83}, {0, 92}}, GEAR.shaded(1.5f));
        pair({{0, 93}, {15, 87}, {21, 90}, {22, 101}, {0, 101}}, sitter.suit.shaded(1.25f));
        for (const float side : {LEFT, RIGHT}) {
            shape({{25, 82}, {36, 81}, {47, 89}, {51, 101}, {28, 101}}, BONE.shaded(side == LEFT ? 0.95f : 0.66f),
                  side);
            shape({{25, 82}, {36, 81}, {47, 89}, {35, 88}}, gleam(0.3f), side);
            shape({{27, 94}, {49, 95}, {50, 98}, {27.5f, 97}}, sitter.suit.shaded(0.8f), side);
        }
        oval({-14, 95}, Vec2(3), GEAR);
        oval({-14, 95}, Vec2(1.9f), Color::hex(0xffd98a));
    }

    void paintHead() {
        const float jaw = sitter.jaw;
        const float chin = sitter.chin;
        // The ears come first: they reach out to 21.5, and the face, 18 wide at most, then covers
        // their inner part.
        pair({{0, 39}, {20, 39}, {21.5f, 42}, {20, 50}, {17, 53}, {0, 53}}, sitter.skin.shaded(0.85f));
        // The corners from {18, 34} down to the chin are repeated in the cheek shading and the rim
        // light below, and nearly so in the beard. Change them together, or the shading will leave
        // the edge of the face.
        pair({{0, 13}, {10, 15}, {16.5f, 22}, {18, 34}, {17.8f, 48}, {jaw, 62}, {chin, 70.5f}, {0, 71}}, sitter.skin);
        for (const float side : {LEFT, RIGHT}) {
            // Comes on top of the shade that pair() has already laid on the right half.
            const float depth = side == LEFT ? 0.1f : 0.2f;
            shape({{16.5f, 22}, {18, 34}, {17.8f, 48}, {jaw, 62}, {chin, 70.5f}, {9, 59}, {14.5f, 48}, {14, 33}},
                  shadow(depth), side);
            shape({{2, 39}, {14, 38}, {13.5f, 44}, {8, 46}, {3, 44}}, shadow(depth), side);
            shape({{4.5f, 48}, {14.5f, 47}, {9, 55}}, gleam(side == LEFT ? 0.16f : 0.05f), side);
        }
        shape({{-13, 25}, {-1, 24}, {-1, 35}, {-12, 34}}, gleam(0.12f));
        shape({{18, 34}, {17.8f, 48}, {jaw, 62}, {chin, 70.5f}, {jaw - 1.3f, 61.5f}, {16.5f, 48}}, RIM_LIGHT);
        if (sitter.hasScar)
            shape({{-12.5f, 32}, {-10.4f, 45}, {-9.5f, 55}, {-11.6f, 45}}, Color::hex(0xa05a54));
    }

    void paintBeard() {
        if (sitter.beard == Beard::None)
            return;
        const bool isFull = sitter.beard == Beard::Full;
        // Stubble keeps to the face's outline and lets the skin through. A full beard grows past
        // it: the chin goes down from 71 to 73.5, and the corners of the jaw move out by 0.83 and
        // down by 1.25.
        const float growth = isFull ? 2.5f : 0;
        pair({{0, 56},
              {6, 55.5f},
              {10, 57},
              {15, 52},
              {17.8f, 44},
              {17.8f, 50},
              {sitter.jaw + growth / 3, 62 + growth / 2},
              {sitter.chin + growth / 2, 70.5f + growth},
              {0, 71 + growth}},
             sitter.hair.shaded(isFull ? 1.15f : 0.6f).withAlpha(isFull ? 1 : 0.4f));
    }

    void paintEye(float side) {
        // Half the height above the eye's middle line, at y 42; below it the eye opens 0.8 as far.
        // An opening of 1.9 runs from 40.1 to 43.5.
        const float open = sitter.eyeOpening;
        const float lit = side == LEFT ? 1 : 0.78f;
        shape({{4.2f, 42.6f},
               {6.3f, 42 - open},
               {10, 42 - open},
               {12.4f, 42},
               {10, 42 + open * 0.8f},
               {6.5f, 42 + open * 0.8f}},
              Color::hex(0xeee8e0).shaded(lit), side);
        oval({side * 8.1f, 41.8f}, {2, open}, sitter.eyes);
        oval({side * 8.1f, 41.8f}, Vec2(0.9f), GEAR.shaded(0.4f));
        // The offset is not multiplied by the side, so the glint sits to the left of both pupils,
        // towards the light: at -8.9 and 7.3.
        oval({side * 8.1f - 0.8f, 41.2f}, Vec2(0.45f), gleam(0.9f));
        // The upper lid goes on after the iris, whose top at 41.8 - open would otherwise show
        // above the white. The lid covers from about 41.2 - open to 42.2 - open.
        shape({{4, 42.6f},
               {6.1f, 41.2f - open},
               {10.2f, 41.1f - open},
               {13.2f, 41.9f},
               {10, 42.2f - open},
               {6.4f, 42.2f - open}},
              GEAR.shaded(0.8f), side);
        // Only the inner end moves. With a frown of 1.7 it sinks to 38.1, below the outer end at
        // 37.4, which gives a stern look; with -0.8 it rises to 35.6.
        const float inner = 36.4f + sitter.frown;
        const float bushiness = sitter.beard == Beard::None ? 1.4f : 2.1f;
        shape({{3, inner + 0.6f},
               {3.4f, inner - bushiness + 0.4f},
               {10.5f, 36.2f - bushiness},
               {14.4f, 37.4f},
               {10.3f, 36.4f}},
              sitter.hair.shaded(0.7f), side);
    }

    void paintNoseAndMouth() {
        const float nose = sitter.nose;
        // The nose is not mirrored: its right side is shaded and its left side lit.
        shape({{0.6f, 40}, {2.2f, 41}, {nose + 0.6f, 53}, {0.4f, 52}}, shadow(0.22f));
        shape({{-1.4f, 41}, {0.4f, 40}, {0.4f, 52}, {-2.2f, 51.6f}}, gleam(0.2f));
        shape({{-nose, 53}, {0.4f, 52}, {nose + 0.6f, 53}, {0.6f, 55.4f}}, shadow(0.42f));

        const float lips = sitter.lips;
        const Color flesh = sitter.skin.shaded(0.9f);
        // Keeps the skin's red and cuts its green and blue, so the lips suit any skin in the
        // tables without a colour of their own.
        const Color rose{flesh.r, flesh.g * 0.72f, flesh.b * 0.8f, 1};
        pair({{0, 61 - lips * 0.6f}, {2, 61 - lips}, {6.4f, 60.8f}, {3, 61 + lips * 1.1f}, {0, 61 + lips * 1.2f}},
             rose);
        shape({{-6.8f, 60.5f}, {0, 60.7f}, {6.8f, 60.6f}, {0, 61.6f}}, shadow(0.7f));
        shape({{-3, 65}, {3.4f, 65}, {0, 66.2f}}, shadow(0.18f));
    }

    // Just the styles that show behind the head need a part here. The topknot spans y 1.5 to 16.5,
    // and the head, which starts at 13, hides its lower end; the bob reaches 25 to the side, past
    // the face's 18.
    void paintHairBehind() {
        if (sitter.hairStyle == Hair::Topknot)
            oval({0, 9}, {10, 7.5f}, sitter.hair.shaded(1.2f));
        else if (sitter.hairStyle == Hair::Bob)
            pair({{0, 10}, {13, 12}, {22, 23}, {25, 46}, {23, 66}, {14, 70}, {0, 66}}, sitter.hair.shaded(0.75f));
    }

    void paintHairInFront() {
        const Color hair = sitter.hair;
        switch (sitter.hairStyle) {
        case Hair::Topknot:
            pair({{0, 11}, {11, 13}, {18, 21}, {19.5f, 33}, {17.8f, 41}, {15.5f, 30}, {9, 24}, {0, 22.5f}},
                 hair.shaded(1.3f));
            // The strands fan out from the crown: the one for 12 starts at x 6 and ends at 12.5,
            // at a depth of 22 + 12 / 3 = 26.
            for (const float x : {-12.0f, -6.0f, 0.0f, 6.0f, 12.0f})
                shape({{x * 0.5f, 12}, {x * 0.5f + 0.8f, 12}, {x + 0.5f, 22 + std::abs(x) / 3}}, gleam(0.2f));
            break;
        case Hair::SidePart:
            shape({{-18, 42},
                   {-20, 26},
                   {-16, 14},
                   {-7, 9},
                   {8, 7},
                   {18, 13},
                   {20.5f, 26},
                   {18, 42},
                   {15.5f, 28},
                   {5, 26},
                   {-9, 22},
                   {-15.5f, 27}},
                  hair);
            shape({{-9, 22}, {-7, 10}, {8, 8}, {14, 13}, {2, 16}}, gleam(0.28f));
            // Uneven hair is drawn with shape(), which adds no shade as pair() does. This darkens
            // the part away from the light by reusing the hair's own corners, so the two have to
            // change together.
            shape({{18, 13}, {20.5f, 26}, {18, 42}, {15.5f, 28}, {5, 26}, {-9, 22}, {9, 20}}, shadow(0.28f));
            break;
        case Hair::Bob:
            shape({{-21, 62},
                   {-23, 40},
                   {-20, 21},
                   {-11, 11},
                   {3, 9},
                   {15, 13},
                   {22, 25},
                   {23, 44},
                   {20, 63},
                   {16.5f, 50},
                   {15, 32},
                   {8, 21},
                   {-3, 29},
                   {-15.5f, 35},
                   {-16.5f, 50}},
                  hair);
            shape({{-19, 29}, {-11, 14}, {5, 12}, {-6, 21}}, gleam(0.14f));
            break;
        case Hair::Shaved:
            // Partly transparent, so that the scalp shows through.
            pair({{0, 12.6f}, {10, 14.6f}, {16.8f, 22}, {18.2f, 34}, {17.8f, 45}, {15.5f, 33}, {13, 24}, {0, 23}},
                 hair.withAlpha(0.62f));
            break;
        case Hair::Cropped:
            shape({{-18, 43},
                   {-20, 27},
                   {-18, 16},
                   {-11, 10},
                   {-4, 8},
                   {2, 9.5f},
                   {9, 8.5f},
                   {17, 15},
                   {20, 27},
                   {18, 43},
                   {15, 29},
                   {11, 24},
                   {6, 27},
                   {3, 23},
                   {-3, 27},
                   {-6, 23.5f},
                   {-12, 27},
                   {-15, 28}},
                  hair);
            shape({{9, 8.5f}, {17, 15}, {20, 27}, {18, 43}, {15, 29}, {11, 24}, {6, 27}, {3, 23}}, shadow(0.3f));
            shape({{-17, 20}, {-10, 12}, {-2, 11}, {-8, 19}}, gleam(0.35f));
            break;
        case Hair::Fringe:
            shape({{-18, 43}, {-21, 28}, {-20, 17}, {-13, 13},   {-11, 8},  {-3, 9},     {3, 5.5f},
                   {8, 10},   {16, 10},  {17, 16},  {21.5f, 23}, {18, 43},  {15, 29},    {12, 33},
                   {8, 26},   {3, 33},   {-1, 26},  {-8, 32},    {-10, 26}, {-15.5f, 31}},
                  hair);
            shape({{-17, 20}, {-9, 12}, {3, 11}, {-5, 16}, {-7, 21}, {-10, 17}}, Color::hex(0x9fc4e0, 0.2f));
            break;
        case Hair::HardHat:
            paintHardHat();
            break;
        }
    }

    void paintHardHat() {
        // The shadow that the hat casts on the brow. The brim is painted after it and ends at
        // 31.5, so what stays visible is the part below.
        shape({{-18, 30}, {18, 30}, {18, 37}, {-18, 34}}, shadow(0.3f));
        pair({{0, 7}, {10, 8.5f}, {18, 15}, {21, 27}, {0, 27}}, SAFETY_ORANGE);
        pair({{0, 26}, {21, 26}, {25, 31}, {0, 31.5f}}, SAFETY_ORANGE.shaded(0.8f));
        oval({0, 18}, Vec2(6), GEAR);
        oval({0, 18}, Vec2(4.3f), Color::hex(0xfff0c0));
    }

    void paintHeadset() {
        shape({{18.5f, 39}, {23, 38}, {25, 42}, {24.5f, 50}, {21, 53}, {18, 51}}, GEAR.shaded(1.4f));
        shape({{21, 51}, {22, 52.5f}, {18, 62}, {10, 65}, {10, 63.6f}, {17, 61}}, GEAR.shaded(1.8f));
        oval({9.5f, 64.3f}, {2.2f, 1.5f}, GEAR);
        oval({22, 44}, Vec2(1), RIM_LIGHT.withAlpha(1));
    }

    const Sitter& sitter;
    Sketch sheet{PIXELS, Color::hex(0x11242b)};
};

} // namespace

PicturePtr marine(int marineNumber) {
    static std::array<PicturePtr, MARINES.size()> painted;
    // at() throws for a number outside the table, 0 included, since -1 turns into a huge index.
    // That also guards the unchecked lookup two lines down.
    PicturePtr& portrait = painted.at(marineNumber - 1);
    if (!portrait)
        portrait = Studio(MARINES[marineNumber - 1]).paint();
    return portrait;
}

PicturePtr miner() {
    static const PicturePtr portrait = Studio(MINER).paint();
    return portrait;
}

} // namespace lw::Portraits
