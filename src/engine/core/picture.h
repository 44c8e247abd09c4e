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
    // Room for any camera's photograph, and none for a header that asks for gigabytes.
    static constexpr int LONGEST_SIDE = 16384;
    static constexpr std::int64_t MOST_PIXELS = 64'000'000;

    Picture() = default;
    Picture(int width, int height, Color fill = {0, 0, 0, 0});

    // The size in pixels.
    struct Extent {
        int width = 0;
        int height = 0;
    };

    // The size that a PNG or a JPEG declares, read from the file without decoding it: nothing for anything else and
    // for a file that decode() refuses unread, such as one that is cut short or of absurd size.
    [[nodiscard]] static std::optional<Extent> measure(std::span<const std::uint8_t> file);
    // Reads a PNG or a JPEG; nothing for anything else, for a damaged file, for a picture of absurd size and for one
    // with a side longer than `longestSide`, which are refused before any decoding.
    [[nodiscard]] static std::optional<Picture> decode(std::span<const std::uint8_t> file,
                                                       int longestSide = LONGEST_SIDE);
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
