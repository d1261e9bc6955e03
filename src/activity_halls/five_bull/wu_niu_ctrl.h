#pragma once

#include "activity_halls/common/activity_room.h"

namespace Quorvane {

/// The five-bull room: it sets out the tables of a challenge, and books the jades that are placed on them.
class WuNiuCtrl final : public ActivityRoom<FiveBullHall> {
public:
    void AddJadeToFightingActivity(int pTableId);

    /// Shows the activity's tables in the museum, or takes them away.
    static void OpenFightActivity(const UWuNiuRoomActivity& activity);
    static void CloseFightTable(const UWuNiuRoomActivity& activity);

private:
    void OnCreate() override;
    void Init() override;
    void HandleNotification(const NotifyArgs& args) override;
    void OnCompleted(const URoomActivity& activity) override;
    void OpenRoomDoor() override;
    void BeatDrums() const;
};

} // namespace Quorvane
