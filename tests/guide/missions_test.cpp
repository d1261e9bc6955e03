/*
 * Tests the chain of missions for new players on the mission table as loaded. SetMission appends a
 * record to the book and makes it current, CheckMission counts progress on it, and
 * ClaimMissionReward pays a completed one and moves on to the row's next. A record's Id is its own
 * and CurrentMission refers to it, while ProtoId names the table row. The tests bring up the hall,
 * which sets the first mission, before they touch the chain.
 */
#include <functional>

#include "dig/records/shop_records.h"
#include "foundation/const.h"
#include "foundation/records/record_list.h"
#include "foundation/save/user_manager.h"
#include "foundation/tables/table_manager.h"
#include "guide/missions/mission_handles.h"
#include "guide/missions/novice_mission_proxy.h"
#include "hall/records/building_records.h"
#include "support/game_test.h"

namespace Quorvane {
namespace {

using enum UNoviceMission::EType;

class NoviceMissions : public GameTest {
protected:
    static NoviceMissionProxy& Missions() { return NoviceMissionProxy::Instance(); }
    static UNoviceMissionBook& Book() { return Player().NoviceMissionBook; }
    // The list must not be empty, which holds once the hall has set the first mission.
    static UNoviceMission& Newest() { return *Book().RecordList.back(); }

    /// The first mission of the chain of that kind, whose target the test then sets up.
    static int FirstOfKind(UNoviceMission::EType type) {
        // Rows whose next is not above 0 are passed over, so the mission found has one to follow
        // it. With none found the test fails, and 0 comes back only to let it run on.
        for (const PNoviceMission& row : Rows<PNoviceMission>()) {
            if (row.type == static_cast<int>(type) && row.next > 0)
                return row.id;
        }
        ADD_FAILURE() << "no mission of kind " << static_cast<int>(type);
        return 0;
    }
};

TEST_F(NoviceMissions, TheChainMovesOnlyByClaimsAndKeepsTheNewestFourRecords) {
    Play("hall");
    ASSERT_GT(Book().Id, 0);
    ASSERT_EQ(Book().RecordList.size(), 1u);
    EXPECT_EQ(Newest().ProtoId, 1);
    EXPECT_EQ(Missions().CurrentMission().get(), &Newest());

    // The first one waits for table 4, which a new player lacks.
    ASSERT_EQ(Newest().Status, UNoviceMission::ONGOING);
    Missions().ClaimMissionReward(false);
    EXPECT_EQ(Newest().ProtoId, 1) << "an open mission cannot be claimed";

    // With the first mission this makes five records, so the one with ProtoId 1 falls out and 2
    // comes to the front.
    for (const int id : {2, 3, 4, 5})
        Missions().SetMission(id);
    ASSERT_EQ(Book().RecordList.size(), 4u);
    EXPECT_EQ(Book().RecordList.front()->ProtoId, 2);
    EXPECT_EQ(Book().CurrentMission, Newest().Id);

    // An id without a row leaves everything as it was.
    Missions().SetMission(9999);
    EXPECT_EQ(Book().RecordList.size(), 4u);
    EXPECT_EQ(Newest().ProtoId, 5);
    EXPECT_EQ(Book().CurrentMission, Newest().Id);
}

TEST_F(NoviceMissions, AClaimPaysTheFirstRewardPairOnceAndTwiceAfterAVideo) {
    const struct {
        int mission;
        bool byAdv;
    } cases[] = {{2, false}, {2, true}, {6, true}};
    Play("hall");
    for (const auto& [mission, byAdv] : cases) {
        SCOPED_TRACE(testing::Message() << mission << (byAdv ? " by video" : ""));
        Missions().SetMission(mission);
        Newest().Status = UNoviceMission::COMPLETED;
        const PNoviceMission& row = GetRow<PNoviceMission>(mission);
        const MissionReward reward = RewardOf(row);
        const int goldBefore = Hall().Gold;
        const int diamondsBefore = Hall().diamond;
        // Taken now, because after the claim Newest is the next mission's record.
        const int claimedId = Newest().Id;

        Missions().ClaimMissionReward(byAdv);
        // The repeat finds the next mission current, and must neither pay again nor move the chain
        // a second time. A reward of 50 by video pays 100 in all, not 200.
        Missions().ClaimMissionReward(byAdv);
        const int paid = reward.count * (byAdv ? 2 : 1);
        const bool inGold = reward.itemId == Const::REWARD_ITEM_GOLD;
        EXPECT_EQ(Hall().Gold - goldBefore, inGold ? paid : 0);
        EXPECT_EQ(Hall().diamond - diamondsBefore, inGold ? 0 : paid);
        EXPECT_EQ(FindRecord(Book().RecordList, &UNoviceMission::Id, claimedId)->Status, UNoviceMission::CLAIMED);
        EXPECT_EQ(Newest().ProtoId, row.next);
    }
}

TEST_F(NoviceMissions, OnlyTheCurrentKindCountsAndOnlyUntilItIsDone) {
    Play("hall");
    const int mission = FirstOfKind(PickUpGold);
    Missions().SetMission(mission);
    const int times = MissionCondition(GetRow<PNoviceMission>(mission)).Times();
    Missions().CheckMission(MakeJade, 0);
    Missions().CheckMission(DigChip, 1);
    EXPECT_EQ(Newest().Progress, 0);

    // With a target of 3, two taps leave it at 2 and ongoing, the next completes it at 3, and the
    // one after that no longer counts.
    for (int tap = 1; tap < times; ++tap)
        Missions().CheckMission(PickUpGold, 1);
    EXPECT_EQ(Newest().Progress, times - 1);
    EXPECT_EQ(Newest().Status, UNoviceMission::ONGOING);
    Missions().CheckMission(PickUpGold, 1);
    Missions().CheckMission(PickUpGold, 1);
    EXPECT_EQ(Newest().Progress, times);
    EXPECT_EQ(Newest().Status, UNoviceMission::COMPLETED);
}

TEST_F(NoviceMissions, ATargetMetAlreadyCompletesTheMissionOnAcceptance) {
    // The change is wrapped in a function to run just before its own case: the cases share one
    // skin and one shop, and changes made while the table is built would leave only the last.
    const auto skinAt = [](UBuildingSkin::EState state) {
        return [state] {
            // Both kinds of skin mission use the skin that the first buying mission names, so the
            // wearing cases rely on the first wearing mission naming it too.
            const PBuildingSkin& row =
                GetRow<PBuildingSkin>(MissionCondition(GetRow<PNoviceMission>(FirstOfKind(BuyBuildingSkin))).Skin());
            std::shared_ptr<UBuildingSkin> skin = Hall().GetSkinByProtoId(row.id);
            if (!skin)
                skin = AddRecord(
                    Hall().BuildingSkins,
                    {.Id = UserManager::Instance().GenUniqueId(), .ProtoId = row.id, .BuildingId = row.building});
            skin->State = state;
        };
    };
    Play("hall");
    const auto shopAt = [](int level) {
        return [level] {
            Hall().DigShop.Id = 1;
            Hall().DigShop.Level = level;
        };
    };
    // A skin on its way already counts as bought, but one that is owned is not yet worn. The
    // DigChip cases turn on the shop's level.
    const struct {
        const char* name;
        UNoviceMission::EType type;
        std::function<void()> setUp;
        bool isDone;
    } cases[] = {
        {"visitor flow below", LevelUp, [] { Hall().VisitorLevel = 1; }, false},
        {"visitor flow reached", LevelUp, [] { Hall().VisitorLevel = 9; }, true},
        {"skin on its way", BuyBuildingSkin, skinAt(UBuildingSkin::kInDelivery), true},
        {"skin for sale", BuyBuildingSkin, skinAt(UBuildingSkin::kForSale), false},
        {"skin owned, not worn", UseBuildingSkin, skinAt(UBuildingSkin::kOwned), false},
        {"skin worn", UseBuildingSkin, skinAt(UBuildingSkin::kInUse), true},
        {"shop at its first level", DigChip, shopAt(1), false},
        {"shop at its top level", DigChip, shopAt(Rows<PDigShop>().back().id), true},
    };
    for (const auto& [name, type, setUp, isDone] : cases) {
        SCOPED_TRACE(name);
        setUp();
        // Status is settled on acceptance, so the state has to be in place first.
        Missions().SetMission(FirstOfKind(type));
        EXPECT_EQ(Newest().Status, isDone ? UNoviceMission::COMPLETED : UNoviceMission::ONGOING);
    }
}

TEST_F(NoviceMissions, WithoutTheirSwitchTheBookIsKeptButNothingIsOfferedCountedOrPaid) {
    Play("set ab.game_task1=0\n hall");
    ASSERT_GT(Book().Id, 0);
    EXPECT_EQ(Missions().CurrentMission(), nullptr);

    // The switch stops counting and paying, not record keeping: the first mission and this one
    // make two records.
    Missions().SetMission(FirstOfKind(PickUpGold));
    EXPECT_EQ(Book().RecordList.size(), 2u);
    Missions().CheckMission(PickUpGold, 1);
    EXPECT_EQ(Newest().Progress, 0);
    Newest().Status = UNoviceMission::COMPLETED;
    const int gold = Hall().Gold;
    Missions().ClaimMissionReward(true);
    EXPECT_EQ(Hall().Gold, gold);
    EXPECT_EQ(Newest().Status, UNoviceMission::COMPLETED);
}

} // namespace
} // namespace Quorvane
