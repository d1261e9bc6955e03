#pragma once

#include "foundation/bases/component_singleton.h"

namespace Quorvane {

/// The stone shop's rules: its opening, its levels, and the clock that gives digs back.
class DigShopProxy final : public ProxyBase<DigShopProxy> {
public:
    void Unlock();
    void Upgrade();
    void AddTimes(int added);

    /// Seconds until the next dig comes back; 0 while no clock runs.
    float RecoverRemainTime() const;

    double recoverCDEndTime = -1; ///< In unscaled time.
};

} // namespace Quorvane
