/*
 * Checks the countdown text and ring fill worked out from a feeding's length and the time passed,
 * each case on a fresh garden.
 */
#include "garden/records/garden_records.h"
#include "garden/windows/villa_lib_window.h"
#include "support/game_test.h"

namespace Quorvane {
namespace {

TEST(FeedCountdown, ShowsWholeSecondsLeftAndRunsTheRingDownFromItsStart) {
    const struct {
        float length;
        float passed;
        const char* text;
        // With time left, the fill is 0.091 plus 0.82 times the share left: 0.911 at the start,
        // and close to 0.091 just before the end. With none left it is 0.
        float ring;
    } cases[] = {
        {0, 0, "需要投喂", 0},
        {600, 600, "需要投喂", 0},
        {600, 650, "需要投喂", 0},
        {600, 0, "10:00", 0.911f},
        {7200, 3475, "01:02:05", 0.091f + 3725 / 7200.0f * 0.82f},
        {600, 475, "02:05", 0.091f + 125 / 600.0f * 0.82f},
        // A fraction of a second left over never shows as 60 seconds.
        {600, 480.4f, "01:59", 0.091f + 119.6f / 600 * 0.82f},
        {3600, 0.5f, "59:59", 0.091f + 3599.5f / 3600 * 0.82f},
    };
    for (const auto& [length, passed, text, ring] : cases) {
        UVilla garden;
        garden.FeedFishEssenceTime = length;
        garden.FeedFishEssencePassTime = passed;
        const FeedCountdown shown = FeedCountdownOf(garden);
        EXPECT_EQ(shown.text, text) << length << " " << passed;
        EXPECT_NEAR(shown.ring, ring, 1e-4) << length << " " << passed;
    }
}

} // namespace
} // namespace Quorvane
