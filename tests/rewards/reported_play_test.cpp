/*
 * Plays deeds in one hall and checks the reports they send to the quests, the VIP book and the
 * missions. The fixture furnishes the hall and then starts a ReportLog; in each test a table of
 * rows clears the log, acts and matches what was heard. Rows of a test share that hall, so a
 * script starts from the state that the row before left behind. The first two tests act through
 * the windows, the mission test calls the proxies directly.
 */
#include "hall/exhibition_ctrl.h"
#include "hall/exhibition_proxy.h"
#include "hall/tables/exhibition_table_ctrl.h"
#include "support/game_test.h"
#include "support/report_log.h"
#include "workshop/records/jade.h"

namespace Quorvane {
namespace {

using testing::Contains;
using testing::IsSupersetOf;
using testing::Not;
using testing::StartsWith;

/// A furnished hall with a broken table and a stone shop, whose play is heard by the quests and the VIP book.
class ReportedPlay : public GameTest {
protected:
    ReportedPlay() {
        Play(R"(boot
                furnish 3 1
                put CurrentExhibition.RoomList.1.TableList.1.Status 1
                put CurrentExhibition.Gold 5000
                put CurrentExhibition.DigShop "{'Id':900,'Level':1,'DigTimes':3,'WorkerList':[1],'CasherList':[1]}"
                hall)");
        heard.emplace();
    }

    // Optional so that the log starts inside the constructor body, once the hall is up. A plain
    // member would be built before the boot script ran and could pick up reports sent while the
    // game starts.
    std::optional<ReportLog> heard;
};

TEST_F(ReportedPlay, PlayTellsTheQuestsAndTheVipBookWhatThePlayerDid) {
    // Quest reports are compared as whole strings. The VIP column takes matchers, because the paid
    // upgrade is checked by its beginning, "LevelUpTimes =", whatever number follows.
    const struct {
        const char* deed;
        const char* script;
        std::vector<std::string> quests;
        std::vector<testing::Matcher<std::string>> vip;
    } deeds[] = {
        {"a common piece carved",
         R"(include stone/to_workshop.steps
            include workshop/to_carving.steps
            pull-style CarveWnd/m_CarveItem(Clone)#0 0 0
            release
            tap CarveWnd/m_CarveBtn
            tap PopWindowWnd/m_Carve/m_CarveYesBtn
            until-tappable PolishIngWnd/m_ShouChuBtn
            tap PolishIngWnd/m_ShouChuBtn
            until-gone PolishIngWnd
            until-gone TransitionPanel)",
         {"Carv_Jewel +1", "Cutt_Stone +1"},
         {"CarvingCrafts +1"}},
        {"a minute of play", "wait 61", {"OnlineTime +1"}, {}},
        {"a paid upgrade",
         R"(tap ExhibitionWnd/m_LevelUpBtn
            tap m_Tabs/Toggle1
            tap VisitorItem/LevelUpBtn
            close ExhibitLevelUpWnd)",
         {},
         {StartsWith("LevelUpTimes =")}},
        {"a game of digging",
         R"(look 12 -12
            tap Shop/TapArea
            tap DigShopWnd/m_EnterDigBtn
            dig-chips
            until DigChipResultWnd
            double-tap DigChipResultWnd/m_ConformBtn
            until ExhibitionWnd
            wait 4)",
         {"Digging_Jade +1"},
         {"DigChip +1"}},
        {"a stone that the torch finds promising, sold to the rich buyer",
         R"(enter-booth 16 paired
            tap-stone maybe
            include stone/sweep_torch.steps
            until-tappable BoothPreviewWnd/m_SellAnimBtn
            tap BoothPreviewWnd/m_SellAnimBtn
            until-gone BoothPreviewWnd 5)",
         {"Identification2 +1", "Sell_Stone +1"},
         {}},
    };
    for (const auto& [deed, script, quests, vip] : deeds) {
        heard->Forget();
        Play(script);
        // IsSupersetOf lets a deed send further reports, so an empty list, such as the quests of
        // the paid upgrade, passes whatever was heard.
        EXPECT_THAT(heard->Quests(), IsSupersetOf(quests)) << deed;
        EXPECT_THAT(heard->Vip(), IsSupersetOf(vip)) << deed;
    }
}

TEST_F(ReportedPlay, AWatchedVideoCountsForTheQuestsAndOutsideTheGardenForTheVip) {
    const struct {
        const char* video;
        const char* script;
        bool countsForVip;
    } videos[] = {
        {"the tour bus, paid when the video closes", "tap ExhibitionWnd/m_TourBusBtn\ntap TourBusAdvWnd/m_AdvBtn",
         true},
        {"the gold buff, paid at the reward", "open GoldX2AdvWnd\ntap GoldX2AdvWnd/m_AdvBtn", true},
        {"a repair", "look 0 -6\nwait 0.1\ntap Room_2/Table_2/RepairBtn\ntap RepairTableWnd/m_AdvBtn", true},
        {"the garden's fish food", "open VillaFishTaskWnd\ntap VillaFishTaskWnd/m_AdAddFishFoodBtn", false},
    };
    for (const auto& [video, script, countsForVip] : videos) {
        heard->Forget();
        // The tail common to the rows waits for the video to open and to go away by itself. The
        // last half second leaves time for a report that follows the closing.
        Play(std::string(script) + "\nuntil PlaceholderVideoWnd\nuntil-gone PlaceholderVideoWnd\nwait 0.5");
        EXPECT_THAT(heard->Quests(), Contains("Advertising +1")) << video;
        // The garden row checks for absence: a video there still counts as a quest but must stay
        // out of the VIP book.
        if (countsForVip)
            EXPECT_THAT(heard->Vip(), Contains("Advertisement +1")) << video;
        else
            EXPECT_THAT(heard->Vip(), Not(Contains("Advertisement +1"))) << video;
    }

    // A video closed before its reward counts for nothing.
    Play(R"(close VillaFishTaskWnd
            open GoldX2AdvWnd
            tap GoldX2AdvWnd/m_AdvBtn
            until-tappable PlaceholderVideoWnd/m_CloseBtn
            tap PlaceholderVideoWnd/m_CloseBtn
            until-gone PlaceholderVideoWnd
            wait 0.5)");
    EXPECT_THAT(heard->Quests(), Not(Contains("Advertising +1")));
    EXPECT_THAT(heard->Vip(), Not(Contains("Advertisement +1")));
}

TEST_F(ReportedPlay, TheMissionsHearOfAJadeOnShowAndOfATableBought) {
    // Table 4 stands empty, and table 2 is not bought yet.
    Hall().GetTableByProtoId(4)->Level = 0;
    // The saved room and the hall's controller both hold the table's record. Both have to let go
    // of it, or one would still have table 2 as bought when the second deed unlocks it.
    std::erase_if(Hall().GetRoomById(Hall().GetTableByProtoId(2)->RoomId)->TableList,
                  [](const auto& table) { return table->ProtoId == 2; });
    for (const Ref<ExhibitionTableCtrl>& table : ExhibitionCtrl::Instance().TableList) {
        if (table->pTable->id == 2)
            table->table = nullptr;
    }
    // The jade deed reads core->id, so the core table must hold at least one row with a score of 1
    // or more.
    const auto core = std::ranges::find_if(Rows<PStoneCore>(), [](const PStoneCore& row) { return row.score >= 1; });

    const struct {
        const char* deed;
        int mission;
        std::function<void()> act;
        const char* heard;
    } deeds[] = {
        {"a jade on its table", 1,
         [&] {
             UJade jade{.ProtoId = Rows<PJade>().front().id, .CoreId = core->id, .ExhibitionTableId = 4};
             ExhibitionProxy::Instance().SetJade(jade);
         },
         "展出“灵芝如意” done"},
        {"a table bought", 3, [] { ExhibitionProxy::Instance().UnlockTable(&GetRow<PExhibitionTable>(2), true); },
         "买下“福禄葫芦”的展台 done"},
    };
    for (const auto& [deed, mission, act, missions] : deeds) {
        NoviceMissionProxy::Instance().SetMission(mission);
        ASSERT_EQ(NoviceMissionProxy::Instance().CurrentMission()->Status, UNoviceMission::ONGOING) << deed;
        // Cleared after the mission is set and found ongoing, so the line matched below has to
        // come from the deed and not from taking up the mission.
        heard->Forget();
        act();
        EXPECT_THAT(heard->Missions(), Contains(missions)) << deed;
    }
}

} // namespace
} // namespace Quorvane
