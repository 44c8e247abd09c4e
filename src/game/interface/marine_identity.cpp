/*
 * Cuts and raises names byte by byte without splitting a UTF-8 letter, and switches a portrait
 * between a custom photo and the stock pictures.
 */
#include "game/interface/marine_identity.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"

namespace lw {

std::string initialOf(std::string_view name) {
    // In UTF-8 the bytes after a letter's first have 10 as their top bits. É is c3 89, so the 89
    // is counted in and the length becomes 2.
    const auto continuesLetter = [](char byte) { return (byte & 0xc0) == 0x80; };
    // Starting from 1 is right for an empty name too, as substr cuts the length to what is there.
    std::size_t length = 1;
    while (length < name.size() && continuesLetter(name[length]))
        ++length;
    return std::string(name.substr(0, length));
}

std::string upperCase(std::string text) {
    constexpr int CASE_OFFSET = 'a' - 'A';
    constexpr unsigned char LATIN_1_LEAD = 0xc3;
    constexpr unsigned char DIVISION_SIGN = 0xb7;
    unsigned char previous = 0;
    for (char& byte : text) {
        const auto code = static_cast<unsigned char>(byte);
        const bool isAsciiLower = code >= 'a' && code <= 'z';
        // After the lead byte c3, small letters lie 0x20 above their capitals, as in ASCII: é, c3
        // a9, becomes c3 89. The range stops short of bf, ÿ, whose capital does not share that
        // lead byte.
        const bool isLatinLower = previous == LATIN_1_LEAD && code >= 0xa0 && code <= 0xbe && code != DIVISION_SIGN;
        if (isAsciiLower || isLatinLower)
            byte = static_cast<char>(code - CASE_OFFSET);
        previous = code;
    }
    return text;
}

void showPortrait(int marineNumber, std::span<const Ref<SceneObject>> stockPortraits, const PicturePtr& photo,
                  RawImage& photoImage) {
    // Marine numbers start at 1, so marine 3 has the portrait at index 2. A number that matches
    // none leaves them all off.
    for (int i = 0; i < std::ssize(stockPortraits); ++i)
        stockPortraits[i]->setActive(!photo && i + 1 == marineNumber);
    photoImage.picture = photo;
    photoImage.object().setActive(photo != nullptr);
}

} // namespace lw
