/*
 * Carries a rewarded video from the button press to its payout and posts an analytics event at
 * each stage. PlayAd decides whether to ask at all, LoadVideAd covers the wait with a loading
 * window, and the cached callback leads on to PlayVideoAd. One shared AdRequest travels through
 * these callbacks and remembers whether the reward was earned.
 */
#include "channel/sdk/channel_manager.h"
#include "foundation/sound/sound_manager.h"
#include "foundation/ui/ui_helper.h"
#include "foundation/ui/ui_manager.h"
#include "foundation/util/util.h"
#include "platform/net/http.h"

namespace Quorvane {
namespace {

// Reported as ad_code when the video is cached; a failed load reports the SDK's own code in the
// same field.
constexpr int kCachedCode = 2000;
constexpr const char* kLiveVideoCodeId = "000000002";

const char* GetAdType(AdPlacement placement) {
    return placement == AdPlacement::LiveVideo ? "直播广告" : "激励视频";
}

/// A placement that the packaged list lacks still plays, under empty names.
AdPlacementExtra ExtraOf(AdPlacement placement) {
    const AdPlacementExtra* extra = AdPlacements::GetExtra(placement);
    return extra ? *extra : AdPlacementExtra();
}

} // namespace

// The flag is set first so that a later OnClosed reports true. The exchange empties the action
// before running it, which makes a repeated report harmless, even one made from inside the action.
void ZendryChannelManager::AdRequest::OnReward() {
    isReward = true;
    CallIfSet(std::exchange(onReward, nullptr));
}

// Reads the flag at this moment: a reward reported after the close still runs onReward, but cannot
// change what onClosed was told.
void ZendryChannelManager::AdRequest::OnClosed() {
    CallIfSet(std::exchange(onClosed, nullptr), isReward);
}

// Neither action runs if the SDK is not initialised, the network is unreachable or the load fails,
// so callers must not wait on onClosed to restore their state.
void ZendryChannelManager::PlayAd(AdPlacement placementId, Action onReward, std::function<void(bool)> onClosed) {
    if (!initialized)
        return;
    // Without a video both actions run before this call returns, reward first as in a normal
    // viewing, and no ad event is posted.
    if (Util::IgnoreAd()) {
        CallIfSet(onReward);
        CallIfSet(onClosed, true);
        return;
    }
    if (CurrentReachability() == Reachability::NotReachable) {
        UIHelper::ShowMessage("视频还没准备好，请检查网络后重试");
        return;
    }
    OnAdButtonClickEvent(placementId);
    // Shared ownership keeps the request alive in the callbacks after this call has returned.
    LoadVideAd(placementId, std::make_shared<AdRequest>(AdRequest{false, std::move(onReward), std::move(onClosed)}));
}

void ZendryChannelManager::LoadVideAd(AdPlacement placementId, const std::shared_ptr<AdRequest>& adRequest) {
    // Each way out of the load has to close this window again: the error, the cached video and the
    // refusal.
    UIManager::Instance().OpenWndBy(Wnd::AdLoading);
    OnAdRequestEvent(placementId);

    const auto onError = [this, placementId](int code, const std::string& /*message*/) {
        OnAdResponseEvent(placementId, code);
        UIManager::Instance().CloseWndBy(Wnd::AdLoading);
        UIHelper::ShowMessage("视频还没准备好，等等再试吧");
    };
    const auto onCached = [this, placementId, adRequest] {
        OnAdResponseEvent(placementId, kCachedCode);
        UIManager::Instance().CloseWndBy(Wnd::AdLoading);
        // The loading window is already closed here, so it does not lie over the video.
        PlayVideoAd(placementId, adRequest);
    };
    const bool accepted =
        m_CorvixAPI.LoadRewardVideoAd(ExtraOf(placementId), {.onError = onError, .onCached = onCached});
    // After a refusal only a load that is still pending would close the window, which blocks all input.
    if (!accepted && !m_CorvixAPI.IsLoadingAd())
        UIManager::Instance().CloseWndBy(Wnd::AdLoading);
}

// Payment hangs on onReward alone; the error, skip and completion callbacks merely post how the
// showing ended.
void ZendryChannelManager::PlayVideoAd(AdPlacement placementId, const std::shared_ptr<AdRequest>& adRequest) {
    const auto onShow = [this, placementId] {
        OnAdShowEvent(placementId);
        PostSound("MuteAll");
    };
    // Sound comes back before the caller's action runs, so anything that action plays can be
    // heard.
    const auto onClosed = [adRequest] {
        PostSound("UnMuteAll");
        adRequest->OnClosed();
    };
    m_CorvixAPI.PlayRewardVideoAd({
        .onShow = onShow,
        .onError = [this, placementId] { OnAdEndEvent(placementId, "失败"); },
        .onSkipped = [this, placementId] { OnAdEndEvent(placementId, "跳过"); },
        .onCompleted = [this, placementId] { OnAdEndEvent(placementId, "成功"); },
        .onClosed = onClosed,
        .onReward = [adRequest] { adRequest->OnReward(); },
    });
}

std::optional<std::string> ZendryChannelManager::GetCodeId(AdPlacement placement) const {
    return placement == AdPlacement::LiveVideo ? kLiveVideoCodeId : m_CorvixAPI.Configs.juheid;
}

// The fields shared by the button events and the end event; the request and response events leave
// out the position.
EventData ZendryChannelManager::DescribeAd(AdPlacement placement) const {
    const AdPlacementExtra extra = ExtraOf(placement);
    return {{"ad_type", GetAdType(placement)},
            {"ad_position", extra.name},
            {"ad_position_type", extra.type},
            {"rit_id", GetCodeId(placement)}};
}

void ZendryChannelManager::OnAdButtonShowEvent(AdPlacement placement) const {
    PostEvent("zendry_game_button_show", DescribeAd(placement));
}

void ZendryChannelManager::OnAdButtonClickEvent(AdPlacement placement) const {
    PostEvent("zendry_game_button_click", DescribeAd(placement));
}

void ZendryChannelManager::OnAdRequestEvent(AdPlacement placement) const {
    PostEvent("zendry_game_request", {{"ad_type", GetAdType(placement)}, {"rit_id", GetCodeId(placement)}});
}

void ZendryChannelManager::OnAdResponseEvent(AdPlacement placement, int code) const {
    PostEvent("zendry_game_send",
              {{"ad_type", GetAdType(placement)}, {"ad_code", code}, {"rit_id", GetCodeId(placement)}});
}

void ZendryChannelManager::OnAdShowEvent(AdPlacement placement) const {
    // Type and name are joined with an underscore, so type "a" and name "b" give "a_b". A
    // placement without packaged data gives just "_".
    const AdPlacementExtra extra = ExtraOf(placement);
    PostEvent("zendry_game_show", {{"ad_type", GetAdType(placement)},
                                   {"ad_position", extra.type + "_" + extra.name},
                                   {"ad_position_type", extra.type},
                                   {"rit_scene", extra.sceneId},
                                   {"rit_scene_describe", extra.description},
                                   {"rit_id", GetCodeId(placement)}});
}

void ZendryChannelManager::OnAdEndEvent(AdPlacement placement, const char* result) const {
    EventData data = DescribeAd(placement);
    data["result"] = result;
    PostEvent("zendry_game_show_end", std::move(data));
}

} // namespace Quorvane
