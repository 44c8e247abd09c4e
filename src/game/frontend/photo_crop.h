#pragma once

#include "engine/core/picture.h"

// The arithmetic of a crew photo: a picked picture is brought down to 150 pixels on its shorter side, and a square of
// 150 is cut from it. Crop origins count from the picture's bottom left, with rows upwards like screen y.
namespace lw::PhotoCrop {

inline constexpr int SIZE = 150;

struct Size {
    int width = 0;
    int height = 0;

    bool operator==(const Size&) const = default;
};

struct Origin {
    int x = 0;
    int y = 0;

    bool operator==(const Origin&) const = default;
};

// The shorter side becomes SIZE and the longer keeps the proportion, rounded halves to even.
[[nodiscard]] Size fittedSize(int width, int height);

// Each new pixel takes the colour of the old one nearest its centre.
[[nodiscard]] Picture resizedByPoint(const Picture& picture, Size size);

// Where the square under the frame begins, for a picture of `size` that has been dragged from `opening` to `current`.
// One unit of drag is one pixel of the picture. A picture with no side above SIZE gives the origin.
[[nodiscard]] Origin cropOrigin(Size size, Vec2 opening, Vec2 current);

// The square of SIZE whose bottom left is `origin`.
[[nodiscard]] Picture squareAt(const Picture& picture, Origin origin);

} // namespace lw::PhotoCrop
