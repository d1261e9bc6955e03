#pragma once

#include "hall/arrow.h"
#include "hall/rooms/room_follower.h"

namespace Quorvane {

/// A room of the hall, with the places that it offers to sweeper bots and to the blessing bag.
class ExhibitionRoomCtrl final : public RoomFollower {
public:
    Ref<Arrow> BotSleepSlot;
    Ref<Node> BlessingBagSlot; ///< Its children are the places.

private:
    void OnCreate() override;
};

} // namespace Quorvane
