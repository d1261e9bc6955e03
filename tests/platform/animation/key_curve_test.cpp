/*
 * Checks the arithmetic under the animations: easing functions, points along a spline, and curves
 * parsed from key texts. These are plain functions of a share or a time, so the tests compare
 * numbers and need no scene.
 */
#include "platform/animation/key_curve.h"

#include <gtest/gtest.h>

#include "platform/animation/spline.h"

namespace Quorvane {
namespace {

TEST(Ease, EveryEaseRunsFromZeroToOneWithoutAJump) {
    for (const char* name : {"linear", "smooth", "in-sine", "out-sine", "in-quad", "out-quad", "in-back", "out-back",
                             "out-elastic", "out-bounce"}) {
        const Ease ease = EaseNamed(name).value();
        // Shares a thousandth apart may differ by 0.02 at most, so even the steepest ease may rise
        // no faster than 20 times linear.
        for (int i = 0; i < 1000; ++i)
            ASSERT_NEAR(Eased(ease, float(i) / 1000), Eased(ease, float(i + 1) / 1000), 0.02f) << name << " at " << i;
    }
    // The back easings overshoot by a tenth and mirror each other: 1 - 1.1 at 0.58 is -0.1 at
    // 0.42.
    EXPECT_NEAR(Eased(Ease::OutBack, 0.58f), 1.1f, 0.005f);
    EXPECT_NEAR(Eased(Ease::InBack, 0.42f), -0.1f, 0.005f);
}

TEST(Spline, IsTravelledAtAnEvenSpeedAndGoesOnPastItsEnds) {
    // Points that coincide make stretches of no length, which must not upset the division of the
    // way.
    const Spline line({{0, 0, 0}, {1, 0, 0}, {1, 0, 0}, {1, 0, 0}});
    EXPECT_EQ(line.At(1), Vec3(1, 0, 0));
    // The first leg is 3 long and the second 7, yet a share of 0.2 must give 2. Shares outside 0
    // to 1 go on in a line, so 1.1 gives 11.
    const Spline uneven({{0, 0, 0}, {3, 0, 0}, {10, 0, 0}});
    for (const float share : {-0.1f, 0.2f, 0.5f, 1.1f})
        EXPECT_NEAR(uneven.At(share).x, share * 10, 0.01f);
    EXPECT_EQ(Spline({{2, 3, 4}}).At(0.5f), Vec3(2, 3, 4));
}

TEST(KeyCurve, KeysAreTimedSpreadAndEased) {
    // Curves last 2 seconds. Keys without a time are spread between their neighbours: in "1: 4; 6;
    // 1.5: 0" the 6 falls at 1.25, and before 1 the first value holds. Of two keys at one time the
    // later counts. Switch keys do not blend and split the length evenly, so "1; 0" changes at 1.
    const struct {
        const char* keys;
        KeyFormat format;
        bool loop;
        float time;
        float expected;
    } cases[] = {
        {"7", KeyFormat::Number, false, 1, 7},
        {"0; 10; 0", KeyFormat::Number, false, 1, 10},
        {"0; 10", KeyFormat::Number, false, 0.5f, 1.5625f},    // starts gently
        {"0; 10", KeyFormat::Number, true, 0.5f, 2.5f},        // a loop that only rises keeps its speed
        {"0; 10; 20", KeyFormat::Number, false, 1.1f, 11.09f}, // no halt at a key on the way
        {"0; 10; 10", KeyFormat::Number, false, 1.5f, 10},     // and no swing past one
        {"0; 10 linear", KeyFormat::Number, false, 0.5f, 2.5f},
        {"1: 4; 6; 1.5: 0", KeyFormat::Number, false, 0.2f, 4},
        {"1: 4; 6; 1.5: 0", KeyFormat::Number, false, 1.25f, 6},
        {"0; 1: 5; 1: 9; 9", KeyFormat::Number, false, 1, 9},
        {"1; 0", KeyFormat::Switch, false, 0.99f, 1},
        {"1; 0", KeyFormat::Switch, false, 1, 0},
    };
    for (const auto& [keys, format, loop, time, expected] : cases)
        EXPECT_NEAR(KeyCurve::Parse(keys, format, {2, loop, {}}).At(time).x, expected, 0.01f) << keys << " at " << time;
}

TEST(KeyCurve, AWrongKeyIsRefused) {
    // An Offset key takes two numbers. Its time must lie within the length of 2, which 3 does not,
    // and must not go back, as from 1 to 0.5.
    for (const char* keys :
         {"1", "1 2 3 4", "1 x", "1 2;; 3 4", "1 2 bouncy", "soon: 1 2", "3: 1 2", "1: 0 0; 0.5: 1 1"})
        EXPECT_THROW(KeyCurve::Parse(keys, KeyFormat::Offset, {2, false, {}}), std::runtime_error) << keys;
}

} // namespace
} // namespace Quorvane
