/*
 * Decodes PNG and JPEG files into RGBA pixels, encodes pixels as PNG, and scales and crops
 * pictures. A file is measured from its own bytes first: sensibleSizeOf finds the declared size,
 * and loadSurface hands the file to the SDL decoder only if that size is within the limits. A Size
 * of zero width means refusal, which measure and decode report as nullopt. Pixels are stored row
 * by row, 4 bytes each with no padding between rows, and the code that copies or encodes them
 * relies on that.
 */
#include "engine/core/picture.h"

#include <SDL_image.h>

#include <cstring>

namespace lw {
namespace {

using Bytes = std::span<const std::uint8_t>;
using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// 64 bits wide, so that a four-byte PNG field is read without turning negative.
struct Size {
    std::int64_t width = 0, height = 0;
};

std::int64_t bigEndian(Bytes bytes) {
    std::int64_t value = 0;
    for (const std::uint8_t byte : bytes)
        value = value << 8 | byte;
    return value;
}

// The 8-byte signature is followed by the first chunk's length and type, 4 bytes each, which puts
// the width at 16 and the height at 20.
Size declaredPngSize(Bytes file) {
    return file.size() < 24 ? Size{} : Size{bigEndian(file.subspan(16, 4)), bigEndian(file.subspan(20, 4))};
}

// No size either unless every chunk, up to the last, lies within the file: the decoder reads on past the end of one
// that claims more than the file holds, and would spend minutes inflating bytes that are not there.
Size declaredWholePngSize(Bytes file) {
    // A chunk's data is framed by a length, a type and a checksum of 4 bytes each.
    constexpr std::size_t SIGNATURE_SIZE = 8, CHUNK_FRAME_SIZE = 12;
    for (std::size_t at = SIGNATURE_SIZE; at + CHUNK_FRAME_SIZE <= file.size();) {
        const auto length = static_cast<std::size_t>(bigEndian(file.subspan(at, 4)));
        // Compared by subtraction, which the loop condition keeps from going below zero, and not
        // by adding a length taken from the file.
        if (length > file.size() - at - CHUNK_FRAME_SIZE)
            return {};
        if (std::memcmp(&file[at + 4], "IEND", 4) == 0)
            return declaredPngSize(file);
        at += CHUNK_FRAME_SIZE + length;
    }
    return {};
}

// No size for a file that is cut short: the decoder would fill the rest of it with grey and call that a success.
Size declaredJpegSize(Bytes file) {
    constexpr std::uint8_t START_OF_SCAN = 0xda;
    constexpr std::uint8_t END_OF_IMAGE[] = {0xff, 0xd9};
    Size size;
    for (std::size_t at = 2; at + 9 < file.size() && file[at] == 0xff;) {
        const std::uint8_t marker = file[at + 1];
        // Compressed data starts here, which cannot be stepped through by segment lengths, so the
        // end marker is searched for instead.
        if (marker == START_OF_SCAN)
            return std::ranges::search(file.subspan(at), END_OF_IMAGE).empty() ? Size{} : size;
        // Markers 0xc0 to 0xcf open a frame, except for these three, whose segments hold no
        // picture size.
        const bool startsFrame = (marker & 0xf0) == 0xc0 && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
        // In a frame header the height comes before the width.
        if (startsFrame && size.width == 0)
            size = {bigEndian(file.subspan(at + 7, 2)), bigEndian(file.subspan(at + 5, 2))};
        // A segment's length counts its own 2 bytes but not the marker's, so a length of 16 moves
        // on by 18. A repeated 0xff is padding, passed one byte at a time.
        at += marker == 0xff ? 1 : 2 + static_cast<std::size_t>(bigEndian(file.subspan(at + 2, 2)));
    }
    return {};
}

bool isPng(Bytes file) {
    return file.size() > 4 && std::memcmp(file.data(), "\x89PNG", 4) == 0;
}

bool isJpeg(Bytes file) {
    return file.size() > 2 && file[0] == 0xff && file[1] == 0xd8;
}

bool isSensible(Size size) {
    // The sides are tested first, since the product of two unchecked four-byte numbers could
    // overflow.
    return std::min(size.width, size.height) > 0 && std::max(size.width, size.height) <= Picture::LONGEST_SIDE &&
           size.width * size.height <= Picture::MOST_PIXELS;
}

Size sensibleSizeOf(Bytes file) {
    const Size size = isPng(file) ? declaredWholePngSize(file) : isJpeg(file) ? declaredJpegSize(file) : Size{};
    return isSensible(size) ? size : Size{};
}

Surface loadSurface(Bytes file, int longestSide) {
    const Size size = sensibleSizeOf(file);
    if (size.width == 0 || std::max(size.width, size.height) > longestSide)
        return {nullptr, SDL_FreeSurface};
    SDL_RWops* stream = SDL_RWFromConstMem(file.data(), static_cast<int>(file.size()));
    const Surface loaded(isPng(file) ? IMG_LoadPNG_RW(stream) : IMG_LoadJPG_RW(stream), SDL_FreeSurface);
    SDL_RWclose(stream);
    // RGBA32 means the bytes r, g, b, a in memory order on any machine, which is the layout of
    // Picture's pixels.
    return {loaded ? SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr, SDL_FreeSurface};
}

} // namespace

Picture::Picture(int width, int height, Color fill)
    : columns(std::max(width, 0)), rows(std::max(height, 0)), pixels(std::size_t{4} * columns * rows) {
    if (pixels.empty())
        return;
    setPixel(0, 0, fill);
    // Each byte repeats the one 4 before it, which spreads the first pixel over the whole picture.
    for (std::size_t i = 4; i < pixels.size(); ++i)
        pixels[i] = pixels[i - 4];
}

std::optional<Picture::Extent> Picture::measure(Bytes file) {
    const Size size = sensibleSizeOf(file);
    if (size.width == 0)
        return std::nullopt;
    return Extent{static_cast<int>(size.width), static_cast<int>(size.height)};
}

std::optional<Picture> Picture::decode(Bytes file, int longestSide) {
    const Surface surface = loadSurface(file, longestSide);
    if (!surface)
        return std::nullopt;
    Picture picture(surface->w, surface->h);
    const std::size_t rowBytes = std::size_t{4} * picture.columns;
    // Copied row by row because the surface's pitch may be longer than a row of pixels.
    for (std::size_t y = 0; y < static_cast<std::size_t>(picture.rows); ++y)
        std::memcpy(&picture.pixels[y * rowBytes], static_cast<const char*>(surface->pixels) + y * surface->pitch,
                    rowBytes);
    return picture;
}

std::vector<std::uint8_t> Picture::encodePng() const {
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(pixels.data()), columns, rows,
                                                             32, 4 * columns, SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    // More than the format can need, even for noise.
    std::vector<std::uint8_t> file(pixels.size() * 3 / 2 + 4096);
    SDL_RWops* stream = SDL_RWFromMem(file.data(), static_cast<int>(file.size()));
    // The 0 leaves the stream open, so that its position can then tell how many bytes were
    // written.
    const bool written = surface && IMG_SavePNG_RW(surface.get(), stream, 0) == 0;
    file.resize(static_cast<std::size_t>(SDL_RWtell(stream)));
    SDL_RWclose(stream);
    if (!written)
        throw std::runtime_error(std::string("cannot encode a picture: ") + SDL_GetError());
    return file;
}

// A position outside the picture reads the nearest edge pixel; an empty picture reads as
// transparent black.
Color Picture::pixel(int x, int y) const {
    if (pixels.empty())
        return {0, 0, 0, 0};
    const std::uint8_t* p =
        &pixels[std::size_t{4} * (std::clamp(y, 0, rows - 1) * columns + std::clamp(x, 0, columns - 1))];
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

void Picture::setPixel(int x, int y, Color color) {
    if (x < 0 || y < 0 || x >= columns || y >= rows)
        return;
    std::uint8_t* p = &pixels[std::size_t{4} * (y * columns + x)];
    // Adding 0.5 rounds to the nearest byte: 0.5 becomes 127.5 + 0.5 = 128.
    for (const float channel : {color.r, color.g, color.b, color.a})
        *p++ = static_cast<std::uint8_t>(clamp01(channel) * 255 + 0.5f);
}

Picture Picture::resized(int width, int height) const {
    Picture result(width, height);
    for (int y = 0; y < height; ++y) {
        const int top = y * rows / height, bottom = std::max(top + 1, (y + 1) * rows / height);
        for (int x = 0; x < width; ++x) {
            // Each target pixel averages a block of source pixels: from 5 columns to 2, the blocks
            // are 0 to 1 and 2 to 4. When enlarging, the max keeps a block at least one pixel
            // wide.
            const int left = x * columns / width, right = std::max(left + 1, (x + 1) * columns / width);
            // Weighted by alpha, so that transparent pixels lend no colour to their neighbours.
            Vec4 sum{};
            for (int sourceY = top; sourceY < bottom; ++sourceY)
                for (int sourceX = left; sourceX < right; ++sourceX) {
                    const Color source = pixel(sourceX, sourceY);
                    sum += Vec4(source.r, source.g, source.b, 1) * source.a;
                }
            // Colour is divided by the summed alpha, alpha by the pixel count: opaque red beside a
            // transparent pixel gives red at 0.5. A fully transparent block keeps the new
            // picture's fill.
            if (sum.a > 0)
                result.setPixel(
                    x, y,
                    {sum.r / sum.a, sum.g / sum.a, sum.b / sum.a, sum.a / float((bottom - top) * (right - left))});
        }
    }
    return result;
}

// Where the rectangle reaches past the picture, the edge pixels are repeated, as pixel clamps its
// position.
Picture Picture::cropped(int left, int top, int width, int height) const {
    Picture result(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            result.setPixel(x, y, pixel(left + x, top + y));
    return result;
}

} // namespace lw
