/*
 * Tests the digging game from its random layout to the shop that pays for it. The layout tests
 * call the draw functions directly, over many games, and check the rules each board must keep. The
 * shop tests start from a script that leads into the shop, then work on the live controllers: they
 * dig cells, move chips, shift the clock and listen for notifications. Several set the board's
 * state by hand, such as its steps left or a chip's place, to reach an ending that a random game
 * would seldom give.
 */
#include <fmt/core.h>

#include <limits>
#include <map>
#include <set>

#include "dig/board/board_layout.h"
#include "dig/board/chip.h"
#include "dig/board/dig_chip_ctrl.h"
#include "dig/shop/dig_shop_ctrl.h"
#include "dig/shop/dig_shop_proxy.h"
#include "dig/shop/shop_casher_ctrl.h"
#include "foundation/tables/config.h"
#include "foundation/tables/table_manager.h"
#include "foundation/ui/ui_manager.h"
#include "hall/arrow.h"
#include "platform/core/format.h"
#include "platform/core/random.h"
#include "support/game_test.h"
#include "support/save_test.h"

namespace Quorvane {
namespace {

using testing::AllOf;
using testing::Ge;
using testing::Le;

class BoardLayout : public SaveTest {};

TEST_F(BoardLayout, ChipsNeverShareACellAndNoTileStartsInTheCorner) {
    for (int game = 0; game < 500; ++game) {
        const std::vector<int> tiles = DrawTileAnchors();
        // Anchor 0 is the corner, so the lower bound of 1 keeps tiles from starting there.
        EXPECT_THAT(tiles, AllOf(testing::SizeIs(AllOf(Ge(2u), Le(4u))), testing::Each(AllOf(Ge(1), Le(24)))));

        std::set<std::pair<int, int>> covered;
        for (const auto& [anchor, big] : DrawChips()) {
            // Parts count down first and then across: part 1 is the cell below the anchor, part 2
            // the one beside it, part 3 the one diagonal to it. A small chip thus covers two cells
            // in one column and a big one a square of four.
            for (int part = 0; part < (big ? 4 : 2); ++part) {
                const int column = anchor % kBoardSide + part / 2;
                // `second` is false when the cell was already in the set, that is, when two chips
                // share it.
                EXPECT_TRUE(covered.emplace(anchor / kBoardSide + part % 2, column).second);
            }
        }
    }
}

// A tile covers its anchor's row and the next, its column and the next, so an anchor in the last row or column would
// hang it off the board. Four tiles can be hemmed in by the first three, and the draw must still end.
TEST_F(BoardLayout, EveryLargeTileLiesOnTheBoardAndFourTilesStillCome) {
    std::map<size_t, int> gamesOfTiles;
    for (std::uint64_t seed = 1; seed <= 3000; ++seed) {
        // A fixed seed for each game lets a failure be repeated from the seed in its message.
        Random::Seed(seed);
        const std::vector<int> tiles = DrawTileAnchors();
        ++gamesOfTiles[tiles.size()];
        for (const int anchor : tiles) {
            EXPECT_LT(anchor % kBoardSide, kBoardSide - 1) << "seed " << seed << ", anchor " << anchor;
            EXPECT_LT(anchor / kBoardSide, kBoardSide - 1) << "seed " << seed << ", anchor " << anchor;
        }
    }
    // Over 3000 games an even spread gives about 1000 for each number of tiles. A draw that gave
    // up when the fourth tile found no room would push the last share below 900. No other number
    // of tiles may occur, since the map must hold exactly these three.
    EXPECT_THAT(gamesOfTiles,
                testing::ElementsAre(testing::Pair(2, Ge(900)), testing::Pair(3, Ge(900)), testing::Pair(4, Ge(900))));
}

using ClosedStoneShop = GameTest;

// A count of digs at the top of its field, as a save may hold it, stays there when the opening adds the shop's own.
TEST_F(ClosedStoneShop, OpeningAddsItsDigsToAFullCountWithoutOverflow) {
    // One below the largest int, so adding two digs or more would overflow unless the sum is
    // capped.
    Play("boot\nput CurrentExhibition.DigShop.DigTimes 2147483646\nhall");
    ASSERT_FALSE(Hall().DigShop.IsUnlocked());
    DigShopProxy::Instance().Unlock();
    EXPECT_TRUE(Hall().DigShop.IsUnlocked());
    EXPECT_EQ(Hall().DigShop.DigTimes, std::numeric_limits<int>::max());
}

class StoneShop : public GameTest {
protected:
    void SetUp() override { Play("include dig/to_shop.steps"); }

    // Returns once the button for another roll is shown. By then the opening roll has ended and
    // `StepNum` holds its steps, so a log meant to catch that roll has to exist before this call.
    DigChipCtrl& StartDigging() {
        Play("tap DigShopWnd/m_EnterDigBtn\nuntil DigChipWnd/m_AdvAddRollBtn");
        return DigChipCtrl::Instance();
    }
};

TEST_F(StoneShop, EveryLevelFindsItsStaffAndTheBoxHoldsThreeChipsUnderTwoLidsOrMore) {
    const Node& shop = DigShopCtrl::Instance().GetNode();
    for (const PDigShop& row : Rows<PDigShop>()) {
        // An id of 0 means that the level unlocks nobody.
        if (row.unlock_worker > 0) {
            EXPECT_TRUE(shop.Find(Format("01_Worker_Normal_04_{0}", row.unlock_worker))) << row.id;
            EXPECT_TRUE(shop.Find(Format("gongzuotai_{0}", row.unlock_worker))) << row.id;
        }
        if (row.unlock_casher > 0) {
            const Ref<ShopCasherCtrl> casher = shop.Find<ShopCasherCtrl>(Format("DY_Gei_{0}", row.unlock_casher));
            ASSERT_TRUE(casher) << row.id;
            const std::string id = std::to_string(row.unlock_casher);
            EXPECT_TRUE(std::ranges::any_of(DigShopCtrl::Instance().visitSeats, [&](const auto& seat) {
                return seat->GetNode().Name().ends_with(id);
            })) << row.id;
        }
    }

    // With one lid a chip that the last step frees is not yet boxed when the result opens; with four, a second game
    // end could open the result again after it was confirmed.
    const std::vector<Ref<Node>> parts = DigChipCtrl::Instance().Head->Children();
    const auto lids =
        std::ranges::count_if(parts, [](const Ref<Node>& part) { return part->Name().starts_with("GZ_"); });
    EXPECT_THAT(lids, AllOf(Ge(2), Le(3)));
    EXPECT_EQ(std::ssize(parts) - lids, kChipsInGame);
}

TEST_F(StoneShop, TheClockGivesDigsBackUpToThreeAndKeepsTheTimeServed) {
    DigShopProxy& proxy = DigShopProxy::Instance();
    const int interval = ConfigInt(Const::KEY_DIG_SHOP_RECOVER_DURATION);
    proxy.AddTimes(-1);
    // Setting the clock back must neither give a dig nor move the start of the wait.
    driver.Away(-0.5 * interval);
    EXPECT_EQ(Hall().DigShop.DigTimes, 0);

    // Counted from the spending, the time is now -0.5 + 2.5 = 2 intervals less 10 seconds: one dig
    // is back and the next is 10 seconds off. Had the step back restarted the wait, two digs would
    // be back already.
    driver.Away(2.5 * interval - 10);
    Play("expect-text DigShopWnd/m_EnterDigBtn/Text *1/3");
    EXPECT_NEAR(proxy.RecoverRemainTime(), 10, 2.5);
    Play("wait 13\nexpect-text DigShopWnd/m_EnterDigBtn/Text *2/3");

    driver.Away(10 * interval);
    EXPECT_EQ(Hall().DigShop.DigTimes, 3);
    // Only the clock stops at three. The two added here go on top, so spending them leaves three
    // and no wait. Cut off at the cap, they would leave one dig and a running clock. The next dig
    // spent starts a full interval.
    proxy.AddTimes(2);
    proxy.AddTimes(-2);
    EXPECT_EQ(proxy.RecoverRemainTime(), 0);
    proxy.AddTimes(-1);
    EXPECT_NEAR(proxy.RecoverRemainTime(), interval, 0.01);
}

TEST_F(StoneShop, UnservedCustomersPayTooAndNineCoinsLieAtMost) {
    DigShopCtrl& shop = DigShopCtrl::Instance();
    shop.GetRandomCasher()->SetEnabled(false);
    Play("wait 120");
    EXPECT_EQ(shop.AwardGoldTransDict[1]->ChildCount(), 0);
    // With the cashier switched off nobody is served, and the first coin comes only after
    // customers have given up waiting. The test needs `GetRandomCasher` to return the same cashier
    // both times.
    Play("until Shop/AwardGoldTrans_1/#0 60");
    shop.GetRandomCasher()->SetEnabled(true);
    Play("wait 260");
    EXPECT_EQ(shop.AwardGoldTransDict[1]->ChildCount(), 9);
}

TEST_F(StoneShop, OneRollOpensAGameAndEveryThirdDigOnBareSandDropsGold) {
    NotificationLog rolls{DIG_CHIP_ROLL_END};
    NotificationLog drops{TIP_DIGCHIP_GOLDTEXT};
    DigChipCtrl& board = StartDigging();
    ASSERT_EQ(rolls.args.size(), 1u);
    EXPECT_EQ(rolls.args[0].As<int>(), board.StepNum);
    EXPECT_THAT(board.StepNum, AllOf(Ge(6), Le(18)));

    // One chip alone, under the third cell.
    for (const Ref<Node>& chip : board.Chip->Children())
        chip->SetActive(chip->SiblingIndex() == 0);
    // The third dig falls on the cell over the chip, so it is not on bare sand and drops nothing.
    // Cells 20, 21 and 22 are bare, and the last of them, the sixth dig, brings the gold.
    board.Chip->Child(0)->SetPosition(board.Cell(2)->Position());
    board.StepNum = 6;
    for (const int cell : {0, 1, 2, 20, 21})
        board.OnTouchCell(board.Cell(cell));
    EXPECT_TRUE(drops.args.empty());
    board.OnTouchCell(board.Cell(22));
    EXPECT_EQ(drops.args.size(), 1u);

    // Six digs have used up the six steps, so a touch on one more cell must leave its sand in
    // place.
    board.OnTouchCell(board.Cell(23));
    EXPECT_TRUE(board.Cell(23)->IsActive());
    Play("until DigChipResultWnd\ntap DigChipResultWnd/m_ConformBtn\nuntil ExhibitionWnd\nwait 4");
    EXPECT_EQ(Hall().DigShop.Exp, 0);
}

TEST_F(StoneShop, ARollIsCountedUpAStepATenthOfASecondBeforeItsStepsCanBeUsed) {
    NotificationLog rolls{DIG_CHIP_ROLL_END};
    DigChipCtrl& board = StartDigging();
    const int before = board.StepNum;
    rolls.args.clear();
    board.StartRollDice();
    Play("expect-hidden DigChipWnd/m_AdvAddRollBtn");
    // A tumble that does not start afresh would never end this second roll.
    for (int frame = 0; frame < 200 && rolls.args.empty(); ++frame)
        Play("wait 0.02");
    ASSERT_EQ(rolls.args.size(), 1u);
    const int total = *rolls.args[0].As<int>();
    driver.sounds.clear();

    Play("wait 0.45");
    EXPECT_EQ(board.StepNum, before);
    // The label runs one step ahead of the sounds: after 0.45 seconds four steps have sounded and
    // the fifth is on show. `StepNum` itself has not moved, so none of them can be dug with yet.
    Play(fmt::format("expect-text DigChipWnd/StepBg/m_StepNum {}", before + 5));
    EXPECT_EQ(std::ranges::count(driver.sounds, "Play_BuShuGengXin"), 4);

    // Together with the 0.45 seconds already waited this ends 0.15 after the last step. For a
    // total of 10 that is 0.45 + 0.7 = 1.15 seconds.
    Play(fmt::format("wait {}", total * 0.1 - 0.3));
    EXPECT_EQ(board.StepNum, before + total);
    EXPECT_EQ(std::ranges::count(driver.sounds, "Play_BuShuGengXin"), total);
    Play("expect-hidden DigChipWnd/m_AdvAddRollBtn\nwait 0.4\nexpect-shown DigChipWnd/m_AdvAddRollBtn");
}

TEST_F(StoneShop, AChipStillInFlightIsParkedAndCreditedEvenWithoutTheLabel) {
    DigChipCtrl& board = StartDigging();
    const Ref<Node> chip = board.Chip->Child(0);
    const int exp = ChipExp(IsBigChip(*chip));
    // Twenty units off the board makes for a long flight to the box, and with a single step left
    // the game ends while the chip is still on its way.
    chip->SetPosition(board.GetNode().ToWorld({20, 0, 0}));
    board.StepNum = 1;
    board.OnTouchCell(board.Cell(0));

    Play("until DigChipResultWnd\ntap DigChipResultWnd/m_ConformBtn\nuntil ExhibitionWnd");
    EXPECT_EQ(chip->Parent()->Name(), "Box1");
    EXPECT_EQ(chip->LocalPosition(), Vec3(0));
    // Takes away the window with the label before the experience is credited; the credit must not
    // depend on it.
    UIManager::Instance().CloseWndBy(Wnd::Exhibition);
    Play("wait 3");
    EXPECT_EQ(Hall().DigShop.Exp, exp);
}

TEST_F(StoneShop, TheUnusedOfferOfDigsPaysAfterItHasClosed) {
    // The offer's digs come on top of the one in hand and may pass the three at which the clock
    // stops.
    Play(R"(open DigShopAddTimesAdvWnd
        tap DigShopAddTimesAdvWnd/m_AdvBtn
        expect-hidden DigShopAddTimesAdvWnd
        wait 5
        expect CurrentExhibition.DigShop.DigTimes 4)");
}

// Nothing opens the board's window about steps used up. Opened over a game, either button closes it, plays no video
// and leaves the steps as they were.
TEST_F(StoneShop, TheBoardsUnusedWindowClosesByEitherButtonAndChangesNothing) {
    const DigChipCtrl& board = StartDigging();
    Play("wait 2");
    const int steps = board.StepNum;
    for (const char* button : {"m_AdvBtn", "m_CloseBtn"}) {
        Play(fmt::format("open DigChipAdvWnd\ntap DigChipAdvWnd/{}\nwait 1", button));
        Play("expect-hidden DigChipAdvWnd\nexpect-hidden PlaceholderVideoWnd\nexpect-shown DigChipWnd");
        EXPECT_EQ(board.StepNum, steps) << button;
    }
}

} // namespace
} // namespace Quorvane
