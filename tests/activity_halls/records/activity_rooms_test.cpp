#include "support/save_test.h"

namespace Quorvane {
namespace {

class ActivityRooms : public SaveTest {
protected:
    ActivityRooms() {
        LoadRows<PExhibitionTable>(R"([{"id":1,"exhibition_room":1}, {"id":2,"exhibition_room":2}])");
        AddRecord(Hall().RoomList, {.ProtoId = 1});
    }
};

TEST_F(ActivityRooms, SyncingAddsWhatIsMissingOnceAndWaitsForLockedRooms) {
    LoadRows<PTigerActivity>(R"([{"id":5,"tables":"1,2,"}, {"id":3}])");
    UTigerRoom& room = Hall().TigerRoom;
    room.SyncActivities();
    EXPECT_EQ(room.GetCurrentShowActivity()->ProtoId, 5);
    EXPECT_EQ(room.ActivityList.front()->ProtoId, 3);
    EXPECT_EQ(room.GetCurrentFightingActivity(), nullptr);
    EXPECT_EQ(Hall().GetTableByProtoId(2), nullptr);

    AddRecord(Hall().RoomList, {.ProtoId = 2});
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
    room.FightingActivity = room.ShowActivity;

    LoadRows<PWuNiuRoomActivity>(R"([{"id":2}])");
    room.SyncActivities();
    EXPECT_EQ(room.GetCurrentShowActivity()->ProtoId, 2);
    EXPECT_EQ(room.FightingActivity, -1);
    EXPECT_EQ(room.ActivityList.size(), 2u);
    EXPECT_EQ(room.LiveActivities().size(), 1u);
}

} // namespace

} // namespace Quorvane
