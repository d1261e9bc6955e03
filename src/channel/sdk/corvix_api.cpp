/*
 * Wraps the publisher's SDK behind calls that log each callback and pass it on. Initialisation and
 * login report failure through a dialog whose retry repeats just the failed step. At most one
 * rewarded video is held at a time, from its load until it fails or closes. Whether one is loading
 * and whether one is held together decide if a load or a showing is accepted.
 */
#include "channel/sdk/corvix_api.h"

#include "foundation/ui/ui_manager.h"
#include "platform/core/format.h"
#include "platform/core/json.h"
#include "platform/host/host.h"

namespace Quorvane {
namespace {

/// The failure dialog words its text by this number.
enum class FailedStep { Login = 0, Initialisation = 1 };

PublisherSdk& Sdk() {
    return Service<PublisherSdk>();
}

// The closures outlive this call and keep retryLine as a bare pointer, so pass a string literal.
void OfferRetry(FailedStep step, int code, const char* retryLine, const Action& tryAgain) {
    const Action retry = [retryLine, tryAgain] {
        CorvixAPI::Log(retryLine);
        // Closed before the new attempt, because another failure opens the dialog again.
        UIManager::Instance().CloseWndBy(Wnd::AntiAddiction);
        tryAgain();
    };
    const Action quit = [] {
        UIManager::Instance().CloseWndBy(Wnd::AntiAddiction);
        World::Current().RequestQuit();
    };
    // The window is opened first so that it is there to receive the notification. The argument
    // order, retry, quit, code and step, is what the receiver has to unpack.
    UIManager::Instance().OpenWndBy(Wnd::AntiAddiction);
    SendNotification(ANTI_ADDICTION_GAME_POPUP, ArgList{retry, quit, code, static_cast<int>(step)});
}

// Quits the game only when the SDK has already shown its own dialog; otherwise the event is just
// logged.
void OnPlayTimeLimited(bool popUpShown, int /*secondsLeft*/) {
    constexpr int kWarningLines = 3;
    CorvixAPI::Log("TriggerAntiAddiction 是否已经自动弹窗：" + ToText(popUpShown));
    if (!popUpShown) {
        CorvixAPI::Log("//////////////////打开防沉迷弹窗（游戏内）");
        return;
    }
    for (int line = 0; line < kWarningLines; ++line)
        CorvixAPI::Log("//////////////////防沉迷弹窗已自动弹出，游戏可关闭应用");
    World::Current().RequestQuit();
}

void OnIdentityFailed(int code, const std::string& message) {
    CorvixAPI::Log(fmt::format("RealNameVerified OnFail:{},errMsg:{}", code, message));
}

void OnIdentityVerified(bool isAdult) {
    CorvixAPI::Log("RealNameVerified onSuc isAdult:" + ToText(isAdult));
}

void OnPushTapped(const PublisherSdk::PushMessage& push) {
    CorvixAPI::Log(fmt::format(
        "CX_Push-onNotificationClick : from = {}--title = {}--text = {}--imgUrl = {}--uri = {} --msgId = {}",
        push.origin, push.title, push.text, push.imageUrl, push.openUrl, push.id));
    Sdk().StartLaunchActivity();
}

void OnPushArrived(const PublisherSdk::PushMessage& push) {
    CorvixAPI::Log(fmt::format(
        "CX_Push-PushMessageArriveCallback : from = {}--title = {}--text = {}--imgUrl = {}--openUrl = {}--msgId = {}",
        push.origin, push.title, push.text, push.imageUrl, push.openUrl, push.id));
}

void OnLoginFailed(int code, const std::string& message, const std::string& mode) {
    CorvixAPI::Log(fmt::format("登录失败---code:{}---msg:{}loginMode:{}", code, message, mode));
    // The retry sets no callbacks of its own. It relies on those registered by CorvixAPI::Login,
    // through which a later success still reaches the original caller.
    OfferRetry(FailedStep::Login, code, "登录重试...", [] { Sdk().Login(); });
}

// Accepts an empty action, so each SDK slot can be logged whether or not the caller wants it. The
// line is kept as a pointer and must be a literal.
Action Logged(const char* line, Action action) {
    return [line, action = std::move(action)] {
        CorvixAPI::Log(line);
        CallIfSet(action);
    };
}

} // namespace

void CorvixAPI::Log(std::string_view message) {
    Quorvane::Log::Info("[CorvixAPI] {}", message);
}

void CorvixAPI::Init(CorvixConfigs config, std::function<void(const std::string&)> onCompleted) {
    Log("Init : config= " + config.channel.value_or(""));
    // Callback and configuration are stored before the SDK starts, as InitSuccess reads the first
    // and later calls the second.
    onInitCompleted = std::move(onCompleted);
    Configs = std::move(config);
    Log("CurrentSdkVersion : 2.4.1.1");
    InitialiseSdk();
    Sdk().SetIdentityCallbacks({OnIdentityFailed, OnIdentityVerified, OnPlayTimeLimited});
    Sdk().SetPushCallbacks({OnPushTapped, OnPushArrived});
}

// Separate from Init so that a retry repeats only this step and leaves the configuration and the
// other callbacks as they are. The callbacks hold a plain pointer to this object, which must
// outlive them.
void CorvixAPI::InitialiseSdk() {
    Sdk().Initialise(std::bind_front(&CorvixAPI::InitSuccess, this), std::bind_front(&CorvixAPI::InitFaild, this));
}

void CorvixAPI::InitSuccess(const PublisherSdk::InitInfo& info) const {
    Log(fmt::format("deviceID = {}--installID =  {}--ssID = {}--userUniqueID={}", info.deviceId, info.installId,
                    info.ssId, info.userUniqueId));
    // Set before the completion callback, which goes on to log in. The SDK's user is identified by
    // the host's device id, whereas the callback receives the SDK's own.
    Sdk().SetUserUniqueId(Service<Host>().DeviceId());
    CallIfSet(onInitCompleted, info.deviceId);
}

void CorvixAPI::InitFaild(int code, const std::string& message) {
    Log(fmt::format("初始化失败 code = {}--message =  {}", code, message));
    OfferRetry(FailedStep::Initialisation, code, "登录初始化中...", [this] { InitialiseSdk(); });
}

void CorvixAPI::Login(Action callback) {
    const auto succeeded = [this, callback](const PublisherSdk::User& user) {
        Log("登录成功---openID:" + user.openId);
        // Stored before the callback, because the login event posted from there reads it.
        OpenID = user.openId;
        CallIfSet(callback);
    };
    // Registered before the login starts, so that its outcome finds them in place.
    Sdk().SetLoginCallbacks({succeeded, OnLoginFailed});
    Sdk().Login();
}

bool CorvixAPI::LoadRewardVideoAd(const AdPlacementExtra& placementExtra, AdLoadActions actions) {
    // The loading flag falls once the video is ready, but the object stays until it is closed. A
    // second load is therefore refused during the showing too, and the caller can tell the two
    // cases apart with IsLoadingAd.
    if (isLoadingAd || _cxAbsRewardVideoAd) {
        Log(isLoadingAd ? "////LoadRewardVideoAd ERROR: isLoadingAd=true"
                        : "////LoadRewardVideoAd ERROR: _cxAbsRewardVideoAd NOT NULL");
        return false;
    }
    // Both platforms get the same ad id; an unset one is sent as empty text.
    const std::string adId = Configs.juheid.value_or("");
    const RewardedVideo::Request request{.androidAdId = adId,
                                         .iosAdId = adId,
                                         .orientation = placementExtra.orientation,
                                         .userId = Service<Host>().DeviceId(),
                                         .rewardName = placementExtra.rewardName,
                                         .rewardAmount = placementExtra.rewardAmount,
                                         .mediaExtra = placementExtra.rewardExtra};
    _cxAbsRewardVideoAd = Sdk().CreateRewardedVideo();
    _cxAbsRewardVideoAd->Load(request, CallbacksFor(actions));
    isLoadingAd = true;
    return true;
}

RewardedVideo::LoadCallbacks CorvixAPI::CallbacksFor(const AdLoadActions& actions) {
    const auto failed = [this, onError = actions.onError](int code, const std::string& message) {
        Log(fmt::format("OnRewardVideoAdError-- code : {}--message : {}", code, message));
        // The video holds this callback, so what is needed after its release is copied out of it first.
        CorvixAPI& api = *this;
        const SdkFailure report = onError;
        const std::string reason = message;
        // Flag and video are both cleared before the report, so the error action may start a new
        // load at once and be accepted.
        api.isLoadingAd = false;
        api.ReleaseAdObject();
        CallIfSet(report, code, reason);
    };
    // Clears the flag but keeps the video, which is the state PlayRewardVideoAd demands. The order
    // matters: onCached starts the showing immediately and would be refused if the flag still
    // stood.
    const auto endingTheLoad = [this](Action action) {
        return [this, action] {
            isLoadingAd = false;
            CallIfSet(action);
        };
    };
    return {failed, Logged("OnRewardVideoAdLoad", endingTheLoad(actions.onLoaded)),
            Logged("OnRewardVideoAdCached", endingTheLoad(actions.onCached))};
}

void CorvixAPI::PlayRewardVideoAd(AdShowActions actions) {
    // A refusal is only logged; none of the given actions runs.
    if (isLoadingAd || !_cxAbsRewardVideoAd) {
        Log(isLoadingAd ? "PlayRewardVideoAd Error : isLoadingAd = true"
                        : "PlayRewardVideoAd Error : _cxAbsRewardVideoAd is null");
        return;
    }
    const auto closed = [this, onClosed = actions.onClosed] {
        CorvixAPI& api = *this;
        const Action report = onClosed;
        // Released before the report, so that the close action can ask for the next video.
        api.ReleaseAdObject();
        CallIfSet(report);
    };
    // A player who has sat through the video is paid, whatever the verification says.
    const auto rewarded = [onReward = actions.onReward](bool verified, float amount, const std::string& name) {
        Log(Format("OnRewardAdVerify : rewardVerify = {0}--rewardAmount = {1}--rewardName = {2}", verified, amount,
                   name));
        CallIfSet(onReward);
    };
    // Of these callbacks only the closing one releases the video; after an error, a skip or a
    // completion it stays held, and new loads are refused, until the close arrives.
    _cxAbsRewardVideoAd->Show({.shown = Logged("OnAdShow", actions.onShow),
                               .closed = Logged("OnAdClose", closed),
                               .videoError = Logged("EEE OnVideoError", actions.onError),
                               .rewardVerified = rewarded,
                               .clicked = Logged("OnAdClick", actions.onClicked),
                               .skipped = Logged("Android_OnSkippedVideo", actions.onSkipped),
                               .completed = Logged("Android_OnVideoComplete", actions.onCompleted)});
}

std::string CorvixAPI::GetAbConfig(const std::string& key, const std::string& defaultValue) const {
    // The doubled braces are literal ones: key "garden" with default "0" becomes {"garden":"0"}.
    const std::string defaultJson = fmt::format("{{{}:{}}}", JsonQuoted(key), JsonQuoted(defaultValue));
    const std::string reply = Sdk().AbValue(key, defaultJson);
    // An empty reply, an empty object and an echo of the default all mean that no value is set.
    // Anything else is returned whole, without being parsed as JSON.
    return reply.empty() || reply == "{}" || reply == defaultJson ? defaultValue : reply;
}

void CorvixAPI::PostEvent(const std::string& label, const std::string& paramJson) const {
    Log(fmt::format("label={}/msg={}", label, paramJson));
    Sdk().PostEvent(label, paramJson);
}

} // namespace Quorvane
