#pragma once

#include "channel/ad_placement.h"
#include "channel/sdk/corvix_configs.h"
#include "platform/core/event.h"
#include "platform/publisher/publisher_sdk.h"

namespace Quorvane {

/// Makes the channel manager's calls into the publisher's SDK, and holds the one video that may exist at a time.
class CorvixAPI {
public:
    /// Any may be empty.
    struct AdLoadActions {
        SdkFailure onError;
        Action onLoaded;
        Action onCached;
    };

    struct AdShowActions {
        Action onShow;
        Action onError;
        Action onSkipped;
        Action onCompleted;
        Action onClicked;
        Action onClosed;
        Action onReward;
    };

    static void Log(std::string_view message);

    // A failure of these two opens a dialog that offers to retry or to quit.
    void Init(CorvixConfigs config, std::function<void(const std::string& deviceId)> onCompleted);
    void Login(Action callback);

    /// False, and no action follows, while another video is loading or has not closed.
    bool LoadRewardVideoAd(const AdPlacementExtra& placementExtra, AdLoadActions actions);

    /// No action follows unless a video has been loaded.
    void PlayRewardVideoAd(AdShowActions actions);
    void ReleaseAdObject() { _cxAbsRewardVideoAd.reset(); }
    bool IsLoadingAd() const { return isLoadingAd; }

    std::string GetAbConfig(const std::string& key, const std::string& defaultValue) const;
    void PostEvent(const std::string& label, const std::string& paramJson) const;

    CorvixConfigs Configs;
    std::optional<std::string> OpenID;

private:
    void InitialiseSdk();
    void InitSuccess(const PublisherSdk::InitInfo& info) const;
    void InitFaild(int code, const std::string& message);
    RewardedVideo::LoadCallbacks CallbacksFor(const AdLoadActions& actions);

    std::function<void(const std::string&)> onInitCompleted;
    bool isLoadingAd = false;
    std::unique_ptr<RewardedVideo> _cxAbsRewardVideoAd;
};

} // namespace Quorvane
