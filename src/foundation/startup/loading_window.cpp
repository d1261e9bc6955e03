/*
 * Shows how far start-up has come and passes the player's answers to its prompts back to it.
 * Everything arrives as notifications, which `HandleNotification` sorts out: bundle progress sets
 * the bar outright, scene progress adds to it, and the two prompts carry a callback that their
 * buttons answer with true or false. When the scene has loaded, `EnterLobby` announces the lobby
 * and closes the window.
 */
#include "foundation/startup/loading_window.h"

#include "foundation/ui/ui_helper.h"
#include "foundation/ui/ui_manager.h"
#include "platform/animation/skeleton.h"
#include "platform/core/format.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace Quorvane {
namespace {

/// The scene load fills the last fifth of the bar.
constexpr float kSceneShare = 0.2f;
constexpr float kSecondsBeforeLobby = 0.2f;

/// A button's answer to a prompt that it also takes away.
Action Dismissing(Ref<Node> prompt, StartupChoice callback, bool choice) {
    // The prompt is hidden before the callback runs, so that a callback that shows it again is not
    // undone.
    return [=] {
        prompt->SetActive(false);
        CallIfSet(callback, choice);
    };
}

} // namespace

REGISTER_COMPONENT(UI_LoadingLogic);
REGISTER_COMPONENT(Anim_loading);

void UI_Loading::Init() {
    FindWidget(m_Version, "m_Version");
    FindWidget(m_Loading, "m_Loading");
    FindWidget(m_Desc, "m_Loading/m_Desc");
    FindWidget(m_Progress, "m_Loading/m_Progress");
    FindWidget(m_ProgressText, "m_Loading/m_ProgressText");
    FindWidget(m_NewVersion, "m_NewVersion");
    FindWidget(m_LaterBtn, "m_NewVersion/m_LaterBtn");
    FindWidget(m_UpdateBtn, "m_NewVersion/m_UpdateBtn");
    FindWidget(m_UpdateError, "m_UpdateError");
    FindWidget(m_RetryBtn, "m_UpdateError/m_RetryBtn");
    FindWidget(m_CancelBtn, "m_UpdateError/m_CancelBtn");
}

void UI_LoadingLogic::SetInterestNotify() {
    // Each of these has its case in `HandleNotification`; a new notification needs an entry in
    // both places.
    mNotificationList = {C_BUNDLE_LOADING_PROGRESS, C_SET_VERSION,
                         C_SCENE_LOADING_PROGRESS,  C_SCENE_LOAD_FINISHED,
                         C_BUNDLE_HAVE_NEW_VERSION, C_BUNDLE_DOWNLOAD_ERROR};
}

void UI_LoadingLogic::Ready() {
    UIHelper::AddButtonClick(UIHelper::Get<Button>(GetNode(), "Health/AgeTipBtn"), [] {
        UIManager::Instance().OpenWndBy(Wnd::AgeTip);
        SendNotification(AGE_TIP_OPEN_1);
    });
    // Scene progress is added to this value, so it has to start from zero. The bar itself stays
    // hidden until the first progress arrives.
    m_Progress->fillAmount = 0;
    m_Loading->SetActive(false);
}

void UI_LoadingLogic::HandleNotification(const NotifyArgs& args) {
    const Arg& arg = args.Args;
    switch (args.NotifyID) {
    case C_BUNDLE_LOADING_PROGRESS:
        SetBundleProgress(arg["progress"].As<float>().value_or(0), arg["desc"].As<std::string>().value_or(""));
        break;
    case C_SET_VERSION:
        SetVersion(arg.As<std::string>().value_or(""));
        break;
    case C_SCENE_LOADING_PROGRESS:
        // The value is an increment, not a total: with the bar at 0.8, a step of 0.5 adds 0.2 *
        // 0.5 and brings it to 0.9.
        SetDeltaProgress(kSceneShare * arg.As<float>().value_or(0));
        break;
    case C_SCENE_LOAD_FINISHED:
        StartRoutine(EnterLobby());
        break;
    case C_BUNDLE_HAVE_NEW_VERSION:
        ShowNewVersion(arg["callback"].As<StartupChoice>());
        break;
    case C_BUNDLE_DOWNLOAD_ERROR:
        ShowUpdateError(arg["callback"].As<StartupChoice>());
        break;
    default:
        break;
    }
}

void UI_LoadingLogic::SetBundleProgress(float progress, std::string desc) {
    m_Desc->SetText(std::move(desc));
    ShowProgress(progress);
}

void UI_LoadingLogic::SetDeltaProgress(float delta) {
    ShowProgress(m_Progress->fillAmount + delta);
}

void UI_LoadingLogic::ShowProgress(float fill) {
    // Added steps may overshoot, so the fill is held between 0 and 1, and the text is made from
    // the held value.
    m_Progress->fillAmount = Clamp01(fill);
    m_ProgressText->SetText(Format("{0:P0}", m_Progress->fillAmount));
    m_Loading->SetActive(true);
}

void UI_LoadingLogic::SetVersion(const std::string& version) {
    // An empty version, which is also what a notification without a text yields, leaves the label
    // as it was.
    if (!version.empty())
        m_Version->SetText(Format("V{0}", version));
}

void UI_LoadingLogic::ShowNewVersion(const StartupChoice& callback) {
    m_NewVersion->SetActive(true);
    // Unlike the other prompt buttons, this one leaves its prompt open after answering.
    UIHelper::AddButtonClick(m_UpdateBtn, [callback] { CallIfSet(callback, true); });
    UIHelper::AddButtonClick(m_LaterBtn, Dismissing(m_NewVersion, callback, false));
}

void UI_LoadingLogic::ShowUpdateError(const StartupChoice& callback) {
    m_UpdateError->SetActive(true);
    UIHelper::AddButtonClick(m_RetryBtn, Dismissing(m_UpdateError, callback, true));
    UIHelper::AddButtonClick(m_CancelBtn, Dismissing(m_UpdateError, callback, false));
}

Routine UI_LoadingLogic::EnterLobby() {
    co_await Seconds(kSecondsBeforeLobby);
    // Sent before the window closes, so that the change to the lobby is set off while the screen
    // is still covered.
    SendNotification(ENTER_LOBBY_SCENE);
    CloseSelf();
}

void Anim_loading::OnCreate() {
    // The delay is read now but `playAnim` only when it has passed, so a name set in between still
    // counts.
    CallLater(startTime, [this] { GetComponent<Skeleton>()->Play(0, playAnim, Skeleton::Looping); });
}

} // namespace Quorvane
