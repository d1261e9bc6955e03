/*
 * Checks how a cut is graded, how runs of cracks are broken, how prices round and when a ticket is
 * refunded. The tests that depend on tables load just the rows they need and then call the rule
 * directly. RollCrack carries its run from one call to the next, so the order of the Cuts calls
 * matters.
 */
#include "foundation/util/jade_price.h"
#include "stone/booth/booth_manager.h"
#include "support/save_test.h"
#include "workshop/saw/cut_outcome.h"
#include "workshop/saw/ticket_refund.h"

namespace Quorvane {
namespace {

using enum ESliceResult;

class CutRules : public SaveTest {
protected:
    /// "x" for each cut that cracks and "." for each that does not.
    static std::string Cuts(int count, int crackRate, ESliceResult grade = RISE) {
        std::string pattern;
        for (int cut = 0; cut < count; ++cut)
            pattern += RollCrack(grade, crackRate) ? 'x' : '.';
        return pattern;
    }
};

TEST_F(CutRules, ARatioOnABoundaryTakesTheLowerGrade) {
    // A sale at exactly 75%, 50% or 35% of the buying price gets the lower grade: 150 of 200 is
    // RISE, 151 is RISE_UP. A buying price of 0 must still give a grade, RISE_UP.
    const struct {
        int sellPrice;
        int buyPrice;
        ESliceResult grade;
    } cases[] = {{151, 200, RISE_UP},  {150, 200, RISE}, {101, 200, RISE}, {100, 200, LOSS_LESS},
                 {71, 200, LOSS_LESS}, {70, 200, LOSS},  {1, 0, RISE_UP}};
    LoadRows<PStone>(R"([{"id": 1, "rate": 50}])");
    for (const auto& [sellPrice, buyPrice, grade] : cases) {
        LoadRows<PStoneCore>(fmt::format(R"([{{"id": 1, "sell_price": {}, "buy_price": {}}}])", sellPrice, buyPrice));
        EXPECT_EQ(GradeCut({.StoneId = 1, .CoreId = 1, .IsHaveCore = true}), grade) << sellPrice;
    }
    EXPECT_EQ(GradeCut({.StoneId = 1, .CoreId = 1}), FAILED);
}

TEST_F(CutRules, RunsOfCracksAndOfCleanCutsAreBrokenAtTheThird) {
    EXPECT_EQ(Cuts(7, 100), "xx.xx.x");
    EXPECT_EQ(Cuts(7, 1), "..x..x.");

    // Neither a barren stone nor a booth without cracks counts towards the run that has begun.
    EXPECT_EQ(Cuts(4, 100, FAILED) + Cuts(4, 0), "........");
    // The last of the seven cuts at rate 1 was clean and the eight after it did not count, so this
    // clean cut is the second and the next one must crack.
    EXPECT_EQ(Cuts(2, 1), ".x");
}

TEST_F(CutRules, APriceRoundsAHalfToTheEvenNeighbour) {
    LoadRows<PStoneCore>(R"([{"id": 1, "color_score": 7}])");
    LoadRows<PColorJadeRate>(R"([{"id": 7, "rate": 150}])");
    // 150% of 15 is 22.5, which goes down to 22; 150% of 17 is 25.5, which goes up to 26.
    EXPECT_EQ(Util::GetJadePrice({.Sell_Price = 15}, 1), 22);
    EXPECT_EQ(Util::GetJadePrice({.Sell_Price = 17}, 1), 26);

    std::string types;
    for (const float price : {10.0f, 10.5f, 99.9f, 100.0f})
        types += Util::GetSaleAnimType(price);
    EXPECT_EQ(types, "abbc");
}

TEST_F(CutRules, OnlyOrdinaryGoldBoothsRefundAndOnlySoOftenADay) {
    LoadRows<PConfig>(R"([{"id": 1, "key": "AdReturnGoldCount", "value": "1"}])");
    LoadRows<PExhibitionTable>(R"([{"id": 1, "special": 1}, {"id": 2, "special": 2}])");
    LoadRows<PBooth>(R"([{"id": 1, "level": 3, "exhibition_table": 1}, {"id": 2, "level": 4, "exhibition_table": 1},
                         {"id": 3, "level": 1, "exhibition_table": 2}])");
    BoothManager::Instance().iBoothId = 1;
    EXPECT_TRUE(TicketRefund::IsOffered({.BoothId = 1}));
    EXPECT_FALSE(TicketRefund::IsOffered({.BoothId = 2}));
    EXPECT_FALSE(TicketRefund::IsOffered({.BoothId = 3}));

    // Grant needs the current day to match LastLoginDate: it refuses on the 2nd and pays in the
    // last minute of the 1st. The configured count of 1 is then used up, which also withdraws the
    // offer.
    Player().LastLoginDate = 1;
    SetNow("2027-01-02 00:00");
    EXPECT_FALSE(TicketRefund::Grant(50));
    SetNow("2027-01-01 23:59");
    EXPECT_TRUE(TicketRefund::Grant(50));
    EXPECT_FALSE(TicketRefund::Grant(50));
    EXPECT_FALSE(TicketRefund::IsOffered({.BoothId = 1}));
    EXPECT_EQ(Hall().Gold, 50);
}

} // namespace
} // namespace Quorvane
