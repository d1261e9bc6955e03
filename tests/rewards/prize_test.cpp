/*
 * Checks the prize wheel from the draw to the payment, and the windows that show a prize or an
 * offer. The draw is tested by its statistics, the wheel by comparing the cell at its top with the
 * reward window and the player's gold. The remaining tests open windows directly and make sure
 * that closing them leaves gold or diamonds as they were.
 */
#include "rewards/prizes/prize.h"

#include <map>

#include "foundation/save/user_manager.h"
#include "foundation/tables/table_manager.h"
#include "foundation/ui/ui_manager.h"
#include "hall/exhibition_proxy.h"
#include "platform/core/format.h"
#include "platform/core/text.h"
#include "platform/host/desktop.h"
#include "rewards/prizes/wheel.h"
#include "support/game_test.h"

namespace Quorvane {
namespace {

using Prizes = GameTest;

TEST_F(Prizes, AreDrawnByTheirRanks) {
    Play("boot");
    // Enough draws for a tolerance of one percentage point: at a rank of 50 the standard deviation
    // is about 0.35 points, and it is smaller for other ranks.
    constexpr int kDraws = 20000;
    const std::vector<const PWeightRew*> pool = PrizePool(PWeightRew::kTurntable);
    std::map<int, int> draws;
    for (int i = 0; i < kDraws; ++i)
        ++draws[RollPrize(pool)];
    // Ranks are compared directly with percentages. A prize that was not drawn reads as 0 from the
    // map.
    for (const PWeightRew* prize : pool)
        EXPECT_NEAR(100.0 * draws[prize->id] / kDraws, prize->rank, 1) << prize->name;
    // An empty pool yields 0, the id that OpenPrize must accept without granting anything.
    EXPECT_EQ(RollPrize({}), 0);
}

TEST_F(Prizes, TheWheelStopsOnThePrizeThatIsPaid) {
    Play("boot \n furnish 1 2 \n hall \n open BigturntableWnd");
    const Ref<Node> wheel = UIManager::Instance().FindWnd(Wnd::Bigturntable)->Find("Big/m_ZhuanP");
    for (int spin = 0; spin < 8; ++spin) {
        // Read before the spin, since the prize is already paid when its window is checked.
        const int gold = Hall().Gold;
        wheel->GetComponent<UI_m_ZhuLogic>()->Roll();
        Play("until BigturnRewardWnd");

        // The wheel stops with the winning cell uppermost, so the highest image marks it, and the
        // cell's name is the id of its prize row.
        const Ref<Node> topCell =
            std::ranges::max(wheel->Children(), {}, [](const auto& cell) { return cell->Find("image")->Position().y; });
        const PWeightRew& prize = GetRow<PWeightRew>(ParseInt(topCell->Name()));
        Play(Format("expect-text BigturnRewardWnd/m_text {0}*", prize.name));
        if (prize.item_type == PWeightRew::kGold) {
            // Gold prizes are multiplied by the stars: a Count of 100 at 3 stars pays 300.
            // Checking a minimum leaves room for other gold earned during the spin.
            EXPECT_GE(Hall().Gold - gold, ParseInt(prize.Count) * Hall().GetStars());
        }
        // The window must be gone before the next spin, or the next wait would be met by the old
        // one.
        Play("tap BigturnRewardWnd/m_AdvBtn \n until-gone BigturnRewardWnd");
    }
}

TEST_F(Prizes, AnIdOfNoPrizeGrantsNothingAndCanBeClosed) {
    Play("boot \n hall");
    const auto gold = Hall().Gold;
    const auto diamonds = Hall().diamond;
    OpenPrize(0);
    Play("tap BigturnRewardWnd/m_AdvBtn \n until-gone BigturnRewardWnd");
    EXPECT_EQ(Hall().Gold, gold);
    EXPECT_EQ(Hall().diamond, diamonds);
}

// The offer for allowing tracking is made on another platform alone, so here nothing opens it. Opened, it shows
// whether its reward was taken, leads to the system settings as often as asked and grants nothing itself.
TEST_F(Prizes, TheTrackingOfferShowsWhetherItWasClaimedAndOnlyLeadsToTheSettings) {
    Play("hall\nexpect-hidden SetUpRewardsWnd");
    const int diamonds = Hall().diamond;
    for (const int claimed : {0, 1}) {
        Play(fmt::format("put SetUpRewards {}\nopen SetUpRewardsWnd", claimed));
        // Sent after the window opens, so that it shows the claimed value just put into the save.
        SendNotification(ADFI_SETUP_INIT);
        Play(fmt::format("expect-{} SetUpRewardsWnd/m_ZuanSIma", claimed ? "hidden" : "shown"));
        Play(fmt::format("expect-{} SetUpRewardsWnd/m_zhanchuIma", claimed ? "shown" : "hidden"));
        EXPECT_TRUE(ExhibitionProxy::Instance().IDFASettingOpened);
        Play("tap SetUpRewardsWnd/m_Btn\ntap SetUpRewardsWnd/m_Btn\ntap SetUpRewardsWnd/m_CloseBtn");
        Play("expect-hidden SetUpRewardsWnd");
    }
    // Two rounds with two taps each.
    EXPECT_EQ(Service<RecordingDesktop>().appSettingsOpened, 4);
    EXPECT_EQ(Hall().diamond, diamonds);
}

} // namespace
} // namespace Quorvane
