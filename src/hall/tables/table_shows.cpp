// A table's timed shows: the star that a better jade earns, and the repairman's visit.

#include "foundation/cameras/rt_camera.h"
#include "foundation/const.h"
#include "foundation/effects/vfx_tools.h"
#include "foundation/notify/ex_notify.h"
#include "foundation/records/record_list.h"
#include "foundation/resources/bundle_manager.h"
#include "foundation/save/user_manager.h"
#include "foundation/sound/sound_manager.h"
#include "foundation/ui/ui_manager.h"
#include "foundation/util/util.h"
#include "guide/beginner_guide_proxy.h"
#include "hall/exhibition_ctrl.h"
#include "hall/records/exhibition.h"
#include "hall/tables/exhibition_table_ctrl.h"
#include "platform/animation/tween.h"

namespace Quorvane {
namespace {

// Counted from the start of the show, before any test is made, so even a change that shows nothing
// takes this long to finish.
constexpr float kReturnToHallSeconds = 2.1f;
constexpr float kFlashSeconds = 0.8f;
constexpr float kStarBurstSeconds = 2;
constexpr float kStarFlightSeconds = 1.5f;
constexpr float kStarStartScale = 0.2f;

constexpr float kDustSeconds = 1;
constexpr float kRepairArrivalSeconds = 0.2f;
constexpr float kRepairWorkSeconds = 2;
constexpr float kRepairFarewellSeconds = 0.5f;

bool IsHallInView() {
    return RTCamera::IsOn(RTCameraType::Exhibition);
}

bool IsADoorWaiting() {
    return FindRecord(Hall().RoomList, &UExhibitionRoom::DoorState, UExhibitionRoom::kDoorToOpen) != nullptr;
}

/// The point of the canvas that covers a point of the hall.
Vec3 OnCanvas(Vec3 hallPoint) {
    // The point goes from hall to screen through the hall's camera, then from screen to canvas
    // through the UI camera. The absolute z of the UI camera serves as the depth: at z = -10 the
    // point is taken 10 units in front of it.
    const Vec2 onScreen = RTCamera::CameraOf(RTCameraType::Exhibition).WorldToScreen(hallPoint);
    const Ref<Camera> camera = UIManager::Instance().UICamera();
    return camera->ScreenToWorld({onScreen, std::abs(camera->GetNode().Position().z)});
}

// Growth and flight share one duration and a linear ease, so the star reaches full size just as it
// lands: from 0.2 it is at 0.6 halfway, after 0.75 seconds. The target is read once at the start,
// so a header star that moves meanwhile is not followed.
void FlyStar(Vec3 start, Ref<Node> headerStar) {
    const Ref<Node> star = BundleManager::Instance().InstantiateFrom(Const::SINGLE_UI_COMMON_PATH, "Star");
    Util::SetParent(star, UIManager::Instance().RootB);
    star->SetLocalScale(kStarStartScale);
    star->SetPosition(start);
    PostSound("Play_FeiXingXing");
    Tween::Scale(star, 1, kStarFlightSeconds).SetEase(Ease::Linear);
    Tween::Move(star, headerStar->Position(), kStarFlightSeconds).SetEase(Ease::Linear).OnComplete([=] {
        star->Destroy();
        // The flight has taken 1.5 seconds, so both the header star and the view are tested again
        // before the landing effect.
        if (headerStar && IsHallInView())
            VFXTools::Play0003(headerStar->Parent(), headerStar->Position());
    });
}

void SetChildrenActive(const Node& parent, bool active) {
    for (const Ref<Node>& child : parent.Children())
        child->SetActive(active);
}

} // namespace

void ExhibitionTableCtrl::PlayWuniuShow() {
    if (pTable->special == PExhibitionTable::kFiveBull)
        VFXTools::Play0005(GetNode().Find("VFX"), "VFX_0_1");
}

Routine ExhibitionTableCtrl::PlayNewJadeVFX(int deltaLv) {
    co_await Seconds(kReturnToHallSeconds);
    // Looked up after the wait, so the level is the one the table has by then: level 3 gives
    // Star3. A null table falls back to Star1, and a level without a slot ends the show below.
    const Ref<Node> slot = GetNode().Find(fmt::format("Table/StarSlot/Star{}", table ? table->Level : 1));
    if (deltaLv <= 0 || !slot)
        co_return;
    if (!IsHallInView()) {
        // The star is missed, but a door that it has earned must not stay shut until the next one.
        if (IsADoorWaiting()) {
            // Waits as long as it takes for the hall to come back into view, then opens the door
            // without any star.
            co_await Until(IsHallInView);
            SendNotification(OPEN_DOOR_BEGIN);
        }
        co_return;
    }

    // The canvas point is fixed before the flash, so the star sets out from where the slot
    // appeared at this moment, even if the hall's camera moves during the wait.
    const Vec3 start = OnCanvas(slot->Position());
    VFXTools::Play0002(&GetNode());
    PostSound("Play_ZhanPinChuXian");
    ExhibitionCtrl::Instance().PlayEffect("VFX_Count_YellowStart_01", slot->Position(), kStarBurstSeconds);
    co_await Seconds(kFlashSeconds);

    // The player may have left the hall by now; the doors must open all the same.
    if (const Ref<Node> headerStar = Node::FindByTag(Const::TAG_HEADER_STAR))
        FlyStar(start, headerStar);
    // Waited out even when no star took off, so the announcement comes at the same moment either
    // way: 2.1 + 0.8 + 1.5 = 4.4 seconds after the start.
    co_await Seconds(kStarFlightSeconds);
    AnnounceNewJade();
}

// A waiting door takes precedence: a challenge table opens its jade window only when no room has a
// door to open.
void ExhibitionTableCtrl::AnnounceNewJade() {
    if (IsADoorWaiting()) {
        SendNotification(OPEN_DOOR_BEGIN);
        BeginnerGuideProxy::Instance().CheckGuide(GuideStep::D_FOURSTAR_TIP);
    } else if (IsChallenge()) {
        UIManager::Instance().OpenWndBy(Wnd::WuNiuJadeVFX);
        SendNotification(WUNIU_OPEN_JADE_VFX, pTable);
    }
}

Routine ExhibitionTableCtrl::StartRepairTable() {
    // Kept as a value, since the same spot is needed for the second puff of dust at the end, after
    // the repairman has been switched off.
    const Vec3 repairMan = repairAnimTrans->Find("RepairMan")->Position();
    ExhibitionCtrl::Instance().PlayEffect("VFX_XR_JianZao_01", repairMan, kDustSeconds);
    co_await Seconds(kRepairArrivalSeconds);

    // Button and repairman change places 0.2 seconds into a dust effect that lasts 1 second, so
    // the dust is still there to cover the swap.
    repairBtnTrans->SetActive(false);
    repairAnimTrans->SetActive(true);
    // The previous run left the children switched off one by one, so activating the parent alone
    // would show nothing on a second repair.
    SetChildrenActive(*repairAnimTrans, true);
    co_await Seconds(kRepairWorkSeconds);

    repairAnimTrans->Find("Mask")->SetActive(false);
    co_await Seconds(kRepairFarewellSeconds);

    SetChildrenActive(*repairAnimTrans, false);
    repairAnimTrans->SetActive(false);
    ExhibitionCtrl::Instance().PlayEffect("VFX_XR_JianZao_01", repairMan, kDustSeconds);
}

} // namespace Quorvane
