#pragma once

#include "hall/rooms/room_follower.h"

namespace Quorvane {

/// A room's door, which stops walkers and takes taps for as long as the room is locked.
class ExhibitionDoorCtrl final : public RoomFollower {
public:
    void UpdateRoom() override;
    void UpdateDoorObstacle();

    /// Shows the leaves in a `UExhibitionRoom::EDoorState`.
    void ShowState(int doorState);

    /// Tells how many stars open it.
    void OnClick() const;

    /// Whether the door's label hangs beside it and not on its origin.
    bool LeftRightDoor = true;
    Ref<Node> DoorCollider;

    COMPONENT_FIELDS(Component, LeftRightDoor)

private:
    void OnCreate() override;
};

} // namespace Quorvane
