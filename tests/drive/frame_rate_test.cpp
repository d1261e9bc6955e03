#include "support/game_test.h"

namespace Quorvane {
namespace {

using FrameRate = GameTest;

// A rate of nothing, no number, or one so high that a frame lasts next to nothing gives no frame to play.
TEST_F(FrameRate, OnlyARateThatGivesFramesToPlayIsTaken) {
    Play("boot");
    for (const char* rate : {"0", "-10", "inf", "nan", "1e38", "1001"})
        EXPECT_THROW(Play(fmt::format("fps {}", rate)), DriveError) << rate;
    EXPECT_DOUBLE_EQ(driver.FrameLength(), 1.0 / 60);
    const double before = driver.PlayedSeconds();
    Play("fps 1000\nwait 0.1");
    EXPECT_NEAR(driver.PlayedSeconds() - before, 0.1, 1e-9);
}

} // namespace
} // namespace Quorvane
