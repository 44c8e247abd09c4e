/*
 * Fills, filters and clears a TightVector and compares what is left with a std::vector, so both
 * the items and their order count.
 */
#include "engine/core/tight_vector.h"

#include <gtest/gtest.h>

#include <vector>

namespace lw {
namespace {

std::vector<int> contents(const TightVector<int>& items) {
    return {items.begin(), items.end()};
}

TEST(TightVector, GrowingKeepsEveryItemInOrder) {
    TightVector<int> items;
    EXPECT_TRUE(items.empty());
    std::vector<int> expected;
    for (int i = 0; i < 100; ++i) {
        items.push_back(i);
        expected.push_back(i);
    }
    EXPECT_EQ(items.size(), 100U);
    EXPECT_EQ(contents(items), expected);
}

TEST(TightVector, ErasingKeepsTheOrderOfTheRestAndAClearedOneFillsAgain) {
    TightVector<int> items;
    for (int i = 0; i < 9; ++i)
        items.push_back(i);
    // Drops 0, 3 and 6 from 0 to 8; the six others close up without changing places.
    items.eraseIf([](int item) { return item % 3 == 0; });
    EXPECT_EQ(contents(items), (std::vector<int>{1, 2, 4, 5, 7, 8}));
    // A predicate that matches nothing must leave the size alone.
    items.eraseIf([](int) { return false; });
    EXPECT_EQ(items.size(), 6U);

    items.clear();
    EXPECT_TRUE(items.empty());
    items.push_back(42);
    EXPECT_EQ(contents(items), std::vector<int>{42});
}

} // namespace
} // namespace lw
