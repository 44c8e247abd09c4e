/*
 * Checks the plain functions behind the read-outs: health bars, service prices and marines' names.
 */
#include "game/interface/bar_text.h"
#include "game/interface/marine_identity.h"
#include "game/interface/service_prices.h"

#include <gtest/gtest.h>

namespace lw {
namespace {

TEST(ReadOutsTest, ABarCellLightsOnlyAboveItsTenth) {
    EXPECT_EQ(barText(1, HEALTH_BAR_PREFIX), "H 1111111111");
    // The tenth cell needs more than 0.9, so exactly 18 / 20 lights nine.
    EXPECT_EQ(barText(18.0f / 20), "1111111110");
    EXPECT_EQ(barText(35.0f / 70), "1111100000");
    EXPECT_EQ(barText(0.001f), "1000000000");
    EXPECT_EQ(barText(0), "0000000000");
}

// The third price is 25 * 0.5 = 12.5, which rounds to 12. A level already reached has no price.
TEST(ReadOutsTest, AServiceCostsTheMissingPointsWithHalvesToEven) {
    EXPECT_EQ(servicePrice(0.4f, 50, 2), 20);
    EXPECT_EQ(servicePrice(0.6f, 100, 3), 120);
    EXPECT_EQ(servicePrice(0.5f, 75, 0.5f), 12);
    EXPECT_EQ(servicePrice(0.5f, 50, 2), std::nullopt);
}

TEST(ReadOutsTest, NamesAreNeverCutInsideALetter) {
    EXPECT_EQ(initialOf(""), "");
    EXPECT_EQ(initialOf("Ada"), "A");
    EXPECT_EQ(initialOf("Émile"), "É");
    EXPECT_EQ(upperCase("Müller-Øst 李"), "MÜLLER-ØST 李");
}

} // namespace
} // namespace lw
