/*
 * Brings the SDK up in a fixed order: initialise, raise the flags, post the init event, log in,
 * post the login event, then run the caller's callback. The flags gate the rest, so earlier events
 * are dropped and earlier A/B questions get their default. It also keeps the latest link and opens
 * or closes the matching window.
 */
#include "channel/sdk/channel_manager.h"

#include "foundation/ui/ui_manager.h"
#include "platform/core/text.h"
#include "platform/host/host.h"
#include "platform/host/settings.h"

namespace Quorvane {

void ZendryChannelManager::OnStart() {
    // The launch link is only stored here; links that arrive later also refresh the window through
    // OnDeepLink.
    deeplink = Service<Settings>().launchLink;
    if (Host* host = FindService<Host>())
        host->linkReceived.Add(this, &ZendryChannelManager::OnDeepLink);
}

void ZendryChannelManager::Init(Action callback) {
    const Action onLoggedIn = [this, callback] {
        OnLoginEvent();
        CallIfSet(callback);
    };
    m_CorvixAPI.Init(CorvixConfigs("android"), [this, onLoggedIn](const std::string& /*deviceId*/) {
        // Must precede OnInitEvent, since PostEvent drops everything while this is false.
        initialized = true;
        abtestInited = true;
        OnInitEvent();
        m_CorvixAPI.Login(onLoggedIn);
    });
}

void ZendryChannelManager::OnInitEvent() const {
    PostEvent("zendry_game_init", {{"initid", 1},
                                   {"initname", "初始化完成"},
                                   {"initresult", "成功"},
                                   {"initerror", ""},
                                   {"openid", GetOpenID()}});
}

void ZendryChannelManager::OnLoginEvent() const {
    PostEvent("zendry_game_login", {{"logintype", "自动"}, {"openid", GetOpenID()}});
}

std::string ZendryChannelManager::GetABConfig(const std::string& key, const std::string& defaultValue) const {
    if (!abtestInited)
        return defaultValue;
    std::string answer = m_CorvixAPI.GetAbConfig(key, defaultValue);
    Log::Debug("A/B value {} = {}", key, answer);
    return answer;
}

// The default travels as text and back. An answer that is not an integer also yields the default.
int ZendryChannelManager::GetABConfig(const std::string& key, int defaultValue) const {
    return TryParseInt(GetABConfig(key, std::to_string(defaultValue))).value_or(defaultValue);
}

// The first answer is kept for as long as the manager lives, so a first call before initialisation
// settles on the default 0 for good.
const std::string& ZendryChannelManager::GradenAbKey() {
    if (!gradenAbKey)
        gradenAbKey = GetABConfig("garden", 0) == 1 ? "graden" : "";
    return *gradenAbKey;
}

void ZendryChannelManager::PostEvent(const std::string& label, EventData data) const {
    if (!initialized)
        return;
    // These fields overwrite entries of the same name in the caller's data.
    data["app_id"] = m_CorvixAPI.Configs.nimbroappid;
    data["channel"] = GetChannel();
    data["eventtime"] = GetUnixTime();
    m_CorvixAPI.PostEvent(label, EventJson(data));
}

// Keeps the first ten digits: 1700000000 passes unchanged, and a value in milliseconds such as
// 1700000000123 would be cut to the same seconds.
std::int64_t ZendryChannelManager::GetUnixTime() {
    constexpr size_t kMostDigits = 10;
    return ParseLong(std::to_string(DateTime::Now().UnixSeconds()).substr(0, kMostDigits));
}

void ZendryChannelManager::OnDeepLink(const std::string& link) {
    deeplink = link;
    CheckeDeepLink();
}

void ZendryChannelManager::CheckeDeepLink() const {
    // Closed first in any case: the window reads the link when it opens.
    UIManager::Instance().CloseWndBy(Wnd::DeepLink);
    if (!deeplink.empty())
        UIManager::Instance().OpenWndBy(Wnd::DeepLink);
}

bool ZendryChannelManager::IsSupportVPlatform() const {
    return GetChannel() == "vapp" && Service<Desktop>().HasVideoPlatform();
}

void ZendryChannelManager::OpenVPlatformActiviy() const {
    Service<Desktop>().OpenVideoPlatform();
}

} // namespace Quorvane
