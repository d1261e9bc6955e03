#pragma once

#include "foundation/bases/component_singleton.h"

namespace Quorvane {

struct NotifyArgs;

/// From time to time offers a video that triples the worth of coins for a while.
class GoldX2AdvProxy final : public ProxyBase<GoldX2AdvProxy> {
public:
    /// WaitLeave is the offer, CoolDown the running buff.
    enum class EState { Idle = 0, WaitLeave = 1, CoolDown = 2 };

    void SetGoldX2Buff();

    /// The share of the offer's time that is left.
    float LeaveProgress() const;

    EState mState = EState::Idle;
    double cdEndTime = -1; ///< In unscaled time.
    int duration = 0;      ///< Of the buff, in seconds.

private:
    void Ready() override;
    void OnClear() override;
    void Update() override;
    void HandleNotification(const NotifyArgs& args);

    /// Takes the state from the saved end of the buff, which also withdraws an offer.
    void UpdateCDState();
    void MakeOffer();

    float idleTime = 0;
    float waitLeaveTime = 0;
};

} // namespace Quorvane
