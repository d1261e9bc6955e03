/*
 * Checks the hall's saved record: balances held within limits, experience and stars that open
 * levels and rooms, and the life of a festival gift. The fixtures load small tables of rows in
 * their constructors; the tests then change the record through its own methods and read back
 * fields and notifications. The expected numbers follow from those rows, so changing a row shifts
 * the expectations built on it. Jades are placed through one helper, and the stars they earn can
 * open further rooms during a test.
 */
#include <climits>

#include "support/log_capture.h"
#include "support/save_test.h"
#include "workshop/records/jade.h"

namespace Quorvane {
namespace {

using testing::ElementsAre;

class Balances : public SaveTest {
protected:
    Balances() {
        // Level 4 needs just one point more than level 3, so from zero a gain of 50 crosses two
        // levels at once and a single further point brings the next level-up.
        LoadRows<PLevelExp>(R"([{"id":1,"level":1}, {"id":2,"level":2,"total_exp":10},
                                {"id":3,"level":3,"total_exp":50}, {"id":4,"level":4,"total_exp":51}])");
        LoadRows<PSawTable>(R"([{"id":1}, {"id":2,"require_level":2}, {"id":3,"require_level":3}])");
        LoadRows<PConfig>(R"([{"key":"FishFoodCapacity","value":"10,25,40"}])");
    }
};

TEST_F(Balances, StayBetweenZeroAndTheLargestInt) {
    // Each case is put to four balances with the same floor and ceiling. 200 - 300 stops at 0, and
    // INT_MAX - 1 + 10 stops at INT_MAX, a sum that would overflow a plain int. INT_MIN has no
    // positive counterpart in an int.
    const struct {
        int held, added, expected;
    } cases[] = {{1000, -300, 700}, {200, -300, 0}, {5, INT_MIN, 0}, {INT_MAX - 1, 10, INT_MAX}};
    const PSpecialGift festival{.id = 3};
    UGiftDate& coins = *AddRecord(Hall().PSpecialGiftDate, {.key = festival.id});
    for (const auto& [held, added, expected] : cases) {
        Hall().Gold = Hall().diamond = Hall().Villa.Essence = coins.pickUpCount = held;
        Hall().AddCoin(added);
        Hall().AddDiamond(added);
        Hall().AddEssence(added);
        Hall().AddSpecialGiftNum(festival, added);
        EXPECT_THAT((std::array{Hall().Gold, Hall().diamond, Hall().Villa.Essence, coins.pickUpCount}),
                    testing::Each(expected))
            << added;
    }

    Hall().Exp = INT_MAX - 1;
    Hall().AddCoin(10, UExhibition::kGoldWithExp);
    EXPECT_EQ(Hall().Exp, INT_MAX);

    // The capacity list is indexed from zero, so level 1 picks 25 out of 10,25,40 and the 30 added
    // are cut to that.
    Hall().Villa.FishFoodCapacityLevel = 1;
    Hall().AddFishFood(30);
    EXPECT_EQ(Hall().Villa.FishFood, 25);
}

TEST_F(Balances, OnlyPickedUpGoldGivesExperienceAndSeveralLevelsComeAsOne) {
    NotificationLog heard{GOLD_CHANGED, EXHIBITION_LEVEL_UP, SAW_TABLE_LEVEL_UP};
    Hall().AddCoin(50);
    Hall().AddCoin(-20, UExhibition::kGoldWithExp);
    EXPECT_EQ(Hall().Exp, 0);

    heard.ids.clear();
    Hall().AddCoin(50, UExhibition::kGoldWithExp);
    // Exp goes from 0 to exactly 50, and a total equal to the row's is enough for its level.
    EXPECT_EQ(Hall().Level, 3);
    EXPECT_THAT(heard.ids, ElementsAre(GOLD_CHANGED, EXHIBITION_LEVEL_UP, SAW_TABLE_LEVEL_UP));
    EXPECT_EQ(Player().SawTableForSlice, 2) << "one step for each level-up, though the level allows two";

    Hall().AddCoin(1, UExhibition::kGoldWithExp);
    EXPECT_EQ(Player().SawTableLevel, 3);
}

TEST_F(Balances, SpeedUpEnergyCutsTheAddendToSixDecimals) {
    // Rounding would give 0.000002; expecting 0.000001 shows that the digits past the sixth are
    // dropped.
    Hall().AddSpeedUpPower(0.0000019f);
    EXPECT_FLOAT_EQ(Hall().SpeedUpPower, 0.000001f);
    Hall().AddSpeedUpPower(-1);
    EXPECT_EQ(Hall().SpeedUpPower, 0);
}

class Exhibits : public SaveTest {
protected:
    // The values are the ids of the PExhibitionTable rows below and must stay in step with them.
    // kLocked stands in room 2, which needs two stars and is shut at first.
    enum Table { kNormal = 1, kSetOfSeven, kTigerStage, kLocked };

    Exhibits() {
        LoadRows<PExhibitionRoom>(R"([{"id":1,"exhibition_id":1}, {"id":2,"exhibition_id":1,"unlock_require_star":2},
            {"id":3,"exhibition_id":1,"unlock_require_star":3}, {"id":4,"exhibition_id":1,"unlock_require_star":4},
            {"id":5,"exhibition_id":2}])");
        LoadRows<PExhibitionTable>(R"([{"id":1,"exhibition_room":1},
            {"id":2,"exhibition_room":1,"special":1,"jades":"1,2,3,4,5,6,7"}, {"id":3,"exhibition_room":1,"special":5},
            {"id":4,"exhibition_room":2}, {"id":5,"exhibition_room":2,"special":2,"type":1}])");
        LoadRows<PStoneCore>(R"([{"id":1,"score":1}, {"id":2,"score":2}, {"id":3,"score":3}, {"id":4,"score":4}])");
        LoadRows<PJade>(R"([{"id":1}, {"id":2}, {"id":3}, {"id":4}, {"id":5}, {"id":6}, {"id":7}])");
        // Room 1 asks for no stars, so this call opens it; RoomList[0] has to exist before tables
        // can be added to it.
        Hall().UnlockNewRoomIfStarChanged();
        for (const int table : {kNormal, kSetOfSeven, kTigerStage})
            Hall().RoomList[0]->AddTable(GetRow<PExhibitionTable>(table));
    }

    // The score can serve as CoreId because each PStoneCore row has a score equal to its id. The
    // result is null for a table in a room that is still shut.
    static std::shared_ptr<UExhibitionTable> Place(int table, int jade, int score) {
        Hall().SetJade({.ProtoId = jade, .CoreId = score, .ExhibitionTableId = table});
        return Hall().GetTableByProtoId(table);
    }
};

TEST_F(Exhibits, ANormalTableShowsTheLatestJadeThatIsNoWorse) {
    NotificationLog heard{TABLE_JADE_CHANGED};
    const auto table = Hall().GetTableByProtoId(kNormal);
    EXPECT_EQ(UExhibitionTable::GetIconSuffix(nullptr), "T");
    EXPECT_EQ(UExhibitionTable::GetIconSuffix(table.get()), "K");

    // The second jade scores 1 against the 2 on show and is refused, while the third ties at 2 and
    // takes the place. The fourth scores 4, but the stars stop at 3.
    const struct {
        int jade, score, shown, stars;
        const char* suffix;
    } steps[] = {{1, 2, 1, 2, "M"}, {2, 1, 1, 2, "M"}, {3, 2, 3, 2, "M"}, {4, 4, 4, 3, "F"}};
    for (const auto& [jade, score, shown, stars, suffix] : steps) {
        Place(kNormal, jade, score);
        ASSERT_EQ(table->Jades.size(), 1u);
        EXPECT_EQ(table->Jades[0]->ProtoId, shown) << jade;
        EXPECT_EQ(Hall().GetStars(), stars) << jade;
        EXPECT_EQ(UExhibitionTable::GetIconSuffix(table.get()), suffix) << jade;
    }

    std::vector<int> levelChanges;
    for (const Arg& arg : heard.args)
        levelChanges.push_back(arg[1].As<int>().value());
    // These are changes of level: 0 to 2, 2 to 2, then 2 to 4. The refused jade sends nothing.
    EXPECT_THAT(levelChanges, ElementsAre(2, 0, 2));
}

TEST_F(Exhibits, ASetsLevelIsItsShareOfThreeStarsAndRepeatsDoNotCount) {
    std::vector<int> levels;
    for (const int jade : {1, 2, 2, 3, 4, 5, 6, 7})
        levels.push_back(Place(kSetOfSeven, jade, 3)->Level);
    // The level is three times the number of different jades, divided by seven and rounded down: 3
    // jades give 9/7 = 1, 5 give 15/7 = 2.
    EXPECT_THAT(levels, ElementsAre(0, 0, 0, 1, 1, 2, 2, 3));
}

TEST_F(Exhibits, ATigerStageKeepsItsJadeWithoutStarsAndALockedTableTakesNone) {
    NotificationLog heard{TABLE_JADE_CHANGED};
    EXPECT_EQ(Place(kTigerStage, 1, 3)->Jades.size(), 1u);

    LogCapture log;
    EXPECT_EQ(Place(kLocked, 1, 3), nullptr);
    EXPECT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(Hall().GetStars(), 0);
    EXPECT_TRUE(heard.ids.empty());
}

TEST_F(Exhibits, StarsOpenEveryRoomThatTheyReachWithItsActivityTablesOnly) {
    NotificationLog heard{ROOM_UNLOCK_ROOM, ROOM_UNLOCK_TABLE, TABLE_JADE_CHANGED};
    Place(kNormal, 1, 3);
    // Three stars open rooms 2 and 3 in one call, before the jade itself is announced. Room 2 gets
    // table 5 but not its ordinary table 4, and room 3 has no table to announce.
    EXPECT_THAT(heard.ids, ElementsAre(ROOM_UNLOCK_ROOM, ROOM_UNLOCK_TABLE, ROOM_UNLOCK_ROOM, TABLE_JADE_CHANGED));
    EXPECT_EQ(heard.args[2].As<const PExhibitionRoom*>(), FindRow<PExhibitionRoom>(3));

    const auto room = Hall().GetRoomByProtoId(2);
    EXPECT_EQ(room->DoorState, UExhibitionRoom::kDoorToOpen);
    ASSERT_EQ(room->TableList.size(), 1u);
    EXPECT_EQ(Hall().GetRoomById(Hall().GetTableByProtoId(5)->RoomId), room);

    // This star joins the three from the table to make the four that room 4 needs. Room 5 asks for
    // none, yet stays shut because its exhibition_id is 2.
    Hall().StarNum = 1;
    Hall().UnlockNewRoomIfStarChanged();
    EXPECT_EQ(Hall().RoomList.size(), 4u) << "skins' stars count; another museum's room never opens";
}

using Festival = SaveTest;

TEST_F(Festival, ItsRecordGoesAMinuteAfterTheEndAndThenTakesNoCredit) {
    // The end date is exclusive, so the last day shown is 28 February.
    const PSpecialGift gift{.id = 7, .time = "2027-02-03/2027-03-01"};
    EXPECT_EQ(Hall().GetContinuedTime(gift), "2月03日-2月28日");
    AddRecord(Hall().PSpecialGiftDate, {.key = 7});
    Hall().AddSpecialGiftNum(gift, 5);

    NotificationLog heard{SPECIAL_GIFT_DES};
    const struct {
        const char* now;
        const char* textKey;
        int balance;
    } steps[] = {{"2027-02-27 01:00", "string_format_0013", 5},
                 {"2027-02-28 00:30", "string_format_0014", 5},
                 {"2027-03-01 00:00:30", "string_format_0014", 5},
                 {"2027-03-01 00:01:01", "string_format_0014", 0}};
    // The steps must run forward in time, because the record dropped in the last one does not come
    // back. With 23.5 hours left the text changes; the balance is still there 30 seconds after the
    // end and gone after 61.
    for (const auto& [now, textKey, balance] : steps) {
        SetNow(now);
        EXPECT_EQ(Hall().GetSurplusTime(gift), textKey) << now;
        EXPECT_EQ(Hall().GetSpecialGiftNum(gift), balance) << now;
    }
    EXPECT_EQ(heard.ids.size(), 1u);

    Hall().AddSpecialGiftNum(gift, 5);
    EXPECT_EQ(Hall().GetSpecialGiftNum(gift), 0);
}

} // namespace

} // namespace Quorvane
