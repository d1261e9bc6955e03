#include "drive/targets.h"
#include "foundation/save/user_manager.h"
#include "foundation/util/util.h"
#include "hall/records/exhibition.h"
#include "support/game_test.h"

namespace Quorvane {
namespace {

struct Return {
    std::string offlineIncome;
    std::int64_t gold = 0;
};

/// Leaves the hall in the given way, with a broken table, a repair, the bus and the gold buff cooling down, and comes
/// back to claim what the time away earned and to find each cool-down over.
Return LeaveAndComeBack(std::string_view leaving) {
    FreshGame game;
    game.Play("boot\nfurnish 2 1\nput CurrentExhibition.Gold 0\nput CurrentExhibition.RoomList.1.TableList.0.Status 1");
    const std::int64_t coolingUntil = Util::NowUnixTime() + 100;
    game.Play(fmt::format(R"(put CurrentExhibition.TourBusCDEndTime {0}
                             put CurrentExhibition.GoldX2CDEndTime {0}
                             put CurrentExhibition.RepairTableCDEndTime {0}
                             hall
                             expect-hidden m_TourBusBtn/TXImage
                             expect-shown m_GoldX2Btn/TimeBg
                             {1}
                             expect-shown OfflineIncomeWnd)",
                          coolingUntil, leaving));
    Return back{.offlineIncome = TextOf(Target("OfflineIncomeWnd/m_IncomeText"))};
    game.Play(R"(tap OfflineIncomeWnd/m_ClaimBtn
                 expect-shown m_TourBusBtn/TXImage
                 expect-hidden m_GoldX2Btn/TimeBg
                 look 0 -6
                 wait 0.1
                 tap Room_2/Table_1/RepairBtn
                 expect-text m_CDTime 之后休息2分钟)");
    back.gold = Hall().Gold;
    return back;
}

// A machine that slept with the game shown gives one frame of hours.
TEST(LongFrame, IsAnAbsenceThatPaysAndEndsCoolDownsAsMinimisingForAsLongDoes) {
    const Return minimised = LeaveAndComeBack("away 5000");
    const Return slept = LeaveAndComeBack("sleep 5000");
    EXPECT_EQ(slept.offlineIncome, minimised.offlineIncome);
    EXPECT_EQ(slept.gold, minimised.gold);
    EXPECT_GT(slept.gold, 0);
}

} // namespace
} // namespace Quorvane
