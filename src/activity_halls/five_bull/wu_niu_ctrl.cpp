/*
 * Ties the five-bull challenge to the exhibition tables of the hall. Opening or closing an
 * activity sends one notification for each table of its row, and a TABLE_JADE_CHANGED for one of
 * these tables books what stands there into the activity in play. Completion takes the tables away
 * and clears FightingActivity, so that another challenge can start.
 */
#include "activity_halls/five_bull/wu_niu_ctrl.h"

#include "activity_halls/common/collection.h"
#include "foundation/notify/ex_notify.h"
#include "foundation/save/user_manager.h"
#include "foundation/sound/sound_manager.h"
#include "foundation/tables/table_manager.h"
#include "platform/animation/animator.h"

namespace Quorvane {
namespace {

void SendForEachTable(CLIENT_NOTIFI_ID id, const URoomActivity& activity) {
    for (const int tableId : TablesOf(GetRow<PWuNiuRoomActivity>(activity.ProtoId)))
        SendNotification(id, tableId);
}

} // namespace

REGISTER_COMPONENT(WuNiuCtrl);

void WuNiuCtrl::OnCreate() {
    ActivityRoom::OnCreate();
    ExNotify::Instance().RegisterNotify(TABLE_JADE_CHANGED, &WuNiuCtrl::HandleNotification, this);
}

void WuNiuCtrl::Init() {
    // FightingActivity is part of the save, so the tables of a challenge begun in an earlier
    // session are set out again here.
    ActivityRoom::Init();
    // One that has run out meanwhile is closed again by the proxy's next frame.
    if (const auto running = Hall().WuNiuRoom.GetCurrentFightingActivity())
        OpenFightActivity(*running);
}

void WuNiuCtrl::HandleNotification(const NotifyArgs& args) {
    // All other notifications must reach the base class, which handles its own through the same
    // method.
    if (args.NotifyID != TABLE_JADE_CHANGED)
        ActivityRoom::HandleNotification(args);
    else if (const std::optional<int> tableId = args.Args[0].As<int>())
        AddJadeToFightingActivity(*tableId);
}

void WuNiuCtrl::OpenFightActivity(const UWuNiuRoomActivity& activity) {
    SendForEachTable(WUNIU_OPEN_FIGHTING_ACTIVITY_TABLE, activity);
}

void WuNiuCtrl::CloseFightTable(const UWuNiuRoomActivity& activity) {
    SendForEachTable(WUNIU_CLOSE_FIGHTING_ACTIVITY_TABLE, activity);
}

void WuNiuCtrl::AddJadeToFightingActivity(int pTableId) {
    // Tables of other types are dropped before the activity is looked up, so a jade placed
    // elsewhere doesn't log the error below.
    if (GetRow<PExhibitionTable>(pTableId).type != PExhibitionTable::kFiveBullHall)
        return;
    const auto activity = ActivityInPlay();
    if (!activity) {
        Log::Error("AddJadeToFightingActivity GetCurrentFightingActivity NUll ");
        return;
    }
    const auto table = Hall().GetTableByProtoId(pTableId);
    // A five-bull table that belongs to a different activity is passed over without a log entry.
    if (!table || !OwnsTable(GetRow<PWuNiuRoomActivity>(activity->ProtoId), pTableId))
        return;

    Book(*activity, table->Jades);
    PostSound("Play_ZhanPinChuXian_Niu");
    PostSound("Play_QiaoGu");
    BeatDrums();
}

void WuNiuCtrl::OnCompleted(const URoomActivity& activity) {
    Log::Info("wuniu collect finished");
    CloseFightTable(activity);
    // As long as this holds the finished activity's Id, IsAnotherRunning keeps every other
    // activity from starting.
    Hall().WuNiuRoom.FightingActivity = -1;
}

void WuNiuCtrl::OpenRoomDoor() {
    Log::Info("wuniu open door");
    BeatDrums();
    ActivityRoom::OpenRoomDoor();
    PostSound("Play_WuNiuKaiMen");
}

void WuNiuCtrl::BeatDrums() const {
    for (const char* attendant : {"ShiNv_1", "ShiNv_2"})
        GetNode().Find<Animator>(attendant)->Play("QiaoGu");
}

} // namespace Quorvane
