#pragma once

#include "activity_halls/records/activity_rooms.h"
#include "foundation/bases/component_singleton.h"

namespace Quorvane {

/// Starts the five-bull challenges and runs their clocks.
class WuNiuLibProxy final : public ProxyBase<WuNiuLibProxy> {
public:
    void ShowActivity(const UWuNiuRoomActivity& activity);
    void FightActivity(const std::shared_ptr<UWuNiuRoomActivity>& activity);

    /// Takes the player to the challenge's first empty table.
    void JumpTable(const UWuNiuRoomActivity& activity);
};

} // namespace Quorvane
