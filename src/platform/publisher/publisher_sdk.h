/*
 * Sets out what the game may ask of the publisher's SDK and how the answers come back. Requests
 * return nothing or a plain value, and results arrive later through `std::function` callbacks.
 * Some callbacks go with the request itself, as for initialising or for loading a video; others,
 * as for login, are set beforehand by a separate call. A video is an object of its own, with one
 * set of callbacks for its load and another for its showing.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace Quorvane {

using SdkAction = std::function<void()>;
using SdkFailure = std::function<void(int code, const std::string& message)>;

/// One rewarded video, from its load to its close. A callback may destroy it, which silences the later ones.
class RewardedVideo {
public:
    struct Request {
        std::string androidAdId;
        std::string iosAdId;
        int orientation = 0;
        std::string userId;
        std::string rewardName;
        int rewardAmount = 0;
        std::string mediaExtra;
    };

    struct LoadCallbacks {
        SdkFailure failed;
        SdkAction loaded;
        SdkAction cached;
    };

    // `closed` is the one to tidy up on: the placeholder sends it after a full viewing, a skip and
    // an error alike. A reward comes only after a full viewing there, between `completed` and
    // `closed`.
    struct ShowCallbacks {
        SdkAction shown;
        SdkAction closed;
        SdkAction videoError;
        // The amount is a float here though the request holds an int; the placeholder hands back
        // the request's own amount and name.
        std::function<void(bool verified, float amount, const std::string& name)> rewardVerified;
        SdkAction clicked;
        SdkAction skipped;
        SdkAction completed;
    };

    // Virtual because the owner deletes the video through a pointer to this base.
    virtual ~RewardedVideo() = default;
    virtual void Load(const Request& request, LoadCallbacks callbacks) = 0;
    virtual void Show(ShowCallbacks callbacks) = 0;
};

/// The publisher's SDK. Every callback must be set, and comes on the game's thread in a later frame than its cause.
class PublisherSdk {
public:
    struct InitInfo {
        std::string deviceId;
        std::string installId;
        std::string ssId;
        std::string userUniqueId;
    };

    struct IdentityCallbacks {
        SdkFailure failed;
        std::function<void(bool isAdult)> verified;
        std::function<void(bool popUpShown, int secondsLeft)> playTimeLimited;
    };

    struct PushMessage {
        int origin = 0;
        std::string title;
        std::string text;
        std::string imageUrl;
        std::string openUrl;
        int64_t id = 0;
    };

    struct PushCallbacks {
        std::function<void(const PushMessage&)> tapped;
        std::function<void(const PushMessage&)> arrived;
    };

    struct User {
        std::string openId;
        std::string token;
    };

    // `Login` takes no callbacks, so its outcome can only come through these.
    struct LoginCallbacks {
        std::function<void(const User&)> succeeded;
        std::function<void(int code, const std::string& message, const std::string& mode)> failed;
    };

    struct FeedbackCallbacks {
        std::function<void()> opened;
        SdkFailure failed;
        std::function<void(bool sent)> closed;
    };

    enum class Page { UserAgreement, Privacy, Feedback };

    virtual ~PublisherSdk() = default;

    virtual void Initialise(std::function<void(const InitInfo&)> succeeded, SdkFailure failed) = 0;
    // The callbacks are taken by value, so that an implementation can keep them; `LocalPublisher`
    // stores one set, and a second call replaces the first.
    virtual void SetIdentityCallbacks(IdentityCallbacks callbacks) = 0;
    virtual void SetPushCallbacks(PushCallbacks callbacks) = 0;
    virtual void StartLaunchActivity() = 0;
    virtual void SetLoginCallbacks(LoginCallbacks callbacks) = 0;
    virtual void Login() = 0;

    virtual void SetUserUniqueId(const std::string& id) = 0;
    virtual std::string AbValue(const std::string& key, const std::string& defaultJson) = 0;
    virtual void PostEvent(const std::string& label, const std::string& json) = 0;

    // The caller owns the video and ends its callbacks by destroying it.
    virtual std::unique_ptr<RewardedVideo> CreateRewardedVideo() = 0;
    virtual void BlockPersonalisedAds(bool blocked) = 0;
    virtual void SetFeedbackCallbacks(FeedbackCallbacks callbacks) = 0;
    virtual void OpenPage(Page page) = 0;
};

} // namespace Quorvane
