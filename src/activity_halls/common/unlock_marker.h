#pragma once

#include "activity_halls/common/hall_designs.h"
#include "platform/scene/component.h"

namespace Quorvane {

struct NotifyArgs;

/// The sign over an activity hall that shows the stars it needs, until the museum has them.
template <class Design>
class UnlockMarker final : public Component {
    void OnStart() override;
    void LateUpdate() override;
    void HandleNotification(const NotifyArgs&) { LevelUp(); }
    void LevelUp();
};

using UI_ExhibitWuNiuUnlock = UnlockMarker<FiveBullHall>;
using UI_ExhibitTigerUnlock = UnlockMarker<TigerHall>;

} // namespace Quorvane
