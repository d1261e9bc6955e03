#pragma once

#include "foundation/bases/component_singleton.h"

namespace Quorvane {

struct NotifyArgs;

/// Breaks a table now and then, and mends it.
class RepairTableProxy final : public ProxyBase<RepairTableProxy> {
public:
    /// Mends the table of this row and starts the cool-down, without looking at the last one.
    void StartRepairTable(int tableId);

    double CDEndTime = 0; ///< In unscaled time.

private:
    void Ready() override;
    void OnClear() override;
    void Update() override;
    void HandleNotification(const NotifyArgs& args);
    void UpdateCDEndTime();

    int repairAddDuration = 0; ///< Minutes of play between two breakdowns.
    float addRepariDeltaTime = 0;
};

} // namespace Quorvane
