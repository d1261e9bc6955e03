#pragma once

#include "platform/host/settings.h"
#include "platform/scene/component.h"

namespace Quorvane {

/// Samples the network's reachability twice a second and tells of each change.
class NetworkMonitor final : public Component {
public:
    static NetworkMonitor& Instance();

    void Pause() { _paused = true; }
    void UnPause();

    /// While the listeners run, `reachability` still holds the value before the change.
    Event<Reachability> onReachabilityChanged;
    Reachability reachability = Reachability::NotReachable;

private:
    static constexpr double sampleTime = 0.5;

    void OnCreate() override;
    void Update() override;

    double _time = 0;
    bool _paused = false;
};

} // namespace Quorvane
