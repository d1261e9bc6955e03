/*
 * Rolls booths from small hand-made tables and checks the stones that come out. Roll leaves the
 * booth, enters it again and collects its stones; WithCore picks the one that holds the core.
 * Tests swap table rows through SetTable and SetBooth before rolling, and repeat the roll where
 * chance is involved. BoothManager is a singleton, so what one visit leaves in it can shape the
 * next.
 */
#include "stone/booth/booth_manager.h"

#include <gmock/gmock.h>

#include "stone/stone_manager.h"
#include "support/save_test.h"

namespace Quorvane {
namespace {

using testing::ElementsAre;

constexpr int kRolls = 40;

class BoothRoll : public SaveTest {
protected:
    BoothRoll() {
        // Cores 1 to 3 share one colour. 100019 is the core of stones without jade, so the tests
        // can check hasCore against the core id.
        LoadRows<PStoneCore>(R"([{"id": 1, "may_stone_core": "Green"}, {"id": 2, "may_stone_core": "Green"},
                                 {"id": 3, "may_stone_core": "Green"}, {"id": 100019}])");
        SetTable(PExhibitionTable::kNormal);
        SetBooth(4);
    }

    static void SetTable(int kind) {
        // Weights of 0, 0 and 5 leave jade 13 as the sole outcome of a weighted draw.
        LoadRows<PExhibitionTable>(
            fmt::format(R"([{{"id": 7, "special": {}, "jades": "11,12,13", "jade_weights": "0,0,5"}}])", kind));
    }

    static void SetBooth(int stones, int mayCoreRate = 0, int torchRate = 0) {
        LoadRows<PBooth>(fmt::format(R"([{{"id": 1, "exhibition_table": 7, "stone_num": {}, "may_stone_core_rate": {},
            "torch_identify_rate": {}, "stone_list": "1,2,3,4,5,6,7,8", "stone_core_list_none": "100019",
            "stone_core_list_have": "1,2,3", "jade_icon": "a,b,c"}}])",
                                     stones, mayCoreRate, torchRate));
    }

    std::vector<RolledStone> Roll() {
        booth.QuitBooth();
        booth.Init(1, 50);
        std::vector<RolledStone> stones;
        for (const auto& [slot, stone] : booth.stoneSlotDictList)
            stones.push_back(stone);
        return stones;
    }

    static RolledStone WithCore(const std::vector<RolledStone>& stones) {
        EXPECT_EQ(std::ranges::count(stones, true, &RolledStone::hasCore), 1);
        return *std::ranges::find(stones, true, &RolledStone::hasCore);
    }

    BoothManager& booth = BoothManager::Instance();
};

TEST_F(BoothRoll, DifferentStonesLieInOrderAndOneHoldsJade) {
    for (int count = 2; count <= 8; ++count) {
        SetBooth(count);
        std::set<int> corePositions;
        for (int roll = 0; roll < kRolls; ++roll) {
            const std::vector<RolledStone> stones = Roll();
            std::set<int> shapes;
            for (const RolledStone& stone : stones) {
                shapes.insert(stone.stoneId);
                // One check covers order and difference: a repeated shape would not enlarge the
                // set, so a third stone with index 3 would meet a size of 2.
                EXPECT_EQ(stone.index, std::ssize(shapes));
                EXPECT_EQ(stone.coreId != 100019, stone.hasCore);
                EXPECT_FALSE(stone.mayHaveCore);
                EXPECT_TRUE(count > 4 || (stone.slot >= 3 && stone.slot <= 6));
            }
            EXPECT_EQ(std::ssize(shapes), count);
            corePositions.insert(WithCore(stones).index);
        }
        // More than half the places must have held the core at some time in the 40 rolls: at least
        // 5 of 8, and both of 2.
        EXPECT_GT(std::ssize(corePositions), count / 2);
    }
    EXPECT_EQ(booth.iMayStoneCoreProtectCount, 0);
}

TEST_F(BoothRoll, NoTwoVisitsInARowGoWithoutAPairThatHoldsTheCore) {
    SetBooth(5, /*mayCoreRate=*/1);
    int visitsWithout = 0;
    bool lastHadPair = true;
    for (int roll = 0; roll < kRolls; ++roll) {
        const std::vector<RolledStone> stones = Roll();
        const bool hasPair = WithCore(stones).mayHaveCore;
        EXPECT_EQ(std::ranges::count(stones, true, &RolledStone::mayHaveCore), hasPair ? 2 : 0);
        EXPECT_EQ(booth.str_may_stone_core, hasPair ? "Green" : "MSC_BB");
        EXPECT_TRUE(hasPair || lastHadPair);
        lastHadPair = hasPair;
        visitsWithout += hasPair ? 0 : 1;
    }
    // With a pair due after each visit that lacked one, at most 20 of 40 visits can go without.
    // More than 13 shows that pairs are not simply given each time.
    EXPECT_GT(visitsWithout, kRolls / 3);
}

TEST_F(BoothRoll, TheToolFollowsTheTorchRate) {
    for (const int rate : {0, 100}) {
        SetBooth(4, 0, rate);
        for (int roll = 0; roll < kRolls; ++roll) {
            Roll();
            EXPECT_EQ(booth.bIdentifyByJMJ, rate == 0);
        }
    }
}

TEST_F(BoothRoll, ASetOffersItsJadesInOrderOrByWeightEachWithItsOwnCore) {
    const auto table = std::make_shared<UExhibitionTable>();
    table->ProtoId = 7;
    Hall().RoomList.push_back(std::make_shared<UExhibitionRoom>());
    Hall().RoomList.back()->TableList.push_back(table);

    SetTable(PExhibitionTable::kWeightedSet);
    EXPECT_EQ(WithCore(Roll()).coreId, 3);
    EXPECT_EQ(booth.iJadeId, 13);

    SetTable(PExhibitionTable::kOrderedSet);
    // One jade joins the table after each roll, so the place is the number of jades plus one, held
    // at the last: with 3 jades on the table the offer is still jade 13 with core 3.
    for (const int place : {1, 2, 3, 3}) {
        EXPECT_EQ(WithCore(Roll()).coreId, place);
        EXPECT_EQ(booth.iJadeId, 10 + place);
        table->Jades.push_back(std::make_shared<UExhibitionJade>());
    }
    EXPECT_EQ(booth.JadeIconDict.at(2), "b");
}

TEST_F(BoothRoll, ATigerStageDrawsOneStoneAtATime) {
    SetTable(PExhibitionTable::kTigerStage);
    EXPECT_TRUE(Roll().empty());
    EXPECT_EQ(booth.iJadeId, 11);

    std::set<int> cores;
    for (int count = 0; count < 4 * kRolls; ++count) {
        const RolledStone stone = booth.RandStoneFun(count);
        EXPECT_EQ(stone.slot, count);
        EXPECT_EQ(stone.coreId != 100019, stone.hasCore);
        cores.insert(stone.coreId);
    }
    EXPECT_THAT(cores, ElementsAre(1, 2, 3, 100019));
}

TEST_F(BoothRoll, CoreParametersAreFiveShortNumbers) {
    for (int roll = 0; roll < kRolls; ++roll) {
        // A match looks like 0.95|0.3|0|0.27|-120: a first number from 0.9 to 0.99, three from 0
        // to 0.99 with at most two decimals, and a whole number of up to three digits.
        EXPECT_THAT(StoneManager::Instance().GenCoreParam(),
                    testing::MatchesRegex(R"(0\.9[1-9]?(\|0(\.[0-9]{1,2})?){3}\|-?[0-9]{1,3})"));
    }
}

} // namespace
} // namespace Quorvane
