#include "channel/backend/network_monitor.h"

#include "platform/net/http.h"

namespace Quorvane {
namespace {

struct CachedMonitor {
    Ref<NetworkMonitor> instance;
};

} // namespace

NetworkMonitor& NetworkMonitor::Instance() {
    auto& instance = Service<CachedMonitor>().instance;
    if (!instance) {
        instance = Node::Create("NetworkMonitor")->AddComponent<NetworkMonitor>();
        instance->GetNode().SurviveSceneLoads();
    }
    return *instance;
}

void NetworkMonitor::OnCreate() {
    reachability = CurrentReachability();
    UnPause();
}

void NetworkMonitor::UnPause() {
    _time = Time::SinceSceneLoad();
    _paused = false;
}

void NetworkMonitor::Update() {
    // This clock restarts with each scene, so after a scene load sampling rests until it has caught up.
    const double now = Time::SinceSceneLoad();
    if (_paused || now - _time < sampleTime)
        return;
    if (const Reachability current = CurrentReachability(); current != reachability) {
        onReachabilityChanged.Raise(current);
        reachability = current;
    }
    _time = now;
}

} // namespace Quorvane
