#pragma once

#include "engine/core/math.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace lw {

// An image in memory: 8-bit RGBA, not premultiplied, rows from the top.
class Picture {
public:
    Picture() = default;
    Picture(int width, int height, Color fill = {0, 0, 0, 0});

    // Reads a PNG or a JPEG; nothing for anything else, for a damaged file and for a picture of absurd size.
    [[nodiscard]] static std::optional<Picture> decode(std::span<const std::uint8_t> file);
    [[nodiscard]] std::vector<std::uint8_t> encodePng() const;

    [[nodiscard]] int width() const { return columns; }
    [[nodiscard]] int height() const { return rows; }
    [[nodiscard]] std::span<const std::uint8_t> bytes() const { return pixels; }
    [[nodiscard]] std::span<std::uint8_t> bytes() { return pixels; }

    // Reading outside the picture gives the nearest edge pixel; writing there does nothing.
    [[nodiscard]] Color pixel(int x, int y) const;
    void setPixel(int x, int y, Color color);

    // Each new pixel is the average of the old ones that it covers.
    [[nodiscard]] Picture resized(int width, int height) const;
    [[nodiscard]] Picture cropped(int left, int top, int width, int height) const;

private:
    int columns = 0;
    int rows = 0;
    std::vector<std::uint8_t> pixels;
};

// A picture that is shown somewhere. It never changes, so the renderer uploads it once.
using PicturePtr = std::shared_ptr<const Picture>;

} // namespace lw
