// What a tap on the hall does, by the layer of what it hits.

#include "activity_halls/five_bull/wu_niu_lib_ctrl.h"
#include "activity_halls/tiger/tiger_lib_ctrl.h"
#include "foundation/cameras/rt_camera.h"
#include "foundation/const.h"
#include "foundation/game_setting.h"
#include "foundation/notify/ex_notify.h"
#include "foundation/save/user_manager.h"
#include "foundation/ui/ui_manager.h"
#include "foundation/windows/transition_panel.h"
#include "hall/bots/sweep_bot_ctrl.h"
#include "hall/buildings/exhibition_fountain_ctrl.h"
#include "hall/exhibition_ctrl.h"
#include "hall/rooms/exhibition_door_ctrl.h"
#include "hall/tables/exhibition_table_ctrl.h"
#include "hall/thieves/thief_ctrl.h"
#include "platform/input/input.h"
#include "platform/physics/collider_2d.h"

namespace Quorvane {
namespace {

using namespace Const;

constexpr float kGmHoldSeconds = 5;

/// Calls a method of the node's `T`, when it has one.
template <class T, class Method>
void Tell(const Node& node, Method method) {
    // A node without the component is passed over silently, so the tap does nothing.
    if (const Ref<T> component = node.GetComponent<T>())
        ((*component).*method)();
}

void OpenRepair(const ExhibitionTableCtrl& table) {
    UIManager::Instance().OpenWndBy(Wnd::RepairTable);
    // OpenWndBy is given only the window, so the table's id follows in a notification, sent once
    // the window has been asked for.
    SendNotification(OPEN_REPAIR_TABLE, table.pTable->id);
}

} // namespace

// Gives the collider under the point, or null when the point is outside the hall camera's picture
// or nothing tappable is there.
Ref<Collider2D> ExhibitionCtrl::TapTarget(Vec2 screenPoint) {
    const Camera& camera = RTCamera::CameraOf(RTCameraType::Exhibition);
    if (!Rect{Vec2(0), camera.PictureSize()}.Contains(screenPoint))
        return {};
    const Ray ray = camera.ScreenToRay(screenPoint);
    // The thief wades through coins, which are drawn over him and would take the taps that are meant for him.
    if (const Ref<Collider2D> thief = Physics2D::Pick(ray, LAYER_THIEF))
        return thief;
    // The thief's layer is absent here because the pick above has already tried it.
    return Physics2D::Pick(
        ray, {LAYER_REPAIR_BTN, LAYER_GOLD, LAYER_EXHIBITION_TABLE, LAYER_SWEEP_BOT, LAYER_DIG_SHOP, LAYER_DIG_WUNIU,
              LAYER_TIGER, LAYER_FOUNTAIN, LAYER_UNLOCKDOOR, LAYER_SPECIALGIFT, LAYER_BLESSINGBAG});
}

// Taps on the interface, or while the hall camera is off, never reach the hall's objects.
void ExhibitionCtrl::HandleFingerTap(const Finger& finger) {
    if (finger.overUi || !RTCamera::IsOn(RTCameraType::Exhibition))
        return;
    if (const Ref<Collider2D> hit = TapTarget(finger.position))
        RouteTap(hit->GetNode());
}

// Runs at most one action, chosen by the layer of the hit node. A layer added to TapTarget needs a
// branch here too, or its taps are swallowed without effect.
void ExhibitionCtrl::RouteTap(Node& hit) {
    const Layer layer = hit.GetLayer();
    // The button is a child of its table, so the table's component is on the parent. It is
    // dereferenced without a test, so a node on this layer must have such a parent.
    if (layer == LAYER_REPAIR_BTN)
        OpenRepair(*hit.Parent()->GetComponent<ExhibitionTableCtrl>());
    else if (layer == LAYER_GOLD)
        PickupGold(&hit, /*click=*/true);
    else if (layer == LAYER_EXHIBITION_TABLE)
        Tell<ExhibitionTableCtrl>(*hit.Parent(), &ExhibitionTableCtrl::OnTableClick);
    else if (layer == LAYER_SWEEP_BOT)
        Tell<SweepBotCtrl>(hit, &SweepBotCtrl::WakeUp);
    else if (layer == LAYER_DIG_SHOP && Hall().DigShop.Id >= 1)
        UIManager::Instance().OpenWndBy(Wnd::DigShop);
    else if (layer == LAYER_DIG_WUNIU && Hall().GetRoomByProtoId(WUNIU_ROOM))
        EnterWuNiuLib();
    else if (layer == LAYER_TIGER)
        TigerLibCtrl::TryEnter();
    else if (layer == LAYER_FOUNTAIN)
        ExhibitionFountainCtrl::Instance().CollectGold();
    else if (layer == LAYER_UNLOCKDOOR)
        Tell<ExhibitionDoorCtrl>(hit, &ExhibitionDoorCtrl::OnClick);
    else if (layer == LAYER_SPECIALGIFT)
        SendNotification(CLICK_SPECIAL_GIFT, ArgList{&hit, true});
    else if (layer == LAYER_BLESSINGBAG)
        OpenBlessingBag();
    else if (layer == LAYER_THIEF)
        Tell<ThiefCtrl>(hit, &ThiefCtrl::OnClick);
}

// The count is raised and the save marked before the window opens, and BLESSINGBAG_INIT is sent
// only after the window has been asked for.
void ExhibitionCtrl::OpenBlessingBag() {
    Click_InterfaceDisplay();
    Log::Info("点击福袋");
    ++Player().BlessingBagCoun;
    MarkSaveChanged();
    UIManager::Instance().OpenWndBy(Wnd::BlessingBag);
    SendNotification(BLESSINGBAG_INIT);
}

void ExhibitionCtrl::EnterWuNiuLib() {
    // The switch is handed over as a callback, so the steps inside belong together: the library is
    // initialised before its window opens, and the hall's window closes last.
    ChangeAreaBehindPanel([] {
        WuNiuLibCtrl::Instance().Init();
        UIManager::Instance().OpenWndBy(Wnd::WuNiuLib);
        UIManager::Instance().CloseWndBy(Wnd::Exhibition);
    });
}

void ExhibitionCtrl::HandleFingerUp(const Finger& finger) {
    // Three conditions must hold at once: the GM setting is on, the lifted finger has been down
    // for at least 5 seconds, and the input lists two or more fingers. A hold of 4.9 seconds does
    // nothing.
    if (GameSetting::OpenGM() && finger.age >= kGmHoldSeconds && Service<Input>().Fingers().size() >= 2)
        UIManager::Instance().OpenWndBy(Wnd::GMTool);
}

} // namespace Quorvane
