#pragma once

#include "activity_halls/common/activity_room.h"

namespace Quorvane {

/// The tiger room: it books the jades that are won in the guessing game.
class TigerCtrl final : public ActivityRoom<TigerHall> {
public:
    void AddJadeToFightingActivity(int pTableId);

private:
    void OnCreate() override;
    void Init() override;
    void SettleInterruptedStage();
    void HandleNotification(const NotifyArgs& args) override;
    void OnCompleted(const URoomActivity& activity) override;
    void OpenRoomDoor() override;
};

} // namespace Quorvane
