/*
 * Reads the back end's id, address and key from the settings at each call, keeping no copy, so a
 * request follows the GM switch as it stands then.
 */
#include "channel/backend/network_config.h"

#include "foundation/game_setting.h"
#include "platform/host/settings.h"

namespace Quorvane {
namespace {

const Settings::Server& SelectedServer() {
    const auto& backend = Service<Settings>().backend;
    return GameSetting::OpenGM() ? backend.development : backend.production;
}

} // namespace

// Both servers share one app id.
std::string NetworkConfig::AppId() {
    return Service<Settings>().backend.appId;
}

std::string NetworkConfig::ServerUrl() {
    return SelectedServer().url;
}

std::string NetworkConfig::SignKey() {
    return SelectedServer().signKey;
}

} // namespace Quorvane
