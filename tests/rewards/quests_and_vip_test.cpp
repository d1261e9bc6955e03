/*
 * Exercises daily quests, garden tasks and the VIP book against small tables loaded in place of
 * the real ones. Reports of what the player did enter through Validate and CheckVipSystem;
 * completed quests feed the header quest and the VIP level in turn, and claims hand out rewards.
 * Progress lives in the player's save, so several tests alter the records or the clock and then
 * restart or report again. The fixture starts the quests, but a test starts the VIP book itself
 * once its tables and saved data are in place.
 */
#include "dig/records/shop_records.h"
#include "foundation/notify/ex_notify.h"
#include "platform/core/json.h"
#include "rewards/quests/quest_draw.h"
#include "rewards/quests/quest_manager.h"
#include "rewards/vip/vip_system_proxy.h"
#include "support/save_test.h"

namespace Quorvane {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;
using Condition = Quest::Condition;
using VipType = UVipSystem::EType;

constexpr double kDay = 86400;

/// Reads the garden's red point at each completion, as the garden's buttons do.
class RedPointReader final : public Object {
public:
    // Registered under this object, which the destructor must take back, or a later completion
    // would call a reader that is gone.
    RedPointReader() { ExNotify::Instance().RegisterNotify(QUEST_COMPLETED, &RedPointReader::Hear, this); }
    ~RedPointReader() { ExNotify::Instance().UnRegisterNotify(this); }

    std::vector<int> seen;

private:
    // Reads the count in the middle of the notification, so the list shows what was already
    // counted at that moment.
    void Hear(const NotifyArgs&) { seen.push_back(QuestManager::Instance().RedpointVillaTask()); }
};

/// A header that counts two completions, two daily quests, one garden task, and two VIP levels.
class QuestsAndVip : public SaveTest {
protected:
    QuestsAndVip() {
        LoadRows<PConfig>(R"([{"key":"QuestUnlockLevel","value":"3"},{"key":"VIPSystemCount","value":"2"}])");
        // Conditions read as type=amount: 1014 is an advert watched and 1016 a pickup of gold. Row
        // 1 is the header, which counts completed quests, and row 4 is the garden task.
        LoadRows<PQuest>(R"([{"id":1,"type":1,"subclass":2,"condition":"1000=2"},
                             {"id":2,"type":1,"subclass":1,"group":1,"weight":10,"condition":"1014=2"},
                             {"id":3,"type":1,"subclass":1,"group":2,"weight":10,"condition":"1016=1"},
                             {"id":4,"type":3,"subclass":1,"group":1,"weight":10,"condition":"1014=1"}])");
        // Several conditions are joined by a bar and must be met together. In the rewards, the
        // first number names the perk and the second gives its value.
        LoadRows<PVIPSystem>(R"([{"id":1,"level":1,"condition":"1=100|10=1","rewards":"1=1|2=5"},
                                 {"id":2,"level":2,"condition":"1=300|10=1|7=2","rewards":"2=9"}])");
        // The unlock level itself already counts; at level 2 the reports would be ignored.
        Hall().Level = 3;
        Quests().Startup();
    }

    static QuestManager& Quests() { return QuestManager::Instance(); }
    static VipSystemProxy& Vip() { return VipSystemProxy::Instance(); }
    static UVipSystemBook& Book() { return Player().NewVipSystemBook; }

    static std::vector<int> DailyIds() {
        std::vector<int> ids;
        for (const auto& quest : Quests().QuestList1())
            ids.push_back(quest->qid());
        return ids;
    }

    static void CompleteDailyQuests() {
        // The first advert also completes the garden task, which asks for just one. The two daily
        // completions then fill the header, giving three daily red points.
        Quests().Validate(Condition::Advertising, 2);
        Quests().Validate(Condition::PickupGold, 1);
    }
};

TEST_F(QuestsAndVip, ADrawTakesOneRowOfAGroupAndSkipsThoseNotYetOpen) {
    const PQuest rows[] = {{.id = 1, .group = 1, .weight = 30},
                           {.id = 2, .group = 1, .weight = 10},
                           {.id = 3, .group = 2, .weight = 10, .weightcon = 2},
                           {.id = 4, .group = 3, .weight = 10, .weightcon = 1}};
    const std::array pointers = {&rows[0], &rows[1], &rows[2], &rows[3]};
    int firsts = 0;
    for (int i = 0; i < 1000; ++i) {
        // Four are asked for, but rows 1 and 2 share a group and row 3 opens at 2, above the 1
        // passed here. That leaves two ids.
        const std::vector<int> ids = RandomQuests(4, pointers, 1);
        ASSERT_THAT(ids, UnorderedElementsAre(testing::AnyOf(1, 2), 4));
        firsts += static_cast<int>(std::ranges::count(ids, 1));
    }
    // The band runs from 730 to 820. Weights of 30 and 10 favour row 1 three to one, while an even
    // choice would give about 500.
    EXPECT_NEAR(firsts, 775, 45);
}

TEST_F(QuestsAndVip, ReportsBelowTheUnlockLevelAndNegativeOnesCountForNothing) {
    Hall().Level = 2;
    Quests().Validate(Condition::Advertising, 5);
    Hall().Level = 3;
    // If this were added, the next report would leave the count below zero and the garden task
    // unfinished. If the five adverts at level 2 had counted, a daily quest would be complete as
    // well.
    Quests().Validate(Condition::Advertising, -5);
    Quests().Validate(Condition::Advertising, 1);
    EXPECT_EQ(Quests().Redpoints(), 0);
    EXPECT_EQ(Quests().RedpointVillaTask(), 1);
    // The garden gets fresh tasks, and the completed one takes its red point with it.
    Quests().RefreshVillaTask();
    EXPECT_EQ(Quests().RedpointVillaTask(), 0);
}

TEST_F(QuestsAndVip, CompletionsChainIntoTheHeaderAndAClaimPaysOnce) {
    const auto quest = Quests().QuestList1().at(1);
    EXPECT_FALSE(Quests().Finish(quest));
    CompleteDailyQuests();
    EXPECT_EQ(Quests().Redpoints(), 3);
    EXPECT_TRUE(Quests().Finish(quest));
    EXPECT_FALSE(Quests().Finish(quest));
    // A claimed quest moves to the end of the list.
    EXPECT_THAT(DailyIds(), ElementsAre(1, 3, 2));
}

TEST_F(QuestsAndVip, ARecordWhoseRowHasLeftTheTableIsPassedOverButKept) {
    // Startup reads the saved records, so the stray one has to be in place before the restart.
    Hall().QuestRecord.List1.push_back(std::make_shared<UQuest>(99));
    Quests().OnDestory();
    Quests().Startup();
    EXPECT_THAT(DailyIds(), ElementsAre(1, 2, 3));
    CompleteDailyQuests();
    ASSERT_EQ(Hall().QuestRecord.List1.size(), 4U);
    EXPECT_EQ(Hall().QuestRecord.List1.back()->ProtoId, 99);
}

TEST_F(QuestsAndVip, TwoTasksThatOneReportCompletesAreCountedAsEachCompletes) {
    LoadRows<PQuest>(R"([{"id":1,"type":1,"subclass":2,"condition":"1000=9"},
                         {"id":5,"type":3,"subclass":1,"group":1,"weight":10,"condition":"1014=1"},
                         {"id":6,"type":3,"subclass":1,"group":2,"weight":10,"condition":"1014=1"}])");
    Quests().OnDestory();
    // Emptied between stop and start, so that Startup fills it from the rows just loaded.
    Hall().QuestRecord = {};
    Quests().Startup();

    const RedPointReader reader;
    Quests().Validate(Condition::Advertising, 1);
    // The first completion is announced before the second is counted; counting both first would
    // read 2 and 2.
    EXPECT_THAT(reader.seen, ElementsAre(1, 2));
    EXPECT_EQ(Hall().VillTaskRecord.List3.at(1)->Status, 1);
    Quests().RefreshVillaTask();
    EXPECT_EQ(Quests().RedpointVillaTask(), 0);
}

TEST_F(QuestsAndVip, MidnightRedrawsTheDailyListOnlyAndAClockSetBackDoesNot) {
    CompleteDailyQuests();
    // Gaining focus is a moment when the date is checked. A day earlier is not a new day, so the
    // three completions stay.
    Service<Clock>().ShiftWall(-kDay);
    world.SendFocus(true);
    EXPECT_EQ(Quests().Redpoints(), 3);

    // One day back and two forward end one day after the start.
    Service<Clock>().ShiftWall(2 * kDay);
    // The report itself notices the new day: the list is redrawn first and the gold then counts
    // towards the new quest, leaving one completion.
    Quests().Validate(Condition::PickupGold, 1);
    EXPECT_EQ(Quests().Redpoints(), 1);
    EXPECT_EQ(Quests().RedpointVillaTask(), 1);
}

TEST_F(QuestsAndVip, LevelsAdvanceTogetherButForDailyTasksAndPerksReplaceEachOther) {
    Vip().Startup();
    // A second start on the same day must not count another login, as the login progress of 1
    // below confirms.
    Vip().Startup();
    Vip().CheckVipSystem(VipType::Gold, 500);
    EXPECT_EQ(Book().Status, UVipSystemBook::kWorking);
    CompleteDailyQuests();
    EXPECT_EQ(Book().Status, UVipSystemBook::kClaimable);
    // Gold counts towards later levels too, and is not cut to the 300 that level 2 asks for.
    EXPECT_EQ(Vip().CheckHandleProgress(1, 2), 500);
    // Daily tasks count for the current level alone, so level 2 starts from nothing.
    EXPECT_EQ(Vip().CheckHandleProgress(10, 2), 0);
    EXPECT_EQ(Vip().CheckHandleProgress(7, 2), 1);
    EXPECT_EQ(Vip().VipSystemRewards(1), 0);

    // A claim on a later day counts as that day's login.
    Service<Clock>().ShiftWall(kDay);
    // This login is the second, which meets level 2's condition 7=2.
    Vip().ClaimCurrentLevel();
    EXPECT_EQ(Vip().VipSystemRewards(1), 1);
    // The new day has brought fresh daily quests, so they can be completed again for level 2.
    CompleteDailyQuests();
    ASSERT_EQ(Book().Status, UVipSystemBook::kClaimable);

    Vip().ClaimCurrentLevel();
    EXPECT_EQ(Book().Status, UVipSystemBook::kAllClaimed);
    // Level 2 lists perk 2 alone. Perk 1 is therefore gone, and perk 2 is 9 rather than 5 + 9.
    EXPECT_EQ(Vip().VipSystemRewards(1), 0);
    EXPECT_EQ(Vip().VipSystemRewards(2), 9);
}

TEST_F(QuestsAndVip, LevelsAreReadFromTheHallAndAFinishedShopWaivesTheDigging) {
    LoadRows<PVIPSystem>(R"([{"id":1,"level":1,"condition":"3=5|8=2|9=3"},{"id":2,"level":2,"condition":"9=1"}])");
    LoadRows<PDigShop>(R"([{"id":1},{"id":2}])");
    Hall().DigShop.Level = 1;
    Hall().TicketLevel = Hall().VisitorLevel = Hall().TourBusLevel = Hall().SweepBotNum = 1;
    Hall().TorchLevel = 2;
    Vip().Startup();
    EXPECT_EQ(Vip().CheckHandleProgress(3, 1), 3);
    EXPECT_EQ(Vip().CheckHandleProgress(8, 1), 2);

    // The amount passed is ignored for this type; progress stays at the hall's own level of 3.
    Vip().CheckVipSystem(VipType::Level, 100);
    Vip().CheckVipSystem(VipType::DigChip, 1);
    EXPECT_EQ(Vip().CheckHandleProgress(3, 1), 3);
    EXPECT_EQ(Vip().CheckHandleProgress(9, 2), 1);
    EXPECT_EQ(Book().Status, UVipSystemBook::kWorking);

    Hall().Level = 5;
    // Matches the two rows of the shop table, so the shop is finished.
    Hall().DigShop.Level = 2;
    Vip().CheckVipSystem(VipType::Level, 0);
    Vip().CheckVipSystem(VipType::DigChip, 1);
    // The dig just reported is not added, yet the level can be claimed with 1 of the 3 digs asked
    // for.
    EXPECT_EQ(Vip().CheckHandleProgress(9, 1), 1);
    EXPECT_EQ(Book().Status, UVipSystemBook::kClaimable);
}

TEST_F(QuestsAndVip, AnOlderBookIsTakenOverWithItsProgressCapped) {
    // Must be in the save before Startup, which moves the older book into the new one.
    FromJson(
        R"({"Id":7,"CurrentLevel":2,"RewardsList":[{"key":"2","value":"5"}],"VipSyetemList":[{"ProtoId":1,"Progress":200}]})",
        Player().VipSystemBook);
    Vip().Startup();
    EXPECT_EQ(Book().CurrentLevel, 2);
    EXPECT_EQ(Vip().VipSystemRewards(2), 5);
    // The old book holds 200. Level 1 asks for 100 and is capped there, while level 2 asks for 300
    // and keeps the full 200.
    EXPECT_EQ(Vip().CheckHandleProgress(1, 1), 100);
    EXPECT_EQ(Vip().CheckHandleProgress(1, 2), 200);
    // The cleared Id marks the old book as taken over.
    EXPECT_EQ(Player().VipSystemBook.Id, 0);
}

} // namespace
} // namespace Quorvane
