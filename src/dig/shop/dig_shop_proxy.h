#pragma once

#include "foundation/bases/component_singleton.h"

namespace Quorvane {

struct NotifyArgs;

/// The stone shop's rules: its opening, its levels, and the clock that gives digs back.
class DigShopProxy final : public ProxyBase<DigShopProxy> {
public:
    void Unlock();

    /// Needs the experience, but not the gold: a player who is short of the price pays all there is.
    void Upgrade();
    void AddTimes(int added);

    /// Seconds until the next dig comes back; 0 while no clock runs.
    float RecoverRemainTime() const;

    double recoverCDEndTime = -1; ///< In unscaled time.

private:
    void Ready() override;
    void OnClear() override;
    void Update() override;
    void HandleNotification(const NotifyArgs& args);

    /// Lowers a stored level that the experience does not bear out.
    void DigShopLevel();

    /// Catches up with the wall clock, which is the truth across pauses and restarts.
    void ResetTimesAndRecoverTime();
    void CreditTimeAway();
    void UpdateRecoverTime();
    void StartClock();
    void StopClock();

    int durationPerAddTimes = 600;
};

} // namespace Quorvane
