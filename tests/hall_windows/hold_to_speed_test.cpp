/*
 * Holds the speed-up button down and compares the clock of the game with the energy and the boost
 * that are spent meanwhile. Time::Scale and the proxies are read directly, while pressing, waiting
 * and the frame rate go through Play. The last test swaps the logic of the refill window and
 * checks its reports.
 */
#include "foundation/ui/ui_manager.h"
#include "hall/exhibition_proxy.h"
#include "hall_windows/speed_up/refill_window.h"
#include "platform/core/time.h"
#include "support/game_test.h"
#include "support/report_log.h"
#include "support/window_logic.h"

namespace Quorvane {
namespace {

using HoldToSpeed = GameTest;

TEST_F(HoldToSpeed, TheGameRunsFastOnlyWhileTheHoldLastsHoweverItEnds) {
    Play("hall");
    // The hold can end by lifting the finger, by leaving the game, or by the window closing under
    // the finger.
    const Action endings[] = {
        [this] { Play("release"); },
        [this] { Play("away 5"); },
        [] { UIManager::Instance().CloseWndBy(Wnd::Exhibition); },
    };
    for (const Action& end : endings) {
        Play("press ExhibitionWnd/m_ASpeedUp\nwait 0.1");
        EXPECT_EQ(Time::Scale(), 2);
        end();
        Play("wait 0.1");
        EXPECT_EQ(Time::Scale(), 1);
        // After the second and third endings the finger has not been lifted yet, so this makes the
        // next press a fresh one.
        Play("release\nwait 0.1");
    }
}

TEST_F(HoldToSpeed, InSlowFramesTheHoldAndTheBoostSpendRealSecondsWhileGameTimeDoubles) {
    Play("hall");
    // Six real seconds at double speed make 12 game seconds. At 1 frame per second only 4 pass,
    // 2/3 for each of six frames, yet the energy and the boost must still fall by a full 6.
    const struct {
        int fps;
        double gameSeconds;
    } cases[] = {{60, 12}, {10, 12}, {1, 4}};
    for (const auto& [fps, gameSeconds] : cases) {
        SCOPED_TRACE(fps);
        // Both amounts start well above 6, so neither runs out during the wait.
        ExhibitionProxy::Instance().VisitorSpeedUpPower = 30;
        Play(fmt::format("put CurrentExhibition.SpeedUpPower 40\n fps {}\n press ExhibitionWnd/m_ASpeedUp", fps));
        const float energy = Hall().SpeedUpPower;
        const double gameTime = Time::Elapsed();
        const float boost = ExhibitionProxy::Instance().VisitorSpeedUpPower;
        Play("wait 6");
        EXPECT_NEAR(energy - Hall().SpeedUpPower, 6, 1e-3);
        EXPECT_NEAR(boost - ExhibitionProxy::Instance().VisitorSpeedUpPower, 6, 1e-3);
        EXPECT_NEAR(Time::Elapsed() - gameTime, gameSeconds, 1e-3);
        Play("release\n fps 60\n wait 0.1");
    }
}

TEST_F(HoldToSpeed, ASlowFrameRegainsNoMoreThanTheMost) {
    // Starting 0.1 below the most, four seconds of regaining in a slow frame would overshoot
    // unless the sum is limited to 30.
    Play("hall\nput CurrentExhibition.SpeedUpPower 29.9\nsleep 4\nexpect CurrentExhibition.SpeedUpPower <= 30");
}

TEST_F(HoldToSpeed, TheRefillsOtherLogicCountsItsVideoButGivesNoEnergy) {
    Play("hall");
    // No template carries this logic.
    ASSERT_TRUE(LoadWindowWithLogic<UI_ExhibitSpeedUpLogic>(driver, Wnd::ExhibitSpeedUp));

    Hall().SpeedUpPower = 0.5f;
    // Made before the video is watched, so that it hears the reports.
    ReportLog heard;
    UIManager::Instance().OpenWndBy(Wnd::ExhibitSpeedUp);
    Play(R"(tap ExhibitSpeedUpWnd/m_AdvBtn
            include stone/watch_video.steps
            expect-hidden ExhibitSpeedUpWnd
            expect CurrentExhibition.SpeedUpPower < 1)");
    EXPECT_THAT(heard.Quests(), testing::Contains("Advertising +1"));
    EXPECT_THAT(heard.Vip(), testing::Contains("Advertisement +1"));
}

} // namespace
} // namespace Quorvane
