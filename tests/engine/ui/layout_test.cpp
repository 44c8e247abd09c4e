/*
 * Checks where elements end up: by their Place, by a parent's Layout, by their transform, and
 * finally as vertices in the draw list. Boxes are worked out by hand for a 1280 by 720 screen with
 * y counted from the bottom. Changes to the resolution, a Layout or a child's visibility must show
 * in the very next query, since the tests run no frame in between.
 */
#include "engine/ui/draw_list.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "support/ui_test.h"

namespace lw {
namespace {

using LayoutTest = UiTest;

TEST_F(LayoutTest, ElementsKeepToTheirEdgesAndScaleByHeight) {
    const SceneObject& corner = child(canvas, Place::bottomRight(10, 20, 100, 40)).hide();
    const SceneObject& strip = child(canvas, Place::top(8, 0, 0, 30));
    // A hidden element still has a box: 1280 - 10 - 100 = 1170 on the left, 20 at the bottom.
    EXPECT_EQ(boxOf(corner), (Box2{{1170, 20}, {1270, 60}}));
    EXPECT_EQ(boxOf(strip), (Box2{{8, 690}, {1272, 720}}));
    Screen::setResolution(1920, 1440);
    EXPECT_EQ(boxOf(corner), (Box2{{1700, 40}, {1900, 120}}));
    // At twice the reference height a unit is two pixels, so 1920 pixels are 960 units, less a
    // margin of 8 on either side.
    EXPECT_EQ(strip.get<UiRect>()->size(), Vec2(944, 30));
}

TEST_F(LayoutTest, RowsShareWhatIsLeftAndGridsWrap) {
    SceneObject& row = child(canvas, Place::bottomLeft(0, 0, 320, 50));
    Layout& layout = row.add<Layout>(Layout::Row, 10.0f);
    child(row, Place::cell(100, 30));
    SceneObject& second = child(row, Place::cell());
    const SceneObject& third = child(row, Place::cell());
    EXPECT_EQ(boxOf(*row.children()[0]), (Box2{{0, 10}, {100, 40}}));
    // From 320 the fixed 100 and two gaps of 10 leave 200, or 100 for either flexible cell. With
    // one hidden, its gap goes as well and 210 are left for the other.
    EXPECT_EQ(boxOf(third), (Box2{{220, 0}, {320, 50}}));
    second.hide();
    EXPECT_EQ(boxOf(third), (Box2{{110, 0}, {320, 50}}));

    second.show();
    layout.kind = Layout::Grid;
    layout.columns = 2;
    // Three children in two columns need two rows: (320 - 10) / 2 = 155 wide and (50 - 10) / 2 =
    // 20 high. The third starts the lower row.
    EXPECT_EQ(boxOf(third), (Box2{{0, 0}, {155, 20}}));
}

TEST_F(LayoutTest, AChildThatSharesARowTakesNoLessThanItsLeastAndTheOthersShareTheRest) {
    SceneObject& row = child(canvas, Place::bottomLeft(0, 0, 330, 50));
    row.add<Layout>(Layout::Row, 10.0f);
    const SceneObject& first = child(row, Place::cell());
    const SceneObject& wide = child(row, Place::cell().atLeast(150));
    const SceneObject& last = child(row, Place::cell().atLeast(60));
    // Equal shares of 310 would be about 103, less than the 150 that the middle cell needs. It
    // gets its 150, and the other two split the remaining 160.
    EXPECT_EQ(boxOf(first), (Box2{{0, 0}, {80, 50}}));
    EXPECT_EQ(boxOf(wide), (Box2{{90, 0}, {240, 50}}));
    EXPECT_EQ(boxOf(last), (Box2{{250, 0}, {330, 50}}));

    // With room enough, the least changes nothing.
    row.get<UiRect>()->place = Place::bottomLeft(0, 0, 620, 50);
    EXPECT_EQ(boxOf(wide), (Box2{{210, 0}, {410, 50}}));
}

TEST_F(LayoutTest, TheTransformTurnsScalesAndMovesAnElementForThePointerToo) {
    SceneObject& needle = add<Image>(Place::centre(50, 0, 100, 10)).object();
    UiRect& rect = *needle.get<UiRect>();
    // The pivot at the left end puts the turning point at (640, 360). Turned upright and doubled,
    // the needle reaches up to y 560 and no longer covers (700, 360).
    rect.pivot = {0, 0.5f};
    needle.setLocalEulerAngles({0, 0, 90}).setLocalScale(2);
    EXPECT_TRUE(Ui::isOverUi({640, 550}));
    EXPECT_FALSE(Ui::isOverUi({700, 360}));
    rect.setScreenPosition({100, 200});
    EXPECT_LT(distance(rect.screenPosition(), Vec2(100, 200)), 0.01f);
}

TEST(TextLayout, WrapsBetweenWordsAndSurvivesMalformedBytes) {
    const float cell = layOutText("M", Font::Mono).size.x;
    const auto lines = [&](std::string_view text) {
        return roundToInt(layOutText(text, Font::Mono, Align::Start, 7 * cell).size.y / LINE_HEIGHT);
    };
    EXPECT_EQ(lines("one two"), 1);
    // Width goes by characters: these 8 exceed the 7 cells, while the 7 of the next case fit
    // despite their 14 bytes.
    EXPECT_EQ(lines("één twéé"), 2);
    EXPECT_EQ(lines("ééééééé"), 1);
    EXPECT_EQ(lines("one\n\ntwo"), 3);
    // A word longer than the line is broken: 20 characters make 7, 7 and 6.
    EXPECT_EQ(lines("unbreakable_and_long"), 3);
    EXPECT_EQ(layOutText("a\xe2\x82z\xff", Font::Mono).glyphs.size(), 4u);
}

TEST_F(LayoutTest, TextNeverLeavesItsRectangle) {
    for (const TextFit fit : {TextFit::Shrink, TextFit::Wrap}) {
        Text& text = add<Text>(Place::topLeft(100, 100, 120, 40), "OK", TextStyle{.size = 24, .fit = fit});
        EXPECT_EQ(text.fittedTo({120, 40}).size, 24);
        text.setText("Requesting permission to engage the nest in the northern sector");
        const UiDrawList& list = Ui::draw(720);
        ASSERT_FALSE(list.vertices.empty());
        // The draw list counts y from the top, so the Place's offsets serve directly as the box's
        // corner. The box is widened by 3 on every side as tolerance.
        for (const UiDrawList::Vertex& vertex : list.vertices)
            ASSERT_TRUE((Box2{{100, 100}, {220, 140}}.inset(-3).contains(vertex.position)));
    }
}

TEST_F(LayoutTest, ShapesIconsAndTextsShareOneBatchAtTheTargetsDensity) {
    for (int icon = 0; icon <= static_cast<int>(Icon::Speaker); ++icon)
        add<Image>(Place::topLeft(0, 0, 24, 24), static_cast<Icon>(icon), Color{});
    add<Image>(Place::topLeft(0, 0, 50, 50), Color{}, Image::Panel);
    add<Text>(Place::fill(), "H 1100", TextStyle{Font::Bar});
    // The W is added last so that its corners are the final vertices, from which the lambda below
    // measures its width in atlas texels.
    add<Text>(Place::fill(), "W", TextStyle{Font::Title, 20});
    const auto texelsOfLastGlyph = [](int pixelHeight) {
        const UiDrawList& list = Ui::draw(pixelHeight);
        EXPECT_EQ(list.batches.size(), 1u);
        return (list.vertices.end()[-2].uv.x - list.vertices.end()[-1].uv.x) * static_cast<float>(list.atlas->side());
    };
    // Three times the pixel height must give clearly more texels; 2.4 leaves room for rounding.
    EXPECT_GT(texelsOfLastGlyph(2160), 2.4f * texelsOfLastGlyph(720));
}

} // namespace
} // namespace lw
