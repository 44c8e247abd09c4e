/*
 * Scales a picture, turns a drag into a crop position and cuts the square, keeping no state
 * between calls.
 */
#include "game/frontend/photo_crop.h"

namespace lw::PhotoCrop {

Size fittedSize(int width, int height) {
    // 400 by 300 becomes 200 by 150. Small pictures are enlarged: 100 by 50 becomes 300 by 150.
    if (width > height)
        return {roundToInt(float(width) / float(height) * float(SIZE)), SIZE};
    if (height > width)
        return {SIZE, roundToInt(float(height) / float(width) * float(SIZE))};
    return {SIZE, SIZE};
}

Picture resizedByPoint(const Picture& picture, Size size) {
    Picture result(size.width, size.height);
    for (int y = 0; y < size.height; ++y) {
        // The new pixel's centre, (y + 0.5) * old / new, doubled to stay in integers: from 300
        // rows to 150, row 0 reads row 1 and row 149 reads row 299.
        const int sourceY = int((std::int64_t{2} * y + 1) * picture.height() / (std::int64_t{2} * size.height));
        for (int x = 0; x < size.width; ++x) {
            const int sourceX = int((std::int64_t{2} * x + 1) * picture.width() / (std::int64_t{2} * size.width));
            result.setPixel(x, y, picture.pixel(sourceX, sourceY));
        }
    }
    return result;
}

Origin cropOrigin(Size size, Vec2 opening, Vec2 current) {
    const auto along = [](int length, float opened, float now) {
        // A length of 200 rests at 25, the middle; dragging the picture by +10 gives 15, and the
        // limits are 0 and 50.
        const int start = roundToInt(opened - now + float(length - SIZE) * 0.5f);
        return std::min(std::max(start, 0), length - SIZE);
    };
    if (size.width > SIZE)
        return {along(size.width, opening.x, current.x), 0};
    if (size.height > SIZE)
        return {0, along(size.height, opening.y, current.y)};
    return {};
}

Picture squareAt(const Picture& picture, Origin origin) {
    // Turns the bottom-up origin into a top row: height 200 with y 0 gives row 50.
    return picture.cropped(origin.x, picture.height() - SIZE - origin.y, SIZE, SIZE);
}

} // namespace lw::PhotoCrop
