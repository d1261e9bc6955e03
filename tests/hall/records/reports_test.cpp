/*
 * Checks what the hall tells four listeners when something happens in it: the quests, the VIP
 * system, the novice missions and the analytics. The fixture starts the managers, loads rows and
 * opens one room, and only then begins to listen. A single test walks through a table of deeds,
 * each with an optional preparation, an action and the exact list of reports expected from every
 * listener. The deeds share one hall and run in order, so a later one may lean on what an earlier
 * one left behind; moving or removing a row can break those after it.
 */
#include <functional>

#include "channel/platform_sdk_manager.h"
#include "dig/shop/dig_shop_proxy.h"
#include "foundation/notify/ex_notify.h"
#include "foundation/sound/sound_manager.h"
#include "foundation/ui/ui_manager.h"
#include "foundation/util/util.h"
#include "guide/missions/novice_mission_proxy.h"
#include "hall/buildings/building_detail_proxy.h"
#include "hall/exhibition_proxy.h"
#include "hall/records/upgrade_rows.h"
#include "hall/repairs/repair_table_proxy.h"
#include "platform/core/format.h"
#include "platform/core/text.h"
#include "platform/host/files.h"
#include "platform/publisher/local_publisher.h"
#include "rewards/quests/quest_manager.h"
#include "rewards/vip/vip_system_proxy.h"
#include "support/report_log.h"
#include "support/save_test.h"
#include "workshop/records/jade.h"

namespace Quorvane {
namespace {

using testing::ElementsAreArray;
using Strings = std::vector<std::string>;

/// A hall whose every deed is told to the quests, the VIP system, the novice missions and the analytics.
class HallReports : public SaveTest {
protected:
    // The sound, UI and SDK managers are started and given three frames before any row is loaded
    // or the hall is touched, since the proxies under test are used here with the managers
    // running.
    HallReports() {
        Spawn("<QV_SoundManager name='Sound'/>");
        QV_SoundManager::Instance()->Init();
        UIManager::Instance().Startup();
        PlatformSDKManager::Instance().Init(nullptr);
        Frames(3);

        LoadRows<PConfig>(R"([{"key":"QuestUnlockLevel","value":"1"}, {"key":"VIPSystemCount","value":"1"},
                              {"key":"RepairTableCoolDownTime","value":"60"}, {"key":"RepairTableOnlineAddDuration","value":"10"},
                              {"key":"DigShopMaxEnterTimes","value":"3"}, {"key":"DigShopRecoverDuration","value":"60"},
                              {"key":"FishFoodCapacity","value":"10"}])");
        // Level 2 begins at 50 experience, so the 60 picked up in the third deed raise the hall
        // from 1 to 2.
        LoadRows<PLevelExp>(R"([{"id":1,"level":1}, {"id":2,"level":2,"total_exp":50}])");
        LoadRows<PExhibitionRoom>(R"([{"id":1,"exhibition_id":1,"name":"玉石长廊"}])");
        LoadRows<PExhibitionTable>(R"([{"id":1,"exhibition_room":1,"name":"一号展台"},
            {"id":2,"exhibition_room":1,"special":1,"jades":"1,2,3","name":"三件套"},
            {"id":3,"exhibition_room":1,"name":"三号展台","unlock_cost_type":100001,"unlock_cost_count":40}])");
        LoadRows<PStoneCore>(R"([{"id":1,"score":1,"quality":"冰种"}, {"id":2,"score":2,"quality":"玻璃种"}])");
        LoadRows<PJade>(R"([{"id":1,"name":"玉镯"}, {"id":2,"name":"玉璧"}, {"id":3,"name":"如意"}])");
        // A ticket or torch row holds the price of reaching its level: going from 1 to 2 costs the
        // 100 or 10 of row 2. The PDigShop rows work the other way, and row 1 holds the 10
        // experience and 30 gold needed to leave level 1.
        LoadRows<PTicketFeeLevel>(
            R"([{"id":1,"level":1}, {"id":2,"level":2,"consume_type":100001,"consume_count":100}])");
        LoadRows<PRealTorchPowerLevel>(
            R"([{"id":1,"level":1}, {"id":2,"level":2,"consume_type":100001,"consume_count":10}])");
        LoadRows<PBuildingSkin>(R"([{"id":5,"building":2,"cost_gold":70,"unlock_reward_star":1},
                                    {"id":6,"building":2,"spend_diamond":3,"unlock_reward_star":1}])");
        LoadRows<PDigShop>(
            R"([{"id":1,"level":1,"require_exp":10,"consume_gold":30}, {"id":2,"level":2,"total_exp":10}])");
        // The first mission asks for a ticket level, and the other two for skin 5. Skin 6 and the
        // torch therefore match none of them.
        LoadRows<PNoviceMission>(R"([{"id":1,"desc":"LevelUp","type":2,"condition":"type=ticket|level=2"},
                                     {"id":2,"desc":"BuyBuildingSkin","type":5,"condition":"skin=5"},
                                     {"id":3,"desc":"UseBuildingSkin","type":6,"condition":"skin=5"}])");
        Hall().Level = 1;
        Hall().TicketLevel = Hall().RealTorchLevel = 1;
        // The only room needs no stars and opens here, which gives RoomList its first entry. Table
        // 3 is left out of the loop below so that a deed can buy it.
        Hall().UnlockNewRoomIfStarChanged();
        for (const int table : {1, 2})
            Hall().RoomList[0]->AddTable(GetRow<PExhibitionTable>(table));
        NoviceMissionProxy::Instance().Startup();
        // Listening starts last, after the set-up above has made its own changes.
        heard.emplace();
    }

    static UJade Jade(int table, int jade, int core) {
        return {.ProtoId = jade, .CoreId = core, .ExhibitionTableId = table};
    }

    // An optional lets the log be built at the end of the constructor instead of before its body
    // runs.
    std::optional<ReportLog> heard;
};

TEST_F(HallReports, EachDeedIsToldToTheQuestsTheVipBookTheMissionsAndTheAnalytics) {
    ExhibitionProxy& proxy = ExhibitionProxy::Instance();
    BuildingDetailProxy& skins = BuildingDetailProxy::Instance();
    // The skin is looked up at each call, not once here, because its record is added only by the
    // preparation of the deed that buys it.
    const auto skin = [] { return Hall().GetSkinByProtoId(5); };
    // The analytics name a table by the id of its record rather than by its row id, so the
    // expected text is formatted with the value read here.
    const int tableId = Hall().GetTableByProtoId(1)->Id;
    // Returns a function that sets the mission, which is why the preparations call the result at
    // once with a second pair of brackets.
    const auto accept = [](int mission) { return [=] { NoviceMissionProxy::Instance().SetMission(mission); }; };
    // Lists are compared whole and in order, so an empty one asserts silence. Spending is reported
    // as what was really taken: 300 asked of 200 gives 200. The VIP system counts each jade
    // offered, even a worse one that the table refuses or a repeat in a set, while the quests and
    // analytics hear only of a jade that changes the table.
    const struct {
        const char* deed;
        std::function<void()> prepare, act;
        // An event is written only as far as the test fixes it, and some stop at a comma in the
        // middle of the text. Braces are doubled where the string passes through Format.
        Strings quests, vip, missions, events;
    } deeds[] = {
        {"gold earned",
         [] { Hall().Gold = 0; },
         [] { Hall().AddCoin(50); },
         {"Earn_Gold +50"},
         {"Gold +50"},
         {},
         {R"(zendry_game_coin {"spendcoin":0,"rewardcoin":50})"}},
        {"gold spent beyond what is held",
         [] { Hall().Gold = 200; },
         [] { Hall().AddCoin(-300); },
         {"Cost_Gold +200"},
         {},
         {},
         {R"(zendry_game_coin {"spendcoin":200,"rewardcoin":0})"}},
        {"experience that raises the hall level",
         [] { Hall().Exp = 0; },
         [] { Hall().AddCoin(60, UExhibition::kGoldWithExp); },
         {"Earn_Gold +60"},
         {"Gold +60", "Level =2"},
         {},
         {R"(zendry_game_levelup {"aflevel":2,"beflevel":1})", R"(zendry_game_coin {"spendcoin":0,"rewardcoin":60})"}},
        {"a jade on a single table",
         nullptr,
         [] { Hall().SetJade(Jade(1, 1, 2)); },
         {"Earn_Star +0"},
         {"SculptureExhibits +1"},
         {},
         {Format(R"(zendry_game_bufflevelup {{"scenetype":"0","sceneid":{0},"uptype":"level","bef":0,"af":2}})",
                 tableId),
          Format(R"(zendry_game_bufflevelup {{"scenetype":"0","sceneid":{0},"uptype":"quality","bef":0,"af":2}})",
                 tableId),
          R"(zendry_game_complete {"type":"玻璃种","completename":"玉镯",)"}},
        {"a worse jade on that table",
         nullptr,
         [] { Hall().SetJade(Jade(1, 2, 1)); },
         {},
         {"SculptureExhibits +1"},
         {},
         {}},
        {"a new jade in a set",
         nullptr,
         [] { Hall().SetJade(Jade(2, 3, 1)); },
         {"Earn_Star +0"},
         {"SculptureExhibits +1"},
         {},
         {R"(zendry_game_complete {"type":"冰种","completename":"三件套-如意",)"}},
        {"the same jade in that set",
         nullptr,
         [] { Hall().SetJade(Jade(2, 3, 2)); },
         {},
         {"SculptureExhibits +1"},
         {},
         {}},
        {"a table bought",
         [] { Hall().Gold = 45; },
         [&] { proxy.UnlockTable(&GetRow<PExhibitionTable>(3), false); },
         {"Cost_Gold +40"},
         {},
         {},
         {R"(zendry_game_coin {"spendcoin":40,"rewardcoin":0})",
          R"(zendry_game_unlock {"unlocktype":"展台解锁","unlockid":"3","unlockname":"三号展台","spendcoin":40,)"}},
        {"the ticket fee raised",
         [&] {
             // Exactly the price, so the purchase has to succeed with nothing left over.
             Hall().Gold = 100;
             accept(1)();
         },
         [&] { proxy.TicketLevelUp(false); },
         {"Cost_Gold +100"},
         {},
         {"LevelUp done"},
         {R"(zendry_game_coin {"spendcoin":100,"rewardcoin":0})",
          R"(zendry_game_otherlevelup {"scenetype":"收益率","othertype":"收益率升级","otherid":2,"othername":"收益率",)"
          R"("bef":1,"af":2,"befscenepoint":0,"afscenepoint":0,"reason":"金币"})"}},
        {"the torch's power raised, which no mission counts",
         [&] {
             // The mission is set while the ticket level is 1, and the level is then written
             // straight into the record. Its condition thus holds when the torch goes up, yet no
             // mission may be reported as done.
             Hall().Gold = 10;
             Hall().TicketLevel = 1;
             accept(1)();
             Hall().TicketLevel = 2;
         },
         [&] { proxy.RealTorchLevelUp(false); },
         {"Cost_Gold +10"},
         {},
         {},
         {R"(zendry_game_coin {"spendcoin":10,"rewardcoin":0})",
          R"(zendry_game_otherlevelup {"scenetype":"手电筒电量","othertype":"手电筒电量","otherid":4,"othername":"手电筒电量",)"
          R"("bef":1,"af":2,"befscenepoint":0,"afscenepoint":0,"reason":"金币"})"}},
        {"a skin bought with gold",
         [&] {
             Hall().Gold = 70;
             // The skin's record has to exist before it can be bought, since both the purchase and
             // the lookup work on that record.
             AddRecord(Hall().BuildingSkins, {.ProtoId = 5, .BuildingId = 2});
             accept(2)();
         },
         [&] { skins.Buy(*skin()); },
         {"Cost_Gold +70", "Earn_Star +0"},
         {},
         {"BuyBuildingSkin done"},
         {R"(zendry_game_coin {"spendcoin":70,"rewardcoin":0})"}},
        {"a skin bought with diamonds earns stars but tells no quest",
         [&] {
             // Three diamonds are just the price of skin 6. Unlike the purchase with gold, this
             // one is expected to leave all four lists empty.
             Hall().diamond = 3;
             AddRecord(Hall().BuildingSkins, {.ProtoId = 6, .BuildingId = 2});
         },
         [&] { skins.DiamondBuy(*Hall().GetSkinByProtoId(6)); },
         {},
         {},
         {},
         {}},
        {"a skin put on",
         [&] {
             // The skin was bought two deeds earlier; it is delivered first, and the mission is
             // set last so that only the act of putting it on can complete it.
             skins.QuickDelive(*skin());
             accept(3)();
         },
         [&] { skins.Use(*skin()); },
         {},
         {},
         {"UseBuildingSkin done"},
         {}},
        {"a repair begun",
         nullptr,
         [] { RepairTableProxy::Instance().StartRepairTable(1); },
         {"Sweep_Booth +1"},
         {},
         {},
         {}},
        {"the stone shop opened",
         nullptr,
         [] { DigShopProxy::Instance().Unlock(); },
         {},
         {},
         {},
         {R"(zendry_game_digshop_levelup {"oldlevel":0,"newlevel":1})"}},
        {"the stone shop raised",
         [] {
             // The shop was opened at level 1 by the deed before, and these are exactly the
             // experience and gold that its row 1 asks for.
             Hall().DigShop.Exp = 10;
             Hall().Gold = 30;
         },
         [] { DigShopProxy::Instance().Upgrade(); },
         {"Cost_Gold +30", "Store_Level +0"},
         {},
         {},
         {R"(zendry_game_coin {"spendcoin":30,"rewardcoin":0})",
          R"(zendry_game_digshop_levelup {"oldlevel":1,"newlevel":2})"}},
        {"essence spent beyond what is held, and fish food beyond the store",
         [] { Hall().Villa.Essence = 3; },
         [] {
             // Essence is reported as what was taken, 3 of the 5 asked. Fish food is reported as
             // what was offered, 40, although the store holds 10.
             Hall().AddEssence(-5);
             Hall().AddFishFood(40);
         },
         {},
         {},
         {},
         {R"(zendry_game_garden_coin {"spendEssence":3,"rewardEssence":0,"spendfood":0,"rewardfood":0})",
          R"(zendry_game_garden_coin {"spendEssence":0,"rewardEssence":0,"spendfood":0,"rewardfood":40})"}},
    };
    for (const auto& [deed, prepare, act, quests, vip, missions, events] : deeds) {
        // The log is cleared between preparation and action, so that reports caused by the
        // preparation are not counted as the deed's.
        CallIfSet(prepare);
        heard->Forget();
        act();
        EXPECT_THAT(heard->Quests(), ElementsAreArray(quests)) << deed;
        EXPECT_THAT(heard->Vip(), ElementsAreArray(vip)) << deed;
        EXPECT_THAT(heard->Missions(), ElementsAreArray(missions)) << deed;
        std::vector<testing::Matcher<std::string>> beginnings;
        for (const std::string& event : events)
            beginnings.push_back(testing::StartsWith(event));
        EXPECT_THAT(ReportLog::Events(), ElementsAreArray(beginnings)) << deed;
    }
}

} // namespace
} // namespace Quorvane
