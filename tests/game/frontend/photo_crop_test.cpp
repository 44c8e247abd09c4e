#include "game/frontend/photo_crop.h"

#include <gtest/gtest.h>

namespace lw {
namespace {

using namespace PhotoCrop;

TEST(PhotoCrop, BringsTheShorterSideTo150AndCutsTheMiddleWhenNotDragged) {
    const struct {
        Size picked;
        Size fitted;
        Origin middle;
    } cases[] = {
        {{300, 200}, {225, 150}, {38, 0}}, // 37.5 goes to the even 38
        {{200, 300}, {150, 225}, {0, 38}},
        {{4032, 3024}, {200, 150}, {25, 0}},
        {{1000, 1000}, {150, 150}, {0, 0}},
        // Nearly square: the longer side comes out at 150 too, and the whole picture is the photo.
        {{601, 600}, {150, 150}, {0, 0}},
        {{250, 260}, {150, 156}, {0, 3}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(testing::Message() << each.picked.width << " x " << each.picked.height);
        EXPECT_EQ(fittedSize(each.picked.width, each.picked.height), each.fitted);
        EXPECT_EQ(cropOrigin(each.fitted, {40, -12}, {40, -12}), each.middle);
    }
}

TEST(PhotoCrop, ADragShowsTheOtherSideAndTheCutStaysInsideThePicture) {
    const Vec2 opening{10, 20};
    // Moving the picture right brings its left side under the frame.
    EXPECT_EQ(cropOrigin({225, 150}, opening, opening + Vec2(30, 0)), (Origin{8, 0}));
    EXPECT_EQ(cropOrigin({225, 150}, opening, opening + Vec2(500, 0)), (Origin{0, 0}));
    EXPECT_EQ(cropOrigin({225, 150}, opening, opening - Vec2(500, 0)), (Origin{75, 0}));
    // Moving it up brings its lower rows under the frame.
    EXPECT_EQ(cropOrigin({150, 225}, opening, opening + Vec2(0, 30)), (Origin{0, 8}));
    EXPECT_EQ(cropOrigin({150, 225}, opening, opening - Vec2(0, 900)), (Origin{0, 75}));
}

// Rows of the picture in memory run from the top, while the origin counts from the bottom.
TEST(PhotoCrop, CutsTheSquareCountedFromTheBottomLeft) {
    Picture picture(160, 170, Color::hex(0x000000));
    picture.setPixel(3, 169 - 5, Color::hex(0xff0000)); // x 3, 5 rows up from the bottom
    const Picture square = squareAt(picture, {3, 5});
    EXPECT_EQ(square.width(), SIZE);
    EXPECT_EQ(square.height(), SIZE);
    EXPECT_EQ(square.pixel(0, SIZE - 1), Color::hex(0xff0000));
    EXPECT_EQ(square.pixel(1, SIZE - 1), Color::hex(0x000000));
}

TEST(PhotoCrop, ResizesByTakingTheNearestPixel) {
    Picture stripes(4, 1);
    for (int x = 0; x < 4; ++x)
        stripes.setPixel(x, 0, x % 2 ? Color::hex(0xffffff) : Color::hex(0x000000));
    const Picture half = resizedByPoint(stripes, {2, 1});
    // No greys: each new pixel is one of the old ones.
    EXPECT_EQ(half.pixel(0, 0), Color::hex(0xffffff));
    EXPECT_EQ(half.pixel(1, 0), Color::hex(0xffffff));
    const Picture doubled = resizedByPoint(stripes, {8, 2});
    EXPECT_EQ(doubled.pixel(2, 1), Color::hex(0xffffff));
    EXPECT_EQ(doubled.pixel(5, 0), Color::hex(0x000000));
}

} // namespace
} // namespace lw
