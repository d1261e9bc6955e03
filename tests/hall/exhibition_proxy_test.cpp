/*
 * Checks the hall's purchases against tiny tables loaded by the tests themselves, without playing
 * the scene. Each test sets the player's money, calls a proxy and compares levels, balances or the
 * order of notifications. A refused purchase must leave the balance as it was.
 */
#include "hall/exhibition_proxy.h"

#include <gmock/gmock.h>

#include "foundation/const.h"
#include "hall/records/upgrade_rows.h"
#include "hall/tables/exhibit_table_options_proxy.h"
#include "stone/records/stone_rows.h"
#include "support/save_test.h"

namespace Quorvane {
namespace {

using testing::ElementsAre;

class HallEconomy : public SaveTest {
protected:
    // Tickets and visitors both load this single row. It makes level 2 cost 100 gold and, having
    // no successor, the last level.
    static constexpr const char* kSecondLevel =
        R"([{"id": 2, "level": 2, "consume_type": 100001, "consume_count": 100}])";

    ExhibitionProxy& proxy = ExhibitionProxy::Instance();
};

TEST_F(HallEconomy, AStepIsPaidInGoldOrByAVideoAndEndsAtTheLastRow) {
    LoadRows<PTicketFeeLevel>(kSecondLevel);
    // At level 1, 99 gold is too little and 100 is spent to the last coin. A video raises the
    // level and leaves the 30 gold alone. At level 2 there is no further row, so the 500 gold
    // stays.
    const struct {
        int level, gold;
        bool video;
        int levelAfter, goldAfter;
    } cases[] = {{1, 99, false, 1, 99}, {1, 100, false, 2, 0}, {1, 30, true, 2, 30}, {2, 500, false, 2, 500}};
    for (const auto& [level, gold, video, levelAfter, goldAfter] : cases) {
        Hall().TicketLevel = level;
        Hall().Gold = gold;
        proxy.TicketLevelUp(video);
        EXPECT_EQ(Hall().TicketLevel, levelAfter) << gold;
        EXPECT_EQ(Hall().Gold, goldAfter) << gold;
    }
}

TEST_F(HallEconomy, TheTicketIsPaidBeforeItIsAnnouncedAndTheVisitorsAfter) {
    LoadRows<PTicketFeeLevel>(kSecondLevel);
    LoadRows<PVistorNumLevel>(kSecondLevel);
    Hall().Gold = 200;
    NotificationLog log{GOLD_CHANGED, TICKET_LEVEL_UP, VISITOR_LEVEL_UP};
    proxy.TicketLevelUp(false);
    proxy.VisitorLevelUp(false);
    // The two upgrades report in opposite orders: the ticket's gold changes before its level is
    // announced, the visitors' gold after.
    EXPECT_THAT(log.ids, ElementsAre(GOLD_CHANGED, TICKET_LEVEL_UP, VISITOR_LEVEL_UP, GOLD_CHANGED));
}

TEST_F(HallEconomy, NeitherABotNorATableIsSoldForALockedRoom) {
    LoadRows<PSweepBot>(R"([{"id": 1, "level": 1, "consume_type": 100001, "consume_count": 10, "room_unlocked": 2}])");
    const PExhibitionTable table{
        .id = 7, .exhibition_room = 2, .unlock_cost_type = Const::REWARD_ITEM_GOLD, .unlock_cost_count = 1000};
    // Exactly enough for both purchases: 10 for the bot and 300 for the table, whose price of 1000
    // is reduced by the buyAdv flag. The balance of 0 at the end confirms both sums.
    Hall().Gold = 310;
    proxy.SweepBotLevelUp();
    EXPECT_FALSE(proxy.UnlockTable(&table, /*buyAdv=*/true));
    EXPECT_EQ(Hall().Gold, 310);

    // Owning room 2 is all that changes between the refused calls above and the same calls below.
    Hall().RoomList.push_back(std::make_shared<UExhibitionRoom>(UExhibitionRoom{.ProtoId = 2}));
    proxy.SweepBotLevelUp();
    EXPECT_EQ(Hall().SweepBotNum, 1);
    EXPECT_TRUE(proxy.UnlockTable(&table, /*buyAdv=*/true));
    EXPECT_TRUE(Hall().GetTableByProtoId(7));
    EXPECT_EQ(Hall().Gold, 0);
}

TEST_F(HallEconomy, ATicketIsPaidInFullOrNotAtAllInItsBoothsCurrency) {
    LoadRows<PBooth>(R"([{"id": 1, "level": 3, "require_gold": 500}, {"id": 2, "level": 4, "require_diamond": 5}])");
    auto& tickets = ExhibitTableOptionsProxy::Instance();
    // The gold does not help with booth 2, which costs diamonds, so the answer is -1. Booth 1
    // takes 500 and leaves 499, one too few for a second ticket.
    Hall().Gold = 999;
    EXPECT_EQ(tickets.PayBoothTicket(2), -1);
    EXPECT_EQ(tickets.PayBoothTicket(1), 500);
    EXPECT_EQ(tickets.PayBoothTicket(1), -1);
    Hall().diamond = 5;
    EXPECT_EQ(tickets.PayBoothTicket(2), 5);
    EXPECT_EQ(Hall().Gold, 499);
    EXPECT_EQ(Hall().diamond, 0);
}

} // namespace
} // namespace Quorvane
