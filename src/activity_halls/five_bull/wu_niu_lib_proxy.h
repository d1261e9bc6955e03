#pragma once

#include "activity_halls/common/activity_library.h"
#include "foundation/bases/component_singleton.h"

namespace Quorvane {

/// Starts the five-bull challenges and runs their clocks.
class WuNiuLibProxy final : public ProxyBase<WuNiuLibProxy>, public DisplayChooser<FiveBullHall> {
public:
    /// Does nothing unless the activity is idle, no other runs and the player can pay.
    void FightActivity(const std::shared_ptr<UWuNiuRoomActivity>& activity);

    /// Takes the player to the challenge's first empty table.
    void JumpTable(const UWuNiuRoomActivity& activity);

    /// In diamonds. The first start is free.
    static int PriceOfStart(const UWuNiuRoomActivity& activity);
    static bool IsAnotherRunning(const UWuNiuRoomActivity& activity);

    bool isFix = false; ///< Whether the library has repaired the save since the game was started.

private:
    void Update() override;
};

} // namespace Quorvane
