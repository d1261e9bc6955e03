#include "dig/board/dig_chip_ctrl.h"
#include "foundation/const.h"
#include "foundation/notify/ex_notify.h"
#include "foundation/save/user_manager.h"
#include "foundation/tables/config.h"
#include "foundation/tables/table_manager.h"
#include "garden/records/garden_rows.h"
#include "garden/villa_lib_proxy.h"
#include "hall/coins/coins.h"
#include "hall/exhibition_ctrl.h"
#include "hall/exhibition_proxy.h"
#include "hall/records/exhibition.h"
#include "stone/booth/booth_manager.h"
#include "stone/records/stone_rows.h"
#include "support/game_test.h"
#include "workshop/saw/cut_outcome.h"

namespace Quorvane {
namespace {

/// Each of the six bonuses that the birds bring, seen where the area that reads it acts on it.
class BirdBonuses : public GameTest {
protected:
    /// A hall whose three trees stand at the level at which their birds sit: the magpie, kingfisher and crane at level
    /// 2, or the oriole, swallow and blue phoenix at the top levels. The garden was reset today, so they stay.
    void OpenHallWith(bool upperBirds) {
        Play("boot");
        const int level = upperBirds ? 3 : 2;
        std::string trees;
        std::string birds;
        for (int tree = 1; tree <= 3; ++tree) {
            const int treeLevel = tree == 1 ? level : level + (upperBirds ? 1 : 0);
            const int bird = (tree - 1) * 2 + (upperBirds ? 2 : 1);
            trees += fmt::format("{}{{'Id':{},'ProtoId':{},'Level':{},'Status':3}}", tree > 1 ? "," : "",
                                 tree * 10 + treeLevel, tree, treeLevel);
            birds += fmt::format("{}{{'Id':{},'TreeProtoId':{},'State':1,'Camer':0,'New':0}}", tree > 1 ? "," : "",
                                 bird, tree);
        }
        Play(
            fmt::format("put CurrentExhibition.Villa.LastLoginDay {}\n"
                        "put CurrentExhibition.Villa.VillaTreeList \"[{}]\"\n"
                        "put CurrentExhibition.Villa.VillaBirdList \"[{}]\"\n"
                        "furnish 3 1\n hall",
                        DateTime::Now().DayOfYear(), trees, birds));
    }

    static int CountOf(int bird) { return GetRow<PVillaRuiniao>(bird).attribute_count; }
};

TEST_F(BirdBonuses, TheLowerBirdsAddGoldToAPickUpPowerToTheSawAndShortenARunOfCracks) {
    OpenHallWith(false);
    ASSERT_EQ(GetRow<PVillaRuiniao>(1).attribute_type, PVillaRuiniao::kCoinGold);
    ASSERT_EQ(GetRow<PVillaRuiniao>(3).attribute_type, PVillaRuiniao::kGapSawPower);
    ASSERT_EQ(GetRow<PVillaRuiniao>(5).attribute_type, PVillaRuiniao::kCrackStreak);

    // The bird's gold comes on top of what the coin is worth.
    Play("put CurrentExhibition.Gold 0\n coins 1 1\n tap Room_1/Table_1/AwardGold/#0/Coin\n wait 1.5");
    const int tapped = Hall().Gold;
    Play("put CurrentExhibition.Gold 0");
    ExhibitionProxy::Instance().PickupGold(CoinMultiplier() * ExhibitionCtrl::Instance().feePerCoin);
    EXPECT_EQ(tapped, Hall().Gold + CountOf(1));

    UTorch torch;
    const PTorchPowerLevel& saw = GetRow<PTorchPowerLevel>(Hall().TorchLevel);
    torch.SetGapPower(saw);
    EXPECT_EQ(torch.iMaxTorchPower, saw.provide_torch_power + CountOf(3));

    // The crane cuts the run of cracks that a sure crack rate allows by one.
    std::string pattern;
    for (int cut = 0; cut < 6; ++cut)
        pattern += RollCrack(ESliceResult::RISE, 100) ? 'x' : '.';
    ASSERT_EQ(CountOf(5), -1);
    EXPECT_EQ(pattern, "x.x.x.");
}

TEST_F(BirdBonuses, TheUpperBirdsShortenTheBusesWaitLengthenTheSweepersWorkAndAddStepsToADig) {
    OpenHallWith(true);
    ASSERT_EQ(GetRow<PVillaRuiniao>(2).attribute_type, PVillaRuiniao::kBusCoolDown);
    ASSERT_EQ(GetRow<PVillaRuiniao>(4).attribute_type, PVillaRuiniao::kSweeperSeconds);
    ASSERT_EQ(GetRow<PVillaRuiniao>(6).attribute_type, PVillaRuiniao::kDigSteps);

    ExhibitionProxy::Instance().StartTourBus();
    EXPECT_NEAR(Hall().TourBusCDEndTime - DateTime::Now().UnixSeconds(),
                ConfigInt(Const::KEY_TOUR_BUS_CD_TIME) - CountOf(2), 1);

    EXPECT_EQ(VillaLibProxy::Instance().FindBirdAttri(PVillaRuiniao::kSweeperSeconds), CountOf(4));

    // The board starts with the bird's steps, to which the dice add theirs once they settle.
    SendNotification(DIG_CHIP_INIT);
    EXPECT_EQ(DigChipCtrl::Instance().StepNum, CountOf(6));
}

} // namespace
} // namespace Quorvane
