/*
 * Checks the daily counts of the player, which are used up against caps from the config rows and
 * given back by dailyVariableInit. The constructor loads the rows, sets the clock and then resets,
 * in that order, because the reset works for the day the clock shows. Left then lists the names
 * that still have something to give.
 */
#include "support/save_test.h"

namespace Quorvane {
namespace {

class DailyAllowances : public SaveTest {
protected:
    DailyAllowances() {
        LoadRows<PConfig>(R"([{"key":"BigturntableCount","value":"3"}, {"key":"BlessingBagCount","value":"2"}])");
        LoadRows<PSpecialGift>(R"([{"id":7,"festival_currency_cap":"4"}, {"id":8,"festival_currency_cap":"4"}])");
        festival = AddRecord(Hall().PSpecialGiftDate, {.key = 7});
        // A festival whose row is gone, and one (8) whose record is not made yet, drop nothing.
        AddRecord(Hall().PSpecialGiftDate, {.key = 9});
        SetNow("2026-12-31 10:00");
        Player().dailyVariableInit();
    }

    static std::vector<std::string> Left() {
        std::vector<std::string> left;
        for (const char* name : {"BigturntableCount", "BlessingBagCount", "NoPopUpToday", "TigerNoPopUpToday",
                                 "FestivalCoin-7", "FestivalCoin-8", "FestivalCoin-9", "Unknown"}) {
            if (Player().DailyVariableCount(name))
                left.push_back(name);
        }
        return left;
    }

    std::shared_ptr<UGiftDate> festival;
};

TEST_F(DailyAllowances, RunOutAtTheirCapsAndReturnWithTheNextDaysReset) {
    // Of the caps 3, 2 and 4, the wheel has used 2, the bag 2 and the festival 4, so only the
    // wheel has one left.
    Player().BigturntableCount = 2;
    Player().BlessingBagCoun = 2;
    Player().NoPopUpToday = Player().TigerNoPopUpToday = 1;
    Hall().Villa.FeedFishTripleNum = 1;
    *festival = {.key = 7, .pickUpCount = 9, .dropCount = 4, .freeCount = 1};
    // A second reset on the same day must not give anything back.
    Player().dailyVariableInit();
    EXPECT_THAT(Left(), testing::ElementsAre("BigturntableCount"));

    SetNow("2027-01-01 00:01");
    // Past midnight, even the wheel's remaining turn is withheld until the reset has run for the
    // new day.
    EXPECT_THAT(Left(), testing::IsEmpty());
    Player().dailyVariableInit();
    EXPECT_THAT(Left(), testing::ElementsAre("BigturntableCount", "BlessingBagCount", "NoPopUpToday",
                                             "TigerNoPopUpToday", "FestivalCoin-7"));
    EXPECT_EQ(Hall().Villa.FeedFishTripleNum + festival->freeCount, 0);
    // pickUpCount is not a daily count and survives the reset that clears dropCount and freeCount.
    EXPECT_EQ(festival->pickUpCount, 9);
}

TEST_F(DailyAllowances, AreUsedUpBySettingTheClockBack) {
    SetNow("2026-12-30 10:00");
    Player().dailyVariableInit();
    EXPECT_THAT(Left(), testing::IsEmpty());

    // Returning to a day that was already reset gives back only the festival's coins; the other
    // allowances stay used up.
    SetNow("2026-12-31 11:00");
    Player().dailyVariableInit();
    EXPECT_THAT(Left(), testing::ElementsAre("FestivalCoin-7"));
}

} // namespace

} // namespace Quorvane
