/*
 * Runs the fish pond's economy on small tables loaded into a save: feeding turns food into feeding
 * time, ticks turn that time into essence, and a triple period multiplies it. KoiPond puts the
 * rows and two koi in place before it starts the controller. Its tests then set the shared Villa
 * record by hand, let time run or call the controller, and read the record back. The rest covers
 * countdown texts, hall glides and the essence earned offline.
 */
#include "foundation/const.h"
#include "foundation/localization/locale_manager.h"
#include "foundation/save/user_manager.h"
#include "garden/pond/fish_pond_ctrl.h"
#include "garden/pond/fish_pond_tower.h"
#include "garden/pond/task_jump.h"
#include "garden/pond/windows/fish_task_window.h"
#include "garden/pond/windows/offline_essence_window.h"
#include "hall/records/exhibition.h"
#include "hall_windows/pins/hall_glide.h"
#include "rewards/records/vip_records.h"
#include "support/save_test.h"

namespace Quorvane {
namespace {

/// A pond whose ticks last a second and whose feedings three, with two kinds of koi that yield 5 and 8 at level 1.
class KoiPond : public SaveTest {
protected:
    KoiPond() {
        LoadRows<PConfig>(R"([{"key":"FeedFishAddEssenceTime","value":"1"},{"key":"FeedFishEssenceTime","value":"3"},
                              {"key":"FeedFishFoodCount","value":"10"},{"key":"FeedFishTripleTime","value":"60"},
                              {"key":"FishFoodCapacity","value":"40,60,90"},
                              {"key":"FishFoodCapacityLvUpCost","value":"100005+100,100005+400"}])");
        // The essence list is indexed by level, with 0 in the place of level 0: kind 1 yields 5 at
        // level 1 and 6 at level 2. One tick of the pond therefore pays 5 + 8 = 13.
        LoadRows<PVillaFairyFishLevel>(R"([{"id":1,"essence":"0,5,6","cost":"100001+10,100005+20,100005+0"},
                                           {"id":2,"essence":"0,8","cost":"100001+10,100005+0"}])");
        Villa().FishInfoList = {std::make_shared<FishInfo>(1, 1), std::make_shared<FishInfo>(2, 1)};
        Ctrl().Startup();
    }

    static FishPondCtrl& Ctrl() { return FishPondCtrl::Instance(); }
    static UVilla& Villa() { return Hall().Villa; }
};

TEST_F(KoiPond, EachTickPaysEveryKoiThriceWhileTripledAndTheLastFrameStillPays) {
    EXPECT_EQ(Ctrl().GetProduceEssenceCount(), 13);
    Villa().FishFood = 20;
    Ctrl().FeedFish();
    ASSERT_FLOAT_EQ(Villa().FeedFishEssenceTime, 3);
    EXPECT_EQ(Villa().FishFood, 0);

    // The extra hundredth puts each check just past a tick, at 1.01, 2.01 and 3.01 seconds, and
    // not on its edge.
    RunFor(1.01);
    EXPECT_EQ(Villa().Essence, 13);
    Villa().FeedFishTripleTime = 60;
    RunFor(1);
    EXPECT_EQ(Villa().Essence, 13 + 39);

    // Listening begins only now, so the one entry expected in the log belongs to the second in
    // which the feeding runs out.
    NotificationLog log{VILLA_FISHPOND_FISHFOOD_TIME};
    RunFor(1);
    EXPECT_EQ(Villa().Essence, 13 + 39 + 39);
    EXPECT_FLOAT_EQ(Villa().FeedFishEssenceTime, 0);
    EXPECT_FLOAT_EQ(Villa().FeedFishTripleTime, 0) << "the triple period ends with the feeding";
    ASSERT_EQ(log.ids.size(), 1u);
    EXPECT_EQ(log.args[0].As<bool>(), false);
    RunFor(2);
    EXPECT_EQ(Villa().Essence, 13 + 39 + 39);
}

TEST_F(KoiPond, AFeedingCarriesTheRestOfTheLastOneAndAKindOrLevelWithoutARowYieldsNothing) {
    Villa().FeedFishEssenceTime = 100;
    Villa().FeedFishEssencePassTime = 97.5f;
    Villa().FishFood = 25;
    Ctrl().FeedFish();
    // The 100 - 97.5 = 2.5 seconds left over join the new 3, and the time passed starts again from
    // 0.
    EXPECT_FLOAT_EQ(Villa().FeedFishEssenceTime, 5.5f);
    EXPECT_FLOAT_EQ(Villa().FeedFishEssencePassTime, 0);
    EXPECT_EQ(Villa().FishFood, 5);

    Ctrl().FeedFish();
    EXPECT_EQ(Villa().FishFood, 5) << "too little food for two koi spends none";

    // Level 7 lies past the end of kind 2's essence list, and kind 9 has no row; both add 0 to the
    // 13.
    Villa().FishInfoList.push_back(std::make_shared<FishInfo>(2, 7));
    Villa().FishInfoList.push_back(std::make_shared<FishInfo>(9, 1));
    EXPECT_EQ(Ctrl().GetProduceEssenceCount(), 13);
}

TEST_F(KoiPond, TimeAwayCountsTheTicksThatFellIntoTheFeedingAndTheTriplePeriod) {
    // A tick lasts 60 seconds here. In the first case 100 seconds away make one tick and leave 40
    // gathered. In the second the feeding ends: 10 + 250 = 260 seconds hold four ticks and a part,
    // which pays as a fifth, and nothing stays gathered.
    const struct {
        float rest, tripleLeft, gathered, away;
        std::int64_t ticks, tripleTicks;
        // The triple period runs down by the whole time away, even past the end of the feeding:
        // 500 - 100 = 400, though only 50 seconds of feeding were left.
        float restAfter, gatheredAfter, tripleAfter;
    } cases[] = {
        {250, 0, 0, 100, 1, 0, 150, 40, 0}, {250, 0, 10, 1000, 5, 0, 0, 0, 0}, {250, 130, 0, 100, 1, 1, 150, 40, 30},
        {50, 500, 0, 100, 1, 1, 0, 0, 400}, {0, 0, 0, 5000, 0, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        UVilla villa;
        // Adding 20 to both fields keeps the rest at c.rest and shows that the time already passed
        // is not counted again.
        villa.FeedFishEssenceTime = c.rest + 20;
        villa.FeedFishEssencePassTime = 20;
        villa.AddFeedFishEssenceTime = c.gathered;
        villa.FeedFishTripleTime = c.tripleLeft;
        const OfflineTicks counted = CountOfflineTicks(villa, 60, c.away);
        EXPECT_EQ(counted.ticks, c.ticks) << c.rest << " " << c.away;
        EXPECT_EQ(counted.tripleTicks, c.tripleTicks) << c.rest << " " << c.away;
        EXPECT_FLOAT_EQ(villa.FeedFishEssenceTime, c.restAfter) << c.rest << " " << c.away;
        EXPECT_FLOAT_EQ(villa.FeedFishEssencePassTime, 0);
        EXPECT_FLOAT_EQ(villa.AddFeedFishEssenceTime, c.gatheredAfter) << c.rest << " " << c.away;
        EXPECT_FLOAT_EQ(villa.FeedFishTripleTime, c.tripleAfter) << c.rest << " " << c.away;
    }
}

// Going to level 1 takes two koi and going to level 2 takes three. The capacity list has three
// entries, so level 2 is the last and a fourth koi changes nothing.
TEST_F(KoiPond, TheCapacityRedPointAsksForAKoiMoreThanTheNextLevel) {
    EXPECT_TRUE(Ctrl().GetCapacityRedpoint());
    Villa().FishFoodCapacityLevel = 1;
    EXPECT_FALSE(Ctrl().GetCapacityRedpoint());
    Villa().FishInfoList.push_back(std::make_shared<FishInfo>(3, 1));
    EXPECT_TRUE(Ctrl().GetCapacityRedpoint());
    Villa().FishFoodCapacityLevel = 2;
    Villa().FishInfoList.push_back(std::make_shared<FishInfo>(4, 1));
    EXPECT_FALSE(Ctrl().GetCapacityRedpoint()) << "the last level";
    EXPECT_EQ(Ctrl().FishFoodCapacityLvUpCost(1).Counts, 400);
    EXPECT_EQ(Ctrl().CurrencyMoneyCount(Const::REWARD_ITEM_VIDEO), std::numeric_limits<int>::max());
    EXPECT_EQ(Ctrl().CurrencyMoneyCount(Const::REWARD_ITEM_FISH_FOOD), 0);
}

class PondTexts : public SaveTest {
protected:
    PondTexts() { LocaleManager::Instance().Init(); }
};

TEST_F(PondTexts, CountdownsDropTheFractionSoThatNoneReadsSixtySeconds) {
    EXPECT_EQ(FeedingTimeText(3725), "01:02:05");
    EXPECT_EQ(FeedingTimeText(125.5), "02:05");
    EXPECT_EQ(FeedingTimeText(119.6), "01:59");
    EXPECT_EQ(FeedingTimeText(59.99), "00:59");

    EXPECT_EQ(RenewalTimeText(30), "30秒后刷新");
    // With hours shown the seconds are dropped, and with days shown the minutes stay even when
    // they are 0.
    EXPECT_EQ(RenewalTimeText(3 * 3600 + 5 * 60 + 9), "3小时5分后刷新");
    EXPECT_EQ(RenewalTimeText(2 * 86400 + 3600), "2天1小时0分后刷新");
}

TEST(HallGlides, AShortHopIsMadeAtOnceAndALongGlideTakesFourHundredthsOfASecondAUnit) {
    EXPECT_FLOAT_EQ(HallGlideSeconds(3), 0);
    EXPECT_FLOAT_EQ(HallGlideSeconds(50), 2);
}

class OfflineEssence : public SaveTest {};

TEST_F(OfflineEssence, TablesAtWorkTheShopAndSkinsInUseEarnEachMinute) {
    LoadRows<PConfig>(
        R"([{"key":"OfflineIncomeProduceGoldSpeed","value":"3"},{"key":"WuNiuMaxCollectJadeNum","value":"2"},
                          {"key":"WuNiuMaxTicketIncome","value":"5"}])");
    EXPECT_EQ(OfflineEssenceOf(10), 0);
    auto room = std::make_shared<UExhibitionRoom>();
    room->TableList = {std::make_shared<UExhibitionTable>(), std::make_shared<UExhibitionTable>()};
    // Only a table above level 0 earns, and level 2 earns no more than the plain 3 a minute: 10 x
    // 3 = 30. The open shop adds 10 x 2 x 5 = 100.
    room->TableList[0]->Level = 2;
    room->TableList[1]->Level = 0;
    Hall().RoomList.push_back(room);
    Hall().WuNiuRoom.Status = UWuNiuRoom::kOpen;
    EXPECT_EQ(OfflineEssenceOf(10), 10 * 3 + 10 * 2 * 5);

    // The VIP's offline bonus is a whole percentage of the whole amount, cut toward zero.
    auto perk = std::make_shared<UVipReward>();
    perk->key = "2";
    perk->value = "15";
    Player().NewVipSystemBook.RewardsList = {perk};
    EXPECT_EQ(OfflineEssenceOf(10), 130 + 130 * 15 / 100);
    Hall().WuNiuRoom.Status = 0;
    EXPECT_EQ(OfflineEssenceOf(10), 30 + 4) << "30 x 15 % = 4.5";
}

TEST_F(OfflineEssence, AClaimPaysTheEssenceAndSaysSoTwice) {
    NotificationLog log{VILLA_ESSENCE_CHANGED};
    VillaOfflineIncomeProxy::Instance().ClaimOfflineIncome(7);
    EXPECT_EQ(Hall().Villa.Essence, 7);
    EXPECT_EQ(log.ids.size(), 2u);
}

} // namespace
} // namespace Quorvane
