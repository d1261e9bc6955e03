/*
 * Moves the hall's camera to a place and then acts on what is found there. Both trips go through
 * GlideHallCamera, and their callbacks check the state again on arrival, because it can change
 * during the glide.
 */
#include "hall_windows/pins/hall_glide.h"

#include "dig/shop/dig_shop_ctrl.h"
#include "foundation/cameras/rt_camera.h"
#include "foundation/notify/ex_notify.h"
#include "foundation/save/user_manager.h"
#include "foundation/ui/ui_manager.h"
#include "foundation/ui/window_names.h"
#include "foundation/util/util.h"
#include "hall/exhibition_ctrl.h"
#include "hall/tables/exhibition_table_ctrl.h"
#include "hall_windows/pins/hall_pin.h"

namespace Quorvane {
namespace {

constexpr float kNoGlideBelow = 5;
constexpr float kGlideSecondsPerUnit = 0.04f;

} // namespace

float HallGlideSeconds(float distance) {
    // A distance of 4.9 gives 0 seconds, 5 gives 0.2 and 50 gives 2.
    return distance < kNoGlideBelow ? 0 : distance * kGlideSecondsPerUnit;
}

void GlideHallCamera(Component& runner, Vec3 point, Action arrived) {
    Camera& camera = RTCamera::CameraOf(RTCameraType::Exhibition);
    const Vec3 from = camera.GetNode().Position();
    // The camera keeps its own depth, so only the sideways and vertical distance sets the length
    // of the glide.
    const Vec3 to(point.x, point.y, from.z);
    runner.StartRoutine(Util::MoveCamera(camera, to, HallGlideSeconds(glm::distance(from, to)), std::move(arrived)));
}

void PointFingerIntoHall(Vec3 hallPoint, float scale) {
    // The finger is opened first because its own plane is needed to turn the hall point into a
    // position. If that gives no point, no notification is sent.
    const Ref<Node> finger = UIManager::Instance().OpenWndBy(Wnd::NoviceMissionFinger);
    finger->SetLocalScale(scale);
    if (const std::optional<Vec3> position = PointOverHall(*finger, hallPoint))
        SendNotification(NOVICE_MISSION_FINGER_SHOW, *position);
}

void GlideToCoins() {
    Ref<ExhibitionTableCtrl> newest;
    for (const Ref<ExhibitionTableCtrl>& table : ExhibitionCtrl::Instance().TableList) {
        const bool hasCoins = table->table && table->table->Level > 0 && table->awardGoldTrans->ChildCount() > 0;
        // The highest row id counts as newest, whatever the order of the list. Tables without a
        // saved table, without a level or without coins are passed over.
        if (hasCoins && (!newest || table->pTable->id > newest->pTable->id))
            newest = table;
    }
    if (!newest)
        return;
    GlideHallCamera(*newest, newest->GetNode().Position(), [newest] {
        // A sweeper or a thief may have been quicker than the camera.
        if (newest && newest->awardGoldTrans->ChildCount() > 0)
            PointFingerIntoHall(newest->awardGoldTrans->Child(0)->Position());
    });
}

void GlideToStoneShop(Component& runner) {
    // The camera goes to the shop even while it is shut; only the window depends on the lock, as
    // it stands on arrival.
    GlideHallCamera(runner, DigShopCtrl::Instance().GetNode().Position(), [] {
        // A shop that is still shut has no level to show.
        if (Hall().DigShop.IsUnlocked())
            UIManager::Instance().OpenWndBy(Wnd::DigShop);
    });
}

} // namespace Quorvane
