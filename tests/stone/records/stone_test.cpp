/*
 * Checks what a stone record draws when it is bought, when another cut could still show something,
 * and which fields its clone leaves behind. The tests work on bare records over a blank save. Only
 * the purchase test needs table rows and a current booth, since the ticket and the exhibition row
 * set the bounds of the price.
 */
#include <set>

#include "stone/booth/booth_manager.h"
#include "support/log_capture.h"
#include "support/save_test.h"

namespace Quorvane {
namespace {

using StoneRecord = SaveTest;

TEST_F(StoneRecord, ItsPriceAndTheCoresPlaceAreDrawnWithinTheirBounds) {
    LoadRows<PExhibitionTable>(R"([{"id":1}, {"id":2,"special":2}, {"id":3,"special":4}])");
    // Row 1 has no `special` and turns a ticket of 100 into 80 to 119; rows 2 and 3 widen that to
    // 20 to 179. A ticket of 4 leaves one possible price.
    const struct {
        int table, ticket, cheapest, dearest;
    } cases[] = {{1, 100, 80, 119}, {2, 100, 20, 179}, {3, 100, 20, 179}, {1, 4, 4, 4}};
    for (const auto& [table, ticket, cheapest, dearest] : cases) {
        const PBooth booth{.exhibition_table = table, .require_gold = ticket};
        BoothManager::Instance().pBooth = &booth;
        std::set<int> prices, windows, spots;
        for (int i = 0; i < 3000; ++i) {
            UStone stone;
            stone.InitBuy(1, 1, 1, 3, i % 2 == 0, false);
            prices.insert(stone.iCoin);
            windows.insert(stone.iHaveCoreJMJIndex);
            spots.insert(stone.iHaveCoreTorchPosIndex);
        }
        // Both ends must turn up exactly, hence the 3000 draws: among 160 equally likely prices, a
        // given end would be missed about once in 150 million runs.
        EXPECT_EQ(std::pair(*prices.begin(), *prices.rbegin()), std::pair(cheapest, dearest)) << table;
        EXPECT_THAT(windows, testing::ElementsAre(0, 1, 2));
        EXPECT_THAT(spots, testing::ElementsAre(0, 1, 2, 3, 4));
    }
}

TEST_F(StoneRecord, AnotherWindowIsWorthCuttingUntilTheCoreShowsForCertain) {
    const struct {
        int coreWindow;
        bool mayCore;
        int opened;
        bool nothingNew;
    } cases[] = {{0, false, 0, false}, {0, false, 1, false}, {0, false, 2, true},
                 {1, false, 1, true},  {1, true, 1, false},  {2, false, 1, false}};
    for (const auto& [coreWindow, mayCore, opened, nothingNew] : cases) {
        const UStone stone{.IsHaveCore = coreWindow > 0,
                           .iHaveCoreJMJIndex = coreWindow,
                           .iOpenWindowCount = opened,
                           .IsMayStoneCore = mayCore};
        // True means that nothing new would show. With the core at window 1 and one window open it
        // is true, but false while `IsMayStoneCore` is set.
        EXPECT_EQ(stone.IsOpenWindow(), nothingNew) << coreWindow << mayCore << opened;
    }
}

TEST_F(StoneRecord, ACopyLeavesOutTheTorchsSpots) {
    // Keeps a warning or fault logged during the copy from failing the test.
    LogCapture log;
    UStone copy;
    copy.InitBuyClone({.iHaveCoreTorchPosIndex = 2, .iIdentifiedTorchPosIndex = 2, .iCoin = 90});
    EXPECT_EQ(std::tuple(copy.iHaveCoreTorchPosIndex, copy.TorchIdentified(), copy.iCoin), std::tuple(0, false, 90));
}

} // namespace

} // namespace Quorvane
