#include "activity_halls/common/collection.h"
#include "activity_halls/five_bull/countdown.h"
#include "activity_halls/five_bull/wu_niu_ctrl.h"
#include "activity_halls/five_bull/wu_niu_lib_ctrl.h"
#include "activity_halls/five_bull/wu_niu_lib_proxy.h"
#include "activity_halls/tiger/tiger_ctrl.h"
#include "activity_halls/tiger/tiger_lib_ctrl.h"
#include "foundation/save/user_manager.h"
#include "foundation/tables/table_manager.h"
#include "platform/core/text.h"
#include "stone/booth/booth_manager.h"
#include "support/game_test.h"

namespace Quorvane {
namespace {

class ActivityHalls : public GameTest {
protected:
    void SetUp() override { Play("boot\nfurnish 4 1\nhall\nwait 2"); }

    /// Puts a table's own jade on it, and tells nobody.
    static void Fill(int tableId) {
        const auto& row = GetRow<PExhibitionTable>(tableId);
        const auto table = Hall().GetTableByProtoId(tableId);
        table->Level = 1;
        table->Jades = {std::make_shared<UExhibitionJade>(UExhibitionJade{ParseInt(row.jades), row.default_jade_icon})};
    }

    template <class Design>
    static void Win(const ActivityRow& row) {
        for (const int table : TablesOf(row)) {
            Fill(table);
            Design::Room::Instance().AddJadeToFightingActivity(table);
        }
    }

    /// A slot's glitter is lit together with its jade.
    static size_t JadesOnShow(const Node& holder, const ActivityRow& row) {
        return std::ranges::count_if(holder.Find(row.model)->Children(), [](const Ref<Node>& child) {
            const Ref<Node> glitter = child->Find("VFX_COLLECT");
            return glitter && glitter->IsActiveInScene();
        });
    }

    template <class Design>
    static void ExpectCompleteAndOnShow(const URoomActivity& activity, const ActivityRow& row) {
        SCOPED_TRACE(row.model);
        EXPECT_EQ(activity.Status, URoomActivity::kComplete);
        DisplayChooser<Design>::ShowActivity(activity);
        EXPECT_EQ(JadesOnShow(Design::Room::Instance().GetNode(), row), TablesOf(row).size());
        EXPECT_EQ(JadesOnShow(Design::Library::Instance().GetActivityCtrlById(activity.Id)->GetNode(), row),
                  TablesOf(row).size());
    }
};

TEST_F(ActivityHalls, EveryCollectionCanBeCompletedAndThenDrawsPayingVisitors) {
    Play("wait 60");
    EXPECT_EQ(WuNiuCtrl::Instance().AwardGoldTrans->ChildCount(), 0);

    for (const auto& row : Rows<PWuNiuRoomActivity>()) {
        const auto activity = Hall().WuNiuRoom.FindActivityByProtoId(row.id);
        WuNiuLibProxy::Instance().FightActivity(activity);
        Win<FiveBullHall>(row);
        ExpectCompleteAndOnShow<FiveBullHall>(*activity, row);
    }
    for (const auto& row : Rows<PTigerActivity>()) {
        const auto activity = Hall().TigerRoom.FindActivityByProtoId(row.id);
        TigerLibProxy::Instance().FightActivity(*activity);
        Win<TigerHall>(row);
        ExpectCompleteAndOnShow<TigerHall>(*activity, row);
    }

    Play("until WuNiuRoom/AwardGoldTrans/#0 90\nuntil TigerRoom/AwardGoldTrans/#0 90");
    Play("restart\nhall");
    EXPECT_GT(WuNiuCtrl::Instance().AwardGoldTrans->ChildCount(), 0);
}

TEST_F(ActivityHalls, AJadeBoughtInTimeCountsAfterTheChallengeHasRunOut) {
    const auto activity = Hall().WuNiuRoom.ActivityList.front();
    WuNiuLibProxy::Instance().FightActivity(activity);
    BoothManager::Instance().FightingActivityId = activity->Id;
    activity->FightEndTime = 1;
    Play("wait 0.1");
    ASSERT_EQ(activity->Status, URoomActivity::kCoolingDown);

    const int ownTable = TablesOf(Rows<PWuNiuRoomActivity>()[0]).front();
    const int othersTable = TablesOf(Rows<PWuNiuRoomActivity>()[1]).front();
    for (const int table : {ownTable, othersTable}) {
        Fill(table);
        WuNiuCtrl::Instance().AddJadeToFightingActivity(table);
    }
    EXPECT_EQ(activity->Jades.size(), 1);
}

TEST_F(ActivityHalls, TheLibraryBooksAJadeThatTheSaveMissed) {
    const auto activity = Hall().WuNiuRoom.ActivityList.front();
    WuNiuLibProxy::Instance().FightActivity(activity);
    Fill(TablesOf(Rows<PWuNiuRoomActivity>()[0]).back());
    Play("tap ExhibitionWnd/m_WuNiuLibBtn\nuntil WuNiuLibWnd");
    EXPECT_EQ(activity->Jades.size(), 1);
}

TEST_F(ActivityHalls, ATigerStageThatEndsTwiceIsBookedOnce) {
    const auto activity = Hall().TigerRoom.ActivityList.front();
    const int table = TablesOf(Rows<PTigerActivity>()[0]).front();
    TigerLibProxy::Instance().FightActivity(*activity);
    Fill(table);
    TigerCtrl::Instance().AddJadeToFightingActivity(table);
    TigerCtrl::Instance().AddJadeToFightingActivity(table);
    EXPECT_EQ(activity->Jades.size(), 1);
}

// Each camera draws a picture every frame that it is on, so only those that a window shows may be.
TEST_F(ActivityHalls, TheTigerLibraryFilmsOnlyTheActivityWhoseWindowIsOpen) {
    const auto filming = [] {
        std::vector<bool> on{TigerCtrl::Instance().rtCamera->IsEnabled()};
        for (const auto& slot : TigerLibCtrl::Instance().ActivityCtrlList)
            on.push_back(slot->rtCamera->IsEnabled());
        return on;
    };
    Play("open TigerLibWnd\nwait 1");
    EXPECT_EQ(filming(), std::vector<bool>({false, false, false}));
    Play("tap TigerLib/Slot_Regalia/Table\nuntil TigerWnd");
    EXPECT_EQ(filming(), std::vector<bool>({true, false, true}));
    Play("tap TigerWnd/m_CloseBtn\nwait 0.5");
    EXPECT_EQ(filming(), std::vector<bool>({false, false, false}));
}

TEST_F(ActivityHalls, ATimeOnABoundaryIsToldInTheSmallerUnits) {
    const struct {
        double seconds;
        const char* text;
    } cases[] = {
        {25.5 * 3600, "1天1时"}, {24 * 3600, "24时0分"}, {3600, "60分0秒"}, {60, "60秒"}, {59.9, "59秒"}, {-3, "0秒"},
    };
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(GetRemainTimeStr(seconds), text);
}

} // namespace
} // namespace Quorvane
