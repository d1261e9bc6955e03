#include "channel/reported_ad.h"
#include "platform/core/services.h"
#include "platform/publisher/publisher_sdk.h"
#include "support/game_test.h"

namespace Quorvane {
namespace {

using StandIn = GameTest;

TEST_F(StandIn, AVideoGrantsWhenWatchedAndNotWhenClosedEarly) {
    Play("hall");
    for (const GrantOn moment : {GrantOn::Reward, GrantOn::Close}) {
        int grants = 0;
        PlayAdAndReport(AdPlacement::JiaSu, moment, [&] { ++grants; });
        // After 1.5 seconds the countdown still stands at 2, so the close comes before the reward.
        // The 3 seconds that follow outlast the rest of the countdown: a timer still running
        // behind the closed window would show up as a grant.
        Play(R"(wait 1.5
                expect-text PlaceholderVideoWnd/m_Countdown "2 秒后获得奖励"
                double-tap PlaceholderVideoWnd/m_CloseBtn
                until-gone PlaceholderVideoWnd 0.5
                wait 3)");
        EXPECT_EQ(grants, 0);

        PlayAdAndReport(AdPlacement::JiaSu, moment, [&] { ++grants; });
        Play("until PlaceholderVideoWnd\nuntil-gone PlaceholderVideoWnd");
        EXPECT_EQ(grants, 1);
    }
}

TEST_F(StandIn, EachPageShowsItsOwnText) {
    using enum PublisherSdk::Page;
    Play("hall");
    for (const auto& [page, name] :
         {std::pair(Privacy, "Privacy"), {UserAgreement, "UserAgreement"}, {Feedback, "Feedback"}}) {
        Service<PublisherSdk>().OpenPage(page);
        Play(std::string("wait 0.5\nexpect-shown PublisherPageWnd/") + name);
        Play("tap PublisherPageWnd/m_Confirm\nuntil-gone PublisherPageWnd");
    }
}

} // namespace
} // namespace Quorvane
