#pragma once

#include "foundation/bases/component_singleton.h"

namespace Quorvane {

/// Breaks a table now and then, and mends it.
class RepairTableProxy final : public ProxyBase<RepairTableProxy> {
public:
    /// Mends the table of this row and starts the cool-down, without looking at the last one.
    void StartRepairTable(int tableId);

    double CDEndTime = 0; ///< In unscaled time.
};

} // namespace Quorvane
