/*
 * Checks how the activity rooms bring their stored records in line with the loaded table rows.
 * Each sync test loads rows, calls SyncActivities and then reads the room's lists and its current
 * activities, so the rows and the unlocked rooms must be in place before the call. The last test
 * sends a room through JSON and back instead.
 */
#include <tuple>

#include "platform/core/json.h"
#include "support/save_test.h"

namespace Quorvane {
namespace {

class ActivityRooms : public SaveTest {
protected:
    ActivityRooms() {
        // Table 2 belongs to exhibition room 2, which has no record yet. Only room 1 counts as
        // unlocked until a test adds the other.
        LoadRows<PExhibitionTable>(R"([{"id":1,"exhibition_room":1}, {"id":2,"exhibition_room":2}])");
        AddRecord(Hall().RoomList, {.ProtoId = 1});
    }
};

TEST_F(ActivityRooms, SyncingAddsWhatIsMissingOnceAndWaitsForLockedRooms) {
    // The rows stand out of order, yet record 3 comes to the front of the list and 5 is the one
    // shown. Row 3 names no tables at all, which must do no harm.
    LoadRows<PTigerActivity>(R"([{"id":5,"tables":"1,2,"}, {"id":3}])");
    UTigerRoom& room = Hall().TigerRoom;
    room.SyncActivities();
    EXPECT_EQ(room.GetCurrentShowActivity()->ProtoId, 5);
    EXPECT_EQ(room.ActivityList.front()->ProtoId, 3);
    EXPECT_EQ(room.GetCurrentFightingActivity(), nullptr);
    EXPECT_EQ(Hall().GetTableByProtoId(2), nullptr);

    AddRecord(Hall().RoomList, {.ProtoId = 2});
    // The second sync finds both activities and table 1 already there and may add only table 2,
    // whose room now exists. The sizes 2 and 1 below would grow if it added anything twice.
    room.SyncActivities();
    EXPECT_EQ(room.ActivityList.size(), 2u);
    EXPECT_EQ(Hall().RoomList[0]->TableList.size(), 1u);
    EXPECT_NE(Hall().GetTableByProtoId(2), nullptr);
}

TEST_F(ActivityRooms, AnOlderSavesJadesMoveOnlyIntoActivityOne) {
    for (const int firstRow : {1, 2}) {
        LoadRows<PWuNiuRoomActivity>(R"([{"id":)" + std::to_string(firstRow) + "}]");
        UWuNiuRoom room;
        room.Status = UWuNiuRoom::kOpen;
        AddRecord(room.Jades, {.ProtoId = 11});
        room.SyncActivities();

        // True compares as a size of 1, so with row 1 the jade leaves the room for the activity
        // and completes it. With row 2 alone it stays in the room and the activity is idle.
        const bool moved = firstRow == 1;
        EXPECT_EQ(room.GetCurrentShowActivity()->Jades.size(), moved);
        EXPECT_EQ(room.GetCurrentShowActivity()->Status, moved ? URoomActivity::kComplete : URoomActivity::kIdle);
        EXPECT_EQ(room.Jades.empty(), moved);
    }
}

TEST_F(ActivityRooms, ARecordWhoseRowHasGoneIsKeptButNeitherShownNorPlayed) {
    LoadRows<PWuNiuRoomActivity>(R"([{"id":1}, {"id":2}])");
    UWuNiuRoom& room = Hall().WuNiuRoom;
    room.SyncActivities();
    // Play is pointed at the shown record by hand, so that the next sync has something to clear.
    // It answers with -1, which means that nothing is being played.
    room.FightingActivity = room.ShowActivity;

    LoadRows<PWuNiuRoomActivity>(R"([{"id":2}])");
    room.SyncActivities();
    EXPECT_EQ(room.GetCurrentShowActivity()->ProtoId, 2);
    EXPECT_EQ(room.FightingActivity, -1);
    EXPECT_EQ(room.ActivityList.size(), 2u);
    EXPECT_EQ(room.LiveActivities().size(), 1u);
}

// What a stage cut short by a restart still owes is written and read back, and a save from before has nothing owed.
TEST(TigerRoomSave, AStageInPlayIsWrittenAndAnOlderSaveOwesNothing) {
    UTigerRoom older;
    FromJson(R"({"ShowActivity":3,"Status":1})", older);
    EXPECT_EQ(older.StagePaid, 0);
    EXPECT_FALSE(older.PrizeToTake.IsWaiting());

    UTigerRoom room;
    room.StagePaid = 500;
    room.PrizeToTake = UTigerPrize::Of({.Id = 7,
                                        .ProtoId = 146,
                                        .Icon = "Tiger-A-1",
                                        .StoneId = 8,
                                        .CoreId = 3,
                                        .CoreParams = "0.2|0.5",
                                        .ExhibitionTableId = 51,
                                        .BoothId = 9},
                                       2500);
    UTigerRoom read;
    FromJson(ToJson(room), read);
    EXPECT_EQ(read.StagePaid, 500);
    EXPECT_EQ(read.PrizeToTake.Gold, 2500);
    const UJade jade = read.PrizeToTake.Jade();
    EXPECT_EQ(std::tie(jade.Id, jade.ProtoId, jade.Icon, jade.StoneId, jade.CoreId, jade.CoreParams,
                       jade.ExhibitionTableId, jade.BoothId),
              std::make_tuple(7, 146, std::string("Tiger-A-1"), 8, 3, std::string("0.2|0.5"), 51, 9));
    // The jade handed to Of above does not set this flag, so the prize itself must put it on the
    // jade it gives back.
    EXPECT_TRUE(jade.IsExhibition);
}

} // namespace

} // namespace Quorvane
