/*
 * Moves the five-bull activities through their states. FightActivity takes payment and turns an
 * idle activity into a running one; Update turns that into a cooling one when its time is up, and
 * later back into an idle one. State and end time live in the save records, so each change marks
 * the save and sends WUNIU_LIB_ITEM_FIGHT_CHANGED.
 */
#include "activity_halls/five_bull/wu_niu_lib_proxy.h"

#include "activity_halls/common/collection.h"
#include "activity_halls/five_bull/countdown.h"
#include "activity_halls/five_bull/wu_niu_ctrl.h"
#include "foundation/notify/ex_notify.h"
#include "foundation/save/user_manager.h"
#include "foundation/tables/table_manager.h"
#include "foundation/util/util.h"
#include "hall/tables/exhibition_table_ctrl.h"
#include "hall/wall_timers.h"

namespace Quorvane {
namespace {

// Fractions count: 0.5 hours gives a time 1800 seconds ahead.
int64_t HoursFromNow(float hours) {
    return Util::ConvertUnixTime(DateTime::Now().AddSeconds(hours * kSecondsPerHour));
}

/// The cool-down counts from now, however long ago the time ran out.
void BeginCoolDown(URoomActivity& activity, const PWuNiuRoomActivity& row) {
    activity.Status = URoomActivity::kCoolingDown;
    activity.FightEndTime = HoursFromNow(row.cooldown);
    // Frees the hall at once, so another activity may start while this one cools down.
    Hall().WuNiuRoom.FightingActivity = -1;
    WuNiuCtrl::CloseFightTable(activity);
}

// TotalFight is kept, so the next start has its price.
void EndCoolDown(URoomActivity& activity) {
    activity.Status = URoomActivity::kIdle;
    activity.FightEndTime = -1;
}

} // namespace

int WuNiuLibProxy::PriceOfStart(const UWuNiuRoomActivity& activity) {
    return activity.TotalFight > 0 ? GetRow<PWuNiuRoomActivity>(activity.ProtoId).cost_diamond : 0;
}

bool WuNiuLibProxy::IsAnotherRunning(const UWuNiuRoomActivity& activity) {
    const int running = Hall().WuNiuRoom.FightingActivity;
    // With FightingActivity at 7, activity 7 gets false and activity 9 true; 0 and -1 give false
    // for both.
    return running > 0 && running != activity.Id;
}

void WuNiuLibProxy::FightActivity(const std::shared_ptr<UWuNiuRoomActivity>& activity) {
    // Read before TotalFight goes up, or the first start would already cost diamonds.
    const int price = PriceOfStart(*activity);
    if (activity->Status != URoomActivity::kIdle || Hall().diamond < price || IsAnotherRunning(*activity))
        return;
    if (price > 0)
        Hall().AddDiamond(-price);

    // The record is brought up to date before the notifications go out, so that receivers find the
    // new state.
    activity->Status = URoomActivity::kRunning;
    ++activity->TotalFight;
    activity->FightEndTime = HoursFromNow(GetRow<PWuNiuRoomActivity>(activity->ProtoId).duration);
    Hall().WuNiuRoom.FightingActivity = activity->Id;
    MarkSaveChanged();

    WuNiuCtrl::OpenFightActivity(*activity);
    SendNotification(WUNIU_LIB_ITEM_FIGHT_CHANGED, activity);
}

void WuNiuLibProxy::Update() {
    // Several activities can cool down at the same time, so the whole list is checked and not just
    // FightingActivity.
    for (const auto& activity : Hall().WuNiuRoom.ActivityList) {
        if (!IsCountingDown(*activity) || SecondsUntil(activity->FightEndTime) > 0)
            continue;
        // The list also holds records whose row has gone; they are left as they are.
        const auto* row = FindRow<PWuNiuRoomActivity>(activity->ProtoId);
        if (!row)
            continue;
        if (activity->Status == URoomActivity::kRunning)
            BeginCoolDown(*activity, *row);
        else
            EndCoolDown(*activity);
        MarkSaveChanged();
        SendNotification(WUNIU_LIB_ITEM_FIGHT_CHANGED);
    }
}

void WuNiuLibProxy::JumpTable(const UWuNiuRoomActivity& activity) {
    std::vector<int> tables = TablesOf(GetRow<PWuNiuRoomActivity>(activity.ProtoId));
    // The lowest id counts as first: of tables 12, 9 and 15, with 9 already filled, the camera
    // goes to 12.
    std::ranges::sort(tables);
    for (const int id : tables) {
        const Ref<ExhibitionTableCtrl> ctrl = FindTableCtrl(id);
        if (!ctrl || !ctrl->IsChallenge() || ctrl->IsOnShow())
            continue;
        Camera& camera = RTCamera::CameraOf(RTCameraType::Exhibition);
        // Only x and y come from the table; the camera keeps its own z.
        const Vec3 over{Vec2(ctrl->GetNode().Position()), camera.GetNode().Position().z};
        ctrl->StartRoutine(Util::MoveCamera(&camera, over, 0));
        return;
    }
    Log::Error("跳转活动展台失败");
}

} // namespace Quorvane
