/*
 * Forwards the game's SDK calls to the channel manager and holds no state of its own, so results
 * and callbacks come straight from there. Callbacks and event data are moved along, not kept.
 */
#include "channel/platform_sdk_manager.h"

#include "channel/sdk/channel_manager.h"
#include "channel/stand_in/stand_in_windows.h"

namespace Quorvane {

void PlatformSDKManager::Startup() {
    ZendryChannelManager::Instance().Startup();
}

void PlatformSDKManager::Init(Action onFinished) {
    ShowStandInThroughWindows();
    ZendryChannelManager::Instance().Init(std::move(onFinished));
}

void PlatformSDKManager::PlayAd(AdPlacement placementId, Action onReward, std::function<void(bool)> onClosed) {
    ZendryChannelManager::Instance().PlayAd(placementId, std::move(onReward), std::move(onClosed));
}

void PlatformSDKManager::PostEvent(const std::string& label, EventData data) {
    ZendryChannelManager::Instance().PostEvent(label, std::move(data));
}

std::optional<std::string> PlatformSDKManager::GetOpenID() const {
    return ZendryChannelManager::Instance().GetOpenID();
}

std::optional<std::string> PlatformSDKManager::GetChannel() const {
    return ZendryChannelManager::Instance().GetChannel();
}

// The body is visible only in this source file, so other files can link only against the types
// instantiated below. A further type needs its own line there, or its callers fail to link.
template <class T>
T PlatformSDKManager::GetABConfig(const std::string& key, T defaultValue) const {
    return ZendryChannelManager::Instance().GetABConfig(key, defaultValue);
}

template int PlatformSDKManager::GetABConfig(const std::string&, int) const;
template std::string PlatformSDKManager::GetABConfig(const std::string&, std::string) const;

} // namespace Quorvane
