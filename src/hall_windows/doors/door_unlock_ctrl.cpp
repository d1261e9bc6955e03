/*
 * Keeps a star counter beside a locked door and opens the explanation window when it is clicked.
 * Init ties the sign to its door, and unlock notifications then show it, refresh it or close it.
 * LateUpdate moves a visible sign along with the view of the hall. The node's scale and doorCtrl
 * carry the state between these methods: scale 0 means hidden, a null doorCtrl means not yet tied
 * or already closed.
 */
#include "hall_windows/doors/door_unlock_ctrl.h"

#include "foundation/save/user_manager.h"
#include "foundation/tables/table_manager.h"
#include "foundation/ui/ui_helper.h"
#include "foundation/ui/ui_manager.h"
#include "hall/rooms/exhibition_door_ctrl.h"
#include "hall_windows/pins/hall_pin.h"
#include "platform/core/format.h"
#include "platform/ui/button.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

namespace Quorvane {
namespace {

constexpr Vec3 kAnchorBesideDoor{-0.8f, 1.2f, 0};
constexpr Vec3 kLift{0, 0.2f, 0};
constexpr float kZoomShrink = 0.6f;

/// Keeps the bar from looking full while a star is still missing.
constexpr float kBarShortfall = 0.05f;

// Takes the last room in the list as the newest and adds 1 to its row id, so rooms must open in id
// order and the list must not be empty. Null means that no row follows.
const PExhibitionRoom* NextRoom() {
    return FindRow<PExhibitionRoom>(Hall().RoomList.back()->ProtoId + 1);
}

} // namespace

REGISTER_COMPONENT(UI_ExhibitionDoorUnlockCtrl);

void UI_ExhibitionDoorUnlockCtrl::OnCreate() {
    starSlider = GetNode().Find<Slider>("Slider");
    starNum = GetNode().Find<Text>("StarNum");
    ExNotify::Instance().RegisterNotify(ROOM_UNLOCK_ROOM, &UI_ExhibitionDoorUnlockCtrl::HandleNotification, this);
}

void UI_ExhibitionDoorUnlockCtrl::OnDestroy() {
    ExNotify::Instance().UnRegisterNotify(this);
}

void UI_ExhibitionDoorUnlockCtrl::Init(Ref<ExhibitionDoorCtrl> door) {
    // Set first, because UpdateDoorState compares the next room with this door's.
    doorCtrl = door;
    UpdateDoorState();
    UIHelper::AddButtonClick(GetComponent<Button>(), this, &UI_ExhibitionDoorUnlockCtrl::BtnDoorUnlockOnClick);
}

void UI_ExhibitionDoorUnlockCtrl::HandleNotification(const NotifyArgs& args) {
    // Several rooms can unlock in one call, so a sign that has just closed may hear of the next.
    const auto* unlocked = args.Args.As<const PExhibitionRoom*>();
    if (!doorCtrl || !unlocked)
        return;
    // For the door of room 5, unlocking room 5 closes the sign and unlocking room 4 brings it up.
    // The second case needs room 4 to be last in RoomList when the notification arrives, since
    // NextRoom reads it.
    if (unlocked->id == doorCtrl->pRoom->id)
        CloseWnd();
    else if (unlocked->id + 1 == doorCtrl->pRoom->id)
        UpdateDoorState();
}

void UI_ExhibitionDoorUnlockCtrl::UpdateDoorState() {
    const PExhibitionRoom* next = NextRoom();
    const bool isNext = next && next->id == doorCtrl->pRoom->id;
    GetNode().SetLocalScale(isNext ? 1 : 0);
    if (!isNext)
        return;
    starNum->SetText(ToText(next->unlock_require_star));
    // With 12 of 20 stars the bar stands at 0.6 - 0.05 = 0.55, and with 20 at 0.95. The cast keeps
    // the fraction in the division.
    starSlider->SetValue(float(Hall().GetStars()) / next->unlock_require_star - kBarShortfall);
}

void UI_ExhibitionDoorUnlockCtrl::LateUpdate() {
    Node& sign = GetNode();
    // A hidden sign must be left alone, since the scale set at the end would bring it back into
    // view.
    if (!doorCtrl || sign.LocalScale() == Vec3(0))
        return;
    const Vec3 anchor = doorCtrl->GetNode().ToWorld(doorCtrl->LeftRightDoor ? kAnchorBesideDoor : Vec3(0));
    // When the anchor has no point over the hall, the sign stays where it was.
    if (const std::optional<Vec3> point = PointOverHall(sign, anchor))
        sign.SetPosition(*point + kLift);
    sign.SetLocalScale(HallZoomScale(kZoomShrink));
}

void UI_ExhibitionDoorUnlockCtrl::BtnDoorUnlockOnClick() {
    UIManager::Instance().OpenWndBy(Wnd::UnlockDoorComm);
    // The window has to be open before this is sent, because the number of stars reaches it
    // through the notification.
    SendNotification(UNLOCK_DOOR_COOM, ToText(NextRoom()->unlock_require_star));
}

void UI_ExhibitionDoorUnlockCtrl::CloseWnd() {
    // Clearing the door turns later notifications and LateUpdate calls into no-ops until the node
    // is gone.
    doorCtrl = nullptr;
    SetActive(false);
    GetNode().Destroy();
}

} // namespace Quorvane
