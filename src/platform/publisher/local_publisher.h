#pragma once

#include "platform/publisher/publisher_sdk.h"
#include "platform/scene/world.h"

#include <filesystem>

namespace Quorvane {

class PlaceholderVideo;

/// Stands in for the publisher's SDK and sends nothing anywhere: it logs in offline, takes A/B values from the
/// settings, writes analytics to a local file and plays placeholder videos. Settings can make each step fail.
/// It draws nothing: the game listens to its two events and shows a window.
class LocalPublisher final : public PublisherSdk, public System {
public:
    LocalPublisher(std::string_view deviceId, std::filesystem::path analyticsFile);
    ~LocalPublisher() override;

    void Initialise(std::function<void(const InitInfo&)> succeeded, SdkFailure failed) override;
    void SetIdentityCallbacks(IdentityCallbacks callbacks) override { identity_ = std::move(callbacks); }
    void SetPushCallbacks(PushCallbacks) override {}
    void StartLaunchActivity() override {}
    void SetLoginCallbacks(LoginCallbacks callbacks) override { login_ = std::move(callbacks); }
    void Login() override;

    void SetUserUniqueId(const std::string&) override {}
    std::string AbValue(const std::string& key, const std::string& defaultJson) override;
    void PostEvent(const std::string& label, const std::string& json) override;

    std::unique_ptr<RewardedVideo> CreateRewardedVideo() override;
    void BlockPersonalisedAds(bool blocked) override { personalisedAdsBlocked_ = blocked; }
    void SetFeedbackCallbacks(FeedbackCallbacks callbacks) override { feedback_ = std::move(callbacks); }
    void OpenPage(Page page) override;

    /// Whoever shows a page says when the player has closed it.
    void NotePageClosed(Page page);

    bool PersonalisedAdsBlocked() const { return personalisedAdsBlocked_; }

    /// One line for each event, the label and then the JSON. Brings the file up to date first.
    const std::filesystem::path& AnalyticsFile();

    Event<Ref<PlaceholderVideo>> videoStarted;
    Event<Page> pageOpened;

private:
    void Step() override;
    void FinishLogin();
    void WriteAnalytics();

    /// Shown and logged, so it must not give away the device id, which logs in to the back end.
    std::string openId_;
    std::filesystem::path analyticsFile_;
    std::string unwrittenEvents_;
    IdentityCallbacks identity_;
    LoginCallbacks login_;
    Ref<PlaceholderVideo> video_;
    FeedbackCallbacks feedback_;
    bool personalisedAdsBlocked_ = false;
};

} // namespace Quorvane
