#include "drive/command.h"
#include "drive/driver.h"
#include "drive/player/player.h"
#include "drive/player/screen.h"
#include "drive/targets.h"
#include "foundation/cameras/rt_camera.h"
#include "foundation/save/user_manager.h"
#include "foundation/ui/window_names.h"
#include "guide/beginner_guide_proxy.h"
#include "hall/records/exhibition.h"
#include "platform/core/text.h"
#include "stone/booth/booth_manager.h"
#include "stone/booth/stone_item_ctrl.h"

// The player's curiosity: now and then it looks at what the game's own round passes by. It reads the settings and
// each of their pages, and the age rating on the loading screen; in a booth it asks the master's help, lets the gap saw
// or the torch run flat to see the offer of more power, bargains at a priced booth and thinks of leaving; it taps a
// booth that its gold is far from, reads a bird's page in the garden, follows a novice mission to where it leads, and
// lets a skin bought come by itself now and then to watch its cart on the way.
namespace Quorvane {
using namespace PlayerScreen;
namespace {

/// How often the player looks at each such thing; at where a novice mission leads as often as it reads the mission.
constexpr double kWonderEverySeconds = 1800;
constexpr double kMissionEverySeconds = 600;
constexpr double kNextMissionEverySeconds = 300;
/// Spending the gap saw or the torch takes a while, so it is done more rarely; a booth whose stones could not spend the
/// saw is followed by another try at a later booth.
constexpr double kSpendPowerEverySeconds = 7200;
constexpr double kSpendAgainEverySeconds = 600;
/// The loading screen is seen when the game starts, which the player does of its own accord now and then.
constexpr double kStartAgainEverySeconds = 4 * 3600;
constexpr int kQuietDeeds = 3;
/// Longest wait for the torch to run flat, and for a novice mission's finger to point.
constexpr double kLongestTorchSeconds = 90;
constexpr double kLongestFingerSeconds = 2;
constexpr double kWaitStep = 0.5;

/// The pages that the settings lead to, each of which comes back to them.
constexpr std::string_view kSettingsPages[] = {"m_privacyTerms", "m_ageTipBtn", "m_userAgreement", "m_feedBackBtn"};

/// The booth's offers of a video, with the button that plays it.
struct Offer {
    std::string_view window;
    std::string_view video;
};
constexpr Offer kOffers[] = {
    {"PopSliceAddLifeWnd", "m_btnAD"},
    {"PopTorchAddLifeWnd", "m_btnAD"},
    {"PopStoneHelpWnd", "m_btnAD"},
    {"PopSubGoldWnd", "m_GatherYesBtn"},
};

} // namespace

bool Player::LookAround() {
    // The guide is followed undisturbed.
    if (homeward_ || BeginnerGuideProxy::Instance().InGuide() || IsShownWindow("TransitionPanel") ||
        IsShownWindow("PlaceholderVideoWnd"))
        return false;
    const std::string window = TopWindow();
    if (window.empty())
        return IsShownWindow(Wnd::Exhibition) && LookAroundHall();
    if (window == "PopSetupWnd")
        return LookIntoSettings();
    for (const Offer& offer : kOffers) {
        if (window == offer.window)
            return VideoOr(fmt::format("{}/{}", offer.window, offer.video), fmt::format("{}/m_btnClose", offer.window));
    }
    if (window == "BoothAreaWnd" && IsUncovered(window))
        return LookNowAndThen("BoothAreaWnd/m_AnimShiFu/m_btnAD", "asks the master's help in") ||
               LookNowAndThen("BoothAreaWnd/m_btnHome", "thinks of leaving the booth from") || TapStoneToCut();
    if (window == "PopWindowWnd")
        return TapPath("PopWindowWnd/m_Booth/m_BoothCancelBtn", "stays in the booth, from");
    if (window == "ChargeBoothAreaWnd" && IsUncovered(window))
        return LookNowAndThen("ChargeBoothAreaWnd/m_btnSub", "bargains in");
    if (window == "SliceGapWnd" && IsUncovered(window))
        return SpendTheSaw();
    if (window == "BoothPreviewWnd" && IsUncovered(window))
        return SpendTheTorch();
    if (window == "ExhibitTableOptionsWnd") {
        // A booth whose ticket is far beyond the gold is greyed; a tap on it says how much gold it would want.
        for (const Ref<Node>& buy : FindShownBelow(window, "Buy")) {
            if (PictureOf(buy) == "购买按钮_A" && IsReachable(buy) && Due("booth out of reach", kWonderEverySeconds))
                return TapNode(*buy, "taps a booth out of reach in");
        }
        return false;
    }
    if (window == "NoviceMissionWnd" && IsReachable(FindTarget("NoviceMissionWnd/m_JumpBtn")))
        return FollowMission();
    if (window == "BuildingDetailWnd") {
        // A skin on its way is left to come by itself once in a while, so that its cart can be watched in the hall; the
        // first one seen on its way is hurried as usual, and the while counts from it.
        if (!IsReachable(FindTarget("BuildingDetailWnd/m_DeliverBtn")))
            return false;
        if (!lastDone_.contains("skin left to come"))
            return !Done("skin left to come");
        return Due("skin left to come", kWonderEverySeconds) &&
               TapPath("BuildingDetailWnd/m_CloseBtn", "lets the skin come by itself, and closes");
    }
    if (window == "VillaLibWnd")
        return LookNowAndThen("VillaLibWnd/m_CollectAtlasBtn", "opens the birds' atlas from");
    if (window == "VillaBirdAtlasWnd") {
        std::vector<Ref<Node>> cards = FindShownBelow("VillaBirdAtlasWnd/m_ScrollView", "m_birdDitu");
        std::erase_if(cards, [](const Ref<Node>& card) { return !IsReachable(card->Find("m_Button")); });
        if (cards.empty() || !Due("bird page", kWonderEverySeconds))
            return false;
        return TapNode(*cards[dice_.Range(0, static_cast<int>(cards.size()))]->Find("m_Button"), "reads of a bird in");
    }
    if (window == "VillaGrowingDetailWnd")
        return LookNowAndThen("VillaGrowingDetailWnd/m_BridDateBut", "reads of the bird that growing brings in");
    return false;
}

bool Player::LookAroundHall() {
    if (IsReachable(FindTarget("ExhibitionWnd/Deliveries")) && Due("skin cart", kWonderEverySeconds))
        return TapPath("ExhibitionWnd/Deliveries", "watches the skins on their way from");
    // Only when the hall has been alone on the screen for a few deeds, so that nothing is under way.
    if (sameScreenDeeds_ >= kQuietDeeds && Due("the game's start", kStartAgainEverySeconds)) {
        WatchTheStart();
        return true;
    }
    // The next novice mission, once the last has been claimed, to go where it leads.
    if (IsReachable(FindTarget("ExhibitionWnd/m_NoviceMissionBtn")) && Due("next mission", kNextMissionEverySeconds))
        return TapPath("ExhibitionWnd/m_NoviceMissionBtn", "reads the next mission from");
    return LookNowAndThen("ExhibitionWnd/m_Setup", "opens the settings from");
}

/// Taps what a path names when a finger reaches it and it was not tapped so for a while.
bool Player::LookNowAndThen(std::string_view path, std::string_view why) {
    return IsReachable(FindTarget(path)) && Due(std::string(path), kWonderEverySeconds) && TapPath(path, why);
}

/// Each page that the settings lead to, one after another; the settings are left as any window is.
bool Player::LookIntoSettings() {
    for (std::string_view page : kSettingsPages) {
        const std::string path = fmt::format("PopSetupWnd/{}", page);
        if (LookNowAndThen(path, "reads a page of"))
            return true;
    }
    return false;
}

/// The game is closed and started again, and while it loads the player reads its age rating.
void Player::WatchTheStart() {
    if (trace)
        driver_.Print(fmt::format("player {:.0f}s: closes the game to start it again", driver_.PlayedSeconds()));
    driver_.Close();
    RunCommand(driver_, "until-tappable LoadingWnd/Health/AgeTipBtn");
    TapPath("LoadingWnd/Health/AgeTipBtn", "reads the age rating on");
    RunCommand(driver_, "boot");
    pace_.Look(driver_);
    TapPath("AgeTipWnd/m_CloseBtn", "closes");
    RunCommand(driver_, "hall guided");
    lastInHall_ = driver_.PlayedSeconds();
}

/// Now and then the player opens window after window in the stones of a booth of the gap saw, until the saw is flat
/// and offers more power; a booth whose stones are all cut before that is let be.
bool Player::SpendingTheSaw() const {
    return IsDue("flat saw", kSpendPowerEverySeconds) && IsDue("saw not spent", kSpendAgainEverySeconds);
}

bool Player::SpendTheSaw() {
    if (!SpendingTheSaw())
        return false;
    if (TapPath("SliceGapWnd/m_btnLife", "asks for more power in"))
        return Done("flat saw");
    if (TapPath("SliceGapWnd/m_btnView", "opens another window to spend the saw in"))
        return true;
    // While the saw is at work, or a buyer speaks, no way back shows.
    if (!IsReachable(FindTarget("SliceGapWnd/m_btnBack")))
        return false;
    if (IsShown(FindTarget("SliceGapWnd/m_hint1/no")))
        return PushSaw("pushes the gap saw to spend it");
    return TapPath("SliceGapWnd/m_btnBack", "puts the stone back to spend the saw on another, from");
}

/// While the gap saw is being spent, a stone that still has a window to cut; the player sees the cut ones.
bool Player::TapStoneToCut() {
    BoothManager& booth = BoothManager::Instance();
    if (!booth.bIdentifyByJMJ || booth.stoneCtrlDict.empty() || !SpendingTheSaw())
        return false;
    for (const auto& [slot, stone] : booth.stoneCtrlDict) {
        if (stone && !stone->uStone->IsOpenWindow()) {
            if (trace)
                driver_.Print(
                    fmt::format("player {:.0f}s: taps a stone with a window still to cut", driver_.PlayedSeconds()));
            ++stonesTapped_;
            driver_.Tap(RTCamera::CameraOf(RTCameraType::Booth).WorldToScreen(stone->GetNode().Position()));
            driver_.Wait(2);
            return true;
        }
    }
    Done("saw not spent");
    return false;
}

/// Now and then the player lets the torch burn on the stone until it is flat and offers more power.
bool Player::SpendTheTorch() {
    // The torch burns only on a stone that it has not judged yet.
    const auto judged = [] {
        return IsShown(FindTarget("BoothPreviewWnd/m_Win")) || IsShown(FindTarget("BoothPreviewWnd/m_Fail")) ||
               IsShown(FindTarget("BoothPreviewWnd/m_MayHave"));
    };
    const auto flat = [] { return IsReachable(FindTarget("BoothPreviewWnd/m_btnLife")); };
    if (!IsDue("flat torch", kSpendPowerEverySeconds) || judged())
        return false;
    if (trace)
        driver_.Print(fmt::format("player {:.0f}s: lets the torch burn", driver_.PlayedSeconds()));
    for (double waited = 0; waited < kLongestTorchSeconds && !flat() && !judged(); waited += kWaitStep)
        driver_.Wait(kWaitStep);
    Done("flat torch");
    if (!TapPath("BoothPreviewWnd/m_btnLife", "asks for more power in"))
        Glance();
    return true;
}

/// Goes where the mission points; a finger that points there is looked at before anything else is touched.
bool Player::FollowMission() {
    if (!Due("mission's way", kMissionEverySeconds) || !TapPath("NoviceMissionWnd/m_JumpBtn", "follows the way of"))
        return false;
    for (double waited = 0; waited < kLongestFingerSeconds && !IsShownWindow("NoviceMissionFingerWnd");
         waited += kWaitStep / 5)
        driver_.Wait(kWaitStep / 5);
    return true;
}

} // namespace Quorvane
