#pragma once

#include "hall/records/upgrade_rows.h"

namespace Quorvane {

/// The two pools of power for inspecting stones, filled at each entry to a booth. Never saved.
struct UTorch {
    float fTorchPower = 0; ///< The *gap saw's* power.
    int iMaxTorchPower = 0;
    float realTorchPower = 0;
    float realMaxTorchPower = 0;

    /// Fills the gap saw's pool, which a garden bird can enlarge.
    void SetGapPower(const PTorchPowerLevel& level);
    void SetRealTorchPower(const PRealTorchPowerLevel& level);

    /// Whether the gap saw can still cut a window at the booth in play.
    bool IsHavePower() const;
};

} // namespace Quorvane
