#include "garden/pond/task_jump.h"

#include "dig/shop/dig_shop_ctrl.h"
#include "foundation/cameras/rt_camera.h"
#include "foundation/notify/ex_notify.h"
#include "foundation/save/user_manager.h"
#include "foundation/ui/ui_manager.h"
#include "foundation/ui/window_names.h"
#include "foundation/util/util.h"
#include "guide/missions/novice_mission_proxy.h"
#include "hall/exhibition_ctrl.h"
#include "hall/records/exhibition.h"
#include "hall/tables/exhibition_table_ctrl.h"
#include "hall_windows/pins/hall_pin.h"
#include "rewards/records/quest.h"

namespace Quorvane {
namespace {

constexpr float kNoFlightBelow = 5;
constexpr float kFlightSecondsPerUnit = 0.5f / 5 * 0.4f;

/// Flies the hall's camera over the point, the routine running on `runner`.
void FlyTo(Component& runner, Vec3 point, Action arrived) {
    Camera& camera = RTCamera::CameraOf(RTCameraType::Exhibition);
    const Vec3 from = camera.GetNode().Position();
    const Vec3 to(point.x, point.y, from.z);
    runner.StartRoutine(
        Util::MoveCamera(camera, to, TaskCameraFlightSeconds(glm::distance(from, to)), std::move(arrived)));
}

} // namespace

float TaskCameraFlightSeconds(float distance) {
    return distance < kNoFlightBelow ? 0 : distance * kFlightSecondsPerUnit;
}

void TaskGotoPickUpGold::Jump() {
    Ref<ExhibitionTableCtrl> chosen;
    for (const Ref<ExhibitionTableCtrl>& table : ExhibitionCtrl::Instance().TableList) {
        const bool hasCoins = table->table && table->table->Level > 0 && table->awardGoldTrans->ChildCount() > 0;
        if (hasCoins && (!chosen || table->pTable->id > chosen->pTable->id))
            chosen = table;
    }
    if (!chosen)
        return;
    FlyTo(*chosen, chosen->GetNode().Position(), [chosen] {
        // A sweeper or a thief may have been quicker than the camera.
        if (!chosen || chosen->awardGoldTrans->ChildCount() == 0)
            return;
        const Ref<Node> finger = UIManager::Instance().OpenWndBy(Wnd::NoviceMissionFinger);
        if (const std::optional<Vec3> point = PointOverHall(*finger, chosen->awardGoldTrans->Child(0)->Position()))
            SendNotification(NOVICE_MISSION_FINGER_SHOW, *point);
    });
}

void TaskGotoDipChip::Jump() {
    FlyTo(NoviceMissionProxy::Instance(), DigShopCtrl::Instance().GetNode().Position(), [] {
        // A shop that is still shut has no level to show.
        if (Hall().DigShop.IsUnlocked())
            UIManager::Instance().OpenWndBy(Wnd::DigShop);
    });
}

void TaskGotoMakeJade::Jump() {
    Ref<ExhibitionTableCtrl> newest;
    for (const Ref<ExhibitionTableCtrl>& table : ExhibitionCtrl::Instance().TableList) {
        if (table->table && (!newest || table->pTable->id > newest->pTable->id))
            newest = table;
    }
    if (!newest)
        return;
    FlyTo(*newest, newest->GetNode().Position(), [newest] {
        if (newest)
            newest->OnTableClick();
    });
}

bool VillaFishTaskProxy::IsCanJump(int condition) const {
    return _taskJumpHandleMap.contains(condition);
}

void VillaFishTaskProxy::JumpMission(int condition) {
    if (const auto handle = _taskJumpHandleMap.find(condition); handle != _taskJumpHandleMap.end())
        handle->second->Jump();
}

void VillaFishTaskProxy::Ready() {
    AssembleJumpHandleMap();
}

void VillaFishTaskProxy::AssembleJumpHandleMap() {
    using enum Quest::Condition;
    _taskJumpHandleMap[int(PickupGold)] = std::make_unique<TaskGotoPickUpGold>();
    _taskJumpHandleMap[int(Digging_Jade)] = std::make_unique<TaskGotoDipChip>();
    for (const Quest::Condition making : {Identification1, Identification2, Identification3, Carv_Jewel, Cutt_Stone})
        _taskJumpHandleMap[int(making)] = std::make_unique<TaskGotoMakeJade>();
}

} // namespace Quorvane
