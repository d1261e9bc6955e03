#include "foundation/const.h"
#include "foundation/notify/ex_notify.h"
#include "foundation/save/user_manager.h"
#include "foundation/tables/config.h"
#include "foundation/tables/table_manager.h"
#include "foundation/util/util.h"
#include "hall/repairs/repair_table_proxy.h"
#include "platform/core/time.h"
#include "support/game_test.h"
#include "support/save_test.h"

namespace Quorvane {
namespace {

/// Half of the candidates may be broken; a full absence of 100 minutes breaks half of those.
class Breakdowns : public GameTest {
protected:
    void StartAfter(int minutesAway, int onlineMinutes = 99) {
        Set("RepairTableTotalRate", 50);
        Set("RepairTableOfflineRate", 50);
        Set("RepairTableOfflineMaxTime", 100);
        Set("RepairTableOnlineAddDuration", onlineMinutes);
        UserManager::Instance().LastOfflineTime = minutesAway > 0 ? Util::NowUnixTime() - minutesAway * 60 : -1;
        RepairTableProxy::DeleteInstance();
        RepairTableProxy::Instance();
    }

    /// The room of each broken table.
    std::vector<int> BrokenIn() const {
        std::vector<int> rooms;
        for (const auto& room : Hall().RoomList) {
            for (const auto& table : room->TableList) {
                if (table->Status == UExhibitionTable::kBroken)
                    rooms.push_back(room->ProtoId);
            }
        }
        return rooms;
    }

private:
    static void Set(std::string_view key, int value) {
        for (const PConfig& row : Rows<PConfig>()) {
            if (row.key == key)
                const_cast<PConfig&>(row).value = std::to_string(value);
        }
    }
};

// Five rooms give nine candidates, so the cap is four and a full absence breaks two.
TEST_F(Breakdowns, TimeAwayBreaksItsShareOfTheCap) {
    Play("boot\nfurnish 5 1\nhall");
    const struct {
        int minutesAway;
        size_t brokenSoFar;
    } cases[] = {{0, 0}, {49, 0}, {51, 1}, {9000, 3}};
    for (const auto& [minutesAway, brokenSoFar] : cases) {
        StartAfter(minutesAway);
        EXPECT_EQ(BrokenIn().size(), brokenSoFar) << minutesAway;
    }
}

TEST_F(Breakdowns, PlayBreaksUpToTheCapAndNeverInTheLastRoom) {
    Play("boot\nfurnish 5 1\nhall");
    StartAfter(0, /*onlineMinutes=*/0);
    Play("wait 1");
    EXPECT_THAT(BrokenIn(), testing::AllOf(testing::SizeIs(4), testing::Each(testing::Lt(5))));
}

TEST_F(Breakdowns, NothingBreaksWithJadeInOnlyTwoRooms) {
    Play("boot\nfurnish 3 1\nput CurrentExhibition.RoomList.0.TableList.0.Level 0\nhall");
    StartAfter(9000, /*onlineMinutes=*/0);
    Play("wait 1");
    EXPECT_THAT(BrokenIn(), testing::IsEmpty());
}

// The cool-down of a free repair: pulled in after the clock was set back, and free again once its end has passed.
TEST_F(Breakdowns, TheRepairCoolDownFollowsItsSavedEnd) {
    Play("boot\nfurnish 3 1\nhall");
    const int coolDown = ConfigInt(Const::KEY_REPAIR_TABLE_CD_TIME);

    Hall().RepairTableCDEndTime = Util::NowUnixTime() + coolDown * 10;
    StartAfter(0);
    EXPECT_NEAR(Hall().RepairTableCDEndTime, Util::NowUnixTime() + coolDown, 1);
    EXPECT_NEAR(RepairTableProxy::Instance().CDEndTime - Time::UnscaledElapsed(), coolDown, 1);

    Hall().RepairTableCDEndTime = Util::NowUnixTime() + 30;
    SendNotification(APPLICATION_RESUME);
    EXPECT_NEAR(RepairTableProxy::Instance().CDEndTime - Time::UnscaledElapsed(), 30, 1);

    Hall().RepairTableCDEndTime = Util::NowUnixTime() - 1;
    SendNotification(APPLICATION_RESUME);
    EXPECT_EQ(RepairTableProxy::Instance().CDEndTime, 0);
}

} // namespace
} // namespace Quorvane
