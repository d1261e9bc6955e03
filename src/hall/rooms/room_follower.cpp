/*
 * Keeps `room` in step with the hall's records, by looking it up in Init and again when a
 * notification says that this very room was unlocked.
 */
#include "hall/rooms/room_follower.h"

#include "foundation/notify/ex_notify.h"
#include "hall/records/exhibition.h"

namespace Quorvane {

void RoomFollower::Init(UExhibition& hall, const PExhibitionRoom& row) {
    exhibition = &hall;
    pRoom = &row;
    // A virtual call, so a derived class refreshes its own parts too; it needs both pointers set
    // above.
    UpdateRoom();
}

void RoomFollower::UpdateRoom() {
    room = exhibition->GetRoomByProtoId(pRoom->id);
}

void RoomFollower::OnCreate() {
    ExNotify::Instance().RegisterNotify(ROOM_UNLOCK_ROOM, &RoomFollower::HandleNotification, this);
}

void RoomFollower::OnDestroy() {
    ExNotify::Instance().UnRegisterNotify(this);
}

void RoomFollower::HandleNotification(const NotifyArgs& args) {
    const auto* unlocked = args.Args.As<const PExhibitionRoom*>();
    // Registration happens in OnCreate, so a notification can arrive before Init has set the row.
    if (pRoom && unlocked && unlocked->id == pRoom->id)
        UpdateRoom();
}

} // namespace Quorvane
