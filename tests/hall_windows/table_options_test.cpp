/*
 * Enters a booth from a table's options window and checks what the entry cost and what is left of
 * the balance. Open prepares the hall, the price and a log of entries, then taps the table.
 * CostOfEntry waits for the booth and reads that log, so it belongs after the step that buys.
 */
#include "foundation/ui/ui_manager.h"
#include "stone/records/stone_rows.h"
#include "support/game_test.h"
#include "support/save_test.h"

namespace Quorvane {
namespace {

/// The first table's window, with a first booth that costs 1000 gold, or a video from 300.
class TableOptions : public GameTest {
protected:
    // The booth's row is changed in memory before the tap that opens the options. With 1000 gold
    // and a rate of 30 percent, the video is offered from 300.
    void Open(int gold, int tableLevel = 0) {
        Play(fmt::format("boot\nfurnish 1 {}\nput CurrentExhibition.Gold {}\nhall", tableLevel, gold));
        auto& booth = const_cast<PBooth&>(GetRow<PBooth>(1));
        booth.require_gold = 1000;
        booth.adv_show_rate = 30;
        // A new log begins right before the window opens, so the entries it holds belong to this
        // visit.
        entries.emplace(std::initializer_list<CLIENT_NOTIFI_ID>{BOOTH_INIT});
        Play("tap Room_1/Table_1/Table");
    }

    /// What the one booth that was entered heard about its cost.
    std::optional<int> CostOfEntry() {
        Play("until BoothAreaWnd\nwait 2\nexpect-hidden ExhibitionWnd\nexpect-hidden ExhibitTableOptionsWnd");
        // Anything but exactly one entry gives nullopt, which equals no expected cost. A double
        // tap that entered twice would fail here even if the gold came out right.
        return entries->args.size() == 1 ? entries->args[0]["realCostMoney"].As<int>() : std::nullopt;
    }

    std::optional<NotificationLog> entries;
};

TEST_F(TableOptions, ADoubleTapPaysOneTicket) {
    Open(2000);
    Play("double-tap m_Basic/Buy");
    EXPECT_EQ(CostOfEntry(), 1000);
    EXPECT_EQ(Hall().Gold, 1000);
}

TEST_F(TableOptions, BelowTheThresholdATipNamesItForASecond) {
    Open(299);
    // 299 is the highest balance that still gets the tip instead of the video.
    Play(R"(tap m_Basic/Buy
            expect-text PriceDiffTipWnd/m_GoldNum 300
            wait 1.1
            expect-hidden PriceDiffTipWnd
            expect CurrentExhibition.Gold 299
            tap m_Advanced/Mask
            expect-shown UnlockLevelCommWnd)");
}

TEST_F(TableOptions, FromTheThresholdAFinishedVideoTakesAllGoldEvenIfTheWindowHasGone) {
    Open(300);
    // The first video is closed early and must leave the 300 gold alone. The second plays on after
    // the options window has closed, and its payment arrives as -300: the minus marks a cost paid
    // with a video.
    Play(R"(tap m_Basic/Buy
            until PlaceholderVideoWnd
            tap PlaceholderVideoWnd/m_CloseBtn
            wait 2
            expect CurrentExhibition.Gold 300
            tap m_Basic/Buy)");
    UIManager::Instance().CloseWndBy(Wnd::ExhibitTableOptions);
    EXPECT_EQ(CostOfEntry(), -300);
    EXPECT_EQ(Hall().Gold, 0);
}

TEST_F(TableOptions, TheDiamondBoothOpensWithThreeStarsAndFollowsTheBalance) {
    Open(0, 3);
    const int price = GetRow<PBooth>(GetRow<PExhibitionTable>(1).booth_4).require_diamond;
    // One diamond short, the tap must enter nothing. With the exact price the same button works
    // and leaves 0.
    Hall().diamond = price - 1;
    SendNotification(DIAMOND_CHANGED);
    Play("expect-shown m_Senior/Display\nexpect-hidden m_Basic/Display\ntap m_High/Buy\nwait 2");
    EXPECT_THAT(entries->ids, testing::IsEmpty());

    Hall().diamond = price;
    SendNotification(DIAMOND_CHANGED);
    Play("tap m_High/Buy");
    EXPECT_EQ(CostOfEntry(), price);
    EXPECT_EQ(Hall().diamond, 0);
}

} // namespace
} // namespace Quorvane
