#include "foundation/ui/ui_manager.h"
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
        Play("release\nwait 0.1");
    }
}

TEST_F(HoldToSpeed, TheRefillsOtherLogicCountsItsVideoButGivesNoEnergy) {
    Play("hall");
    // No template carries this logic.
    ASSERT_TRUE(LoadWindowWithLogic<UI_ExhibitSpeedUpLogic>(driver, Wnd::ExhibitSpeedUp));

    Hall().SpeedUpPower = 0.5f;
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
