#pragma once

#include "channel/event_data.h"
#include "channel/sdk/corvix_api.h"
#include "foundation/bases/component_singleton.h"

namespace Quorvane {

/// The state of the connection to the publisher's SDK, and the flows built on it: login, analytics and videos.
class ZendryChannelManager final : public SingletonForMono<ZendryChannelManager> {
public:
    /// One wish for a video. Its actions come at most once each, in whatever order the SDK reports.
    struct AdRequest {
        void OnReward();
        void OnClosed();

        bool isReward = false;
        Action onReward;
        std::function<void(bool)> onClosed;
    };

    void Init(Action callback);
    const std::optional<std::string>& GetOpenID() const { return m_CorvixAPI.OpenID; }
    const std::optional<std::string>& GetChannel() const { return m_CorvixAPI.Configs.channel; }

    std::string GetABConfig(const std::string& key, const std::string& defaultValue) const;
    int GetABConfig(const std::string& key, int defaultValue) const;
    const std::string& GradenAbKey();

    /// Adds the game, the channel and the time. An event before initialisation is dropped, not kept for later.
    void PostEvent(const std::string& label, EventData data) const;
    static std::int64_t GetUnixTime();

    void PlayAd(AdPlacement placementId, Action onReward, std::function<void(bool)> onClosed);
    void OnAdButtonShowEvent(AdPlacement placement) const;

    /// Shows the button that leads back to the app that opened the game, or takes it away.
    void CheckeDeepLink() const;

    bool IsSupportVPlatform() const;
    void OpenVPlatformActiviy() const;

    /// The last link with which the game was addressed, or empty.
    std::string deeplink;

private:
    void OnStart() override;
    void OnDeepLink(const std::string& link);
    void OnInitEvent() const;
    void OnLoginEvent() const;

    // The videos, in channel_ads.cpp
    void LoadVideAd(AdPlacement placementId, const std::shared_ptr<AdRequest>& adRequest);
    void PlayVideoAd(AdPlacement placementId, const std::shared_ptr<AdRequest>& adRequest);
    void OnAdButtonClickEvent(AdPlacement placement) const;
    void OnAdRequestEvent(AdPlacement placement) const;
    void OnAdResponseEvent(AdPlacement placement, int code) const;
    void OnAdShowEvent(AdPlacement placement) const;
    void OnAdEndEvent(AdPlacement placement, const char* result) const;
    EventData DescribeAd(AdPlacement placement) const;
    std::optional<std::string> GetCodeId(AdPlacement placement) const;

    bool initialized = false;
    bool abtestInited = false;
    CorvixAPI m_CorvixAPI;
    std::optional<std::string> gradenAbKey;
};

} // namespace Quorvane
