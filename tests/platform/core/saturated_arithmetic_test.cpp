/*
 * Runs tables of edge values through the saturating sum, product and truncation, checking that a
 * result outside int stops at the nearer end instead of wrapping round.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/core/math.h"

namespace Quorvane {
namespace {

constexpr int kMost = std::numeric_limits<int>::max();
constexpr int kLeast = std::numeric_limits<int>::min();
// The first whole number above the int range, which a double holds exactly.
constexpr double kTwoToThe31 = 2147483648.0;

TEST(SaturatedArithmetic, SumsAndProductsStopAtTheEndsOfInt) {
    // Rows sit on both sides of a limit: -(2^16) × 2^15 is exactly kLeast and fits, while one more
    // on the right passes it by 65536 and is held there. kLeast × -1 is 2^31, one more than kMost.
    const struct {
        int left, right, sum, product;
    } cases[] = {
        {1 << 30, 1 << 30, kMost, kMost},
        {kMost, 1, kMost, kMost},
        {kLeast, -1, kLeast, kMost},
        {-(1 << 16), 1 << 15, -(1 << 16) + (1 << 15), kLeast},
        {-(1 << 16), (1 << 15) + 1, -(1 << 16) + (1 << 15) + 1, kLeast},
        {kMost, -2, kMost - 2, kLeast},
        {-3, 4, 1, -12},
        {kLeast, kMost, -1, kLeast},
    };
    for (const auto& [left, right, sum, product] : cases) {
        EXPECT_EQ(SaturatedSum(left, right), sum) << left << " + " << right;
        EXPECT_EQ(SaturatedProduct(left, right), product) << left << " × " << right;
    }
}

TEST(SaturatedArithmetic, ARealNumberKeepsItsWholePartWithinTheEndsOfInt) {
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    // Casting a NaN or an out-of-range double to int is undefined in C++, so these must be sorted
    // out before the cast. 2^31 - 0.5 still fits, as its fraction is dropped.
    const struct {
        double value;
        int whole;
    } cases[] = {
        {std::nan(""), 0},
        {-std::nan(""), 0},
        {kInfinity, kMost},
        {-kInfinity, kLeast},
        {kTwoToThe31, kMost},
        {kTwoToThe31 - 0.5, kMost},
        {double{kLeast} - 1, kLeast},
        {double{kLeast}, kLeast},
        {-2.7, -2},
        {2.7, 2},
    };
    for (const auto& [value, whole] : cases)
        EXPECT_EQ(TruncatedInt(value), whole) << value;
}

} // namespace
} // namespace Quorvane
