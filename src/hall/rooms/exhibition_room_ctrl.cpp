/*
 * Finds the room's slots once the base class has registered for unlock notifications.
 */
#include "hall/rooms/exhibition_room_ctrl.h"

namespace Quorvane {

REGISTER_COMPONENT(ExhibitionRoomCtrl);

void ExhibitionRoomCtrl::OnCreate() {
    RoomFollower::OnCreate();
    BotSleepSlot = GetNode().Find<Arrow>("BotSleepSlot");
    BlessingBagSlot = GetNode().Find("FudaiSlot");
}

} // namespace Quorvane
