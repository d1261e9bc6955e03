#pragma once

#include "foundation/bases/component_singleton.h"

namespace Quorvane {

class ThiefCtrl;
struct NotifyArgs;

/// Decides when a thief comes, and holds him still while the player is elsewhere.
class ThiefProducerCtrl final : public SingletonForMono<ThiefProducerCtrl> {
public:
    void Startup() override;

    /// Whether there are two tables for a thief to shuttle between.
    static bool CheckCreateThiefCon();
    void NewThief();
    /// Forgets the thief, and counts down to the next.
    void DeleteThief();

    /// In a booth or the garden.
    bool IsPlayerElsewhere() const { return sliceOpenTime > 0; }

    Ref<ThiefCtrl> curThief;

private:
    void OnCreate() override;
    void OnDestroy() override;
    void Update() override;
    void HandleNotification(const NotifyArgs& args);

    void RestartCountdown();
    void BeginAbsence(double& since);
    void EndAbsence(double& since);

    // In game time. The first two are 0 while the player is here.
    double sliceOpenTime = 0;
    double applicationPauseTime = 0;
    double nextThiefAppearTime = 0;
    int thiefAppearInterval = -1;
};

} // namespace Quorvane
