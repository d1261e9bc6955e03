#include "foundation/ui/ui_manager.h"
#include "platform/core/time.h"
#include "support/game_test.h"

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

} // namespace
} // namespace Quorvane
