/*
 * Runs decodeUtf8() over valid and malformed byte strings, compares the characters with a table,
 * and sends them through encodeUtf8() and back. The table covers the limits of each sequence
 * length as well as bytes that cannot start or continue a character.
 */
#include "engine/ui/glyph_source.h"

#include <gtest/gtest.h>

namespace lw {
namespace {

// Each malformed sequence, as far as it goes, is one replacement character, and what comes back out is UTF-8 again.
TEST(Utf8Test, OnlyCharactersComeThroughAndEachMalformedSequenceIsOneReplacement) {
    // U+FFFD, the standard replacement character.
    constexpr char32_t R = 0xfffd;
    const struct {
        const char* what;
        std::string bytes;
        std::u32string characters;
    } cases[]{
        {"one to four bytes", "a\xc3\xab\xe2\x82\xac\xf0\x9f\x98\x80", U"a\u00eb\u20ac\U0001f600"},
        {"the first and last of each length", "\x7f\xc2\x80\xdf\xbf\xe0\xa0\x80\xef\xbf\xbf\xf4\x8f\xbf\xbf",
         U"\x7f\u0080\u07ff\u0800\uffff\U0010ffff"},
        {"overlong forms", "\xc0\xaf\xc1\xbf\xe0\x80\xaf\xf0\x80\x80\xaf", {R, R, R, R, R, R, R, R, R, R, R}},
        {"surrogates", "\xed\xa0\x80\xed\xbf\xbf\xed\x9f\xbf", {R, R, R, R, R, R, 0xd7ff}},
        {"beyond U+10FFFF", "\xf4\x90\x80\x80\xf5\x80\x80\x80\xff\xfe", {R, R, R, R, R, R, R, R, R, R}},
        {"cut short, then a character", "\xe2\x82(\xf0\x9f\x98", {R, U'(', R}},
        {"stray continuations", "\x80\xbfx", {R, R, U'x'}},
        {"the roster's surname",
         "\xff\xfe\xc3(Bad\xe2\x82\xed\xa0\x80\xf4\x90\x80\x80"
         "End",
         {R, R, R, U'(', U'B', U'a', U'd', R, R, R, R, R, R, R, R, U'E', U'n', U'd'}},
    };
    for (const auto& tried : cases) {
        const std::u32string decoded = decodeUtf8(tried.bytes);
        EXPECT_EQ(decoded, tried.characters) << tried.what;
        // Decoding leaves nothing but valid characters, replacements included, so encoding and
        // decoding again must change nothing.
        EXPECT_EQ(decodeUtf8(encodeUtf8(decoded)), decoded) << tried.what;
    }
    // The encoder replaces surrogates and values above U+10FFFF itself. The expected literal is
    // split because an a directly after \xbd would be read as another hex digit.
    EXPECT_EQ(encodeUtf8(std::u32string{0xd800, 0x110000, U'a'}), "\xef\xbf\xbd\xef\xbf\xbd"
                                                                  "a");
}

} // namespace
} // namespace lw
