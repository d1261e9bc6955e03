/*
 * Matches a door to its room's state: the obstacle, the layer that takes taps, the animation of
 * the leaves and the hint about the stars needed.
 */
#include "hall/rooms/exhibition_door_ctrl.h"

#include "foundation/const.h"
#include "foundation/notify/ex_notify.h"
#include "foundation/ui/ui_manager.h"
#include "platform/animation/animator.h"

namespace Quorvane {

REGISTER_COMPONENT(ExhibitionDoorCtrl);

void ExhibitionDoorCtrl::OnCreate() {
    RoomFollower::OnCreate();
    DoorCollider = GetNode().Find("DoorCollider");
}

void ExhibitionDoorCtrl::UpdateRoom() {
    RoomFollower::UpdateRoom();
    UpdateDoorObstacle();
    GetNode().SetLayer(room ? Const::LAYER_IGNORE_RAYCAST : Const::LAYER_UNLOCKDOOR);
}

void ExhibitionDoorCtrl::UpdateDoorObstacle() {
    // Only switches the obstacle off; for a locked room it stays as the scene has it.
    if (DoorCollider && room)
        DoorCollider->SetActive(false);
}

void ExhibitionDoorCtrl::ShowState(int doorState) {
    for (const Ref<Node>& child : GetNode().Children()) {
        if (const Ref<Animator> animator = child->GetComponent<Animator>()) {
            // A closed door has both flags false. They are set before the animator is enabled, so
            // it starts with the right state.
            animator->SetBool("IsOpen", doorState == UExhibitionRoom::kDoorOpen);
            animator->SetBool("OpenDoor", doorState == UExhibitionRoom::kDoorToOpen);
            animator->SetEnabled(true);
        }
    }
}

void ExhibitionDoorCtrl::OnClick() const {
    // A locked room has no record, while the first room has one with its door still closed; both
    // answer a tap. Before Init there is no row and the tap is ignored.
    if (!pRoom || (room && room->DoorState != UExhibitionRoom::kDoorClosed))
        return;
    UIManager::Instance().OpenWndBy(Wnd::UnlockDoorComm);
    SendNotification(UNLOCK_DOOR_COOM, std::to_string(pRoom->unlock_require_star));
}

} // namespace Quorvane
