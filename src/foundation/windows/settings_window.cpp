/*
 * Runs the settings window: sound, music and vibration switches, the player's name and IDs, and
 * the ways to other windows and publisher pages. `Ready` wires the widgets first and then fills
 * them from the player's data and the start options. Switches write straight to `GameSetting`, and
 * a new name goes to the player before other code is told. Feedback replaces this window while its
 * page is open.
 */
#include "foundation/windows/settings_window.h"

#include "channel/platform_sdk_manager.h"
#include "foundation/const.h"
#include "foundation/game_setting.h"
#include "foundation/localization/locale_manager.h"
#include "foundation/resources/bundle_manager.h"
#include "foundation/save/user_manager.h"
#include "foundation/tables/table_manager.h"
#include "foundation/ui/ui_helper.h"
#include "foundation/ui/ui_manager.h"
#include "foundation/util/util.h"
#include "platform/core/text.h"
#include "platform/host/host.h"
#include "platform/publisher/publisher_sdk.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/text_field.h"

namespace Quorvane {
namespace {

constexpr const char* kNameSuffix = "的展馆";

/// The chat app's link for joining a group, up to the group's key.
constexpr const char* kJoinGroupLink =
    "mqqopensdkapi://bizAgent/qm/qr?url=http%3A%2F%2Fqm.qq.com%2Fcgi-bin%2Fqm%2Fqr"
    "%3Ffrom%3Dapp%26p%3Dandroid%26jump_from%3Dwebapi%26k%3D";

// A missing ID becomes the empty text, which `OnInitContext` takes as the sign to hide the label.
std::string OpenId() {
    return PlatformSDKManager::Instance().GetOpenID().value_or("");
}

// "0" means that no group is offered, and it is also the default, so the button stays hidden until
// an option names a group.
std::string ChatGroupOption() {
    return Util::GetStartOption("OneKeyJoinQQ", "0");
}

void ShowSwitch(const Button& button, bool isOn) {
    button.GetNode().Find("off")->SetActive(!isOn);
    BundleManager::Instance().SetAssetBundleSprite(button.GetComponent<Image>(), Const::SPRITE_ATLAS_COMMON,
                                                   isOn ? "SetButtonOn" : "SetButtonOff");
}

// Getter and setter are plain function pointers, so callers can pass one overloaded name twice and
// the parameter types pick the right overload.
void WireSwitch(Ref<Button> button, bool (*isOn)(), void (*setOn)(bool)) {
    ShowSwitch(*button, isOn());
    UIHelper::AddButtonClick(button, [=] {
        setOn(!isOn());
        // Reads the setting again instead of assuming the new value, so the button shows what was
        // really stored.
        ShowSwitch(*button, isOn());
    });
}

void JoinChatGroup() {
    // The option must be a number, have a row in the table and have a key there. If one of these
    // fails, the click does nothing.
    const std::optional<int> id = TryParseInt(ChatGroupOption());
    const PQQGroup* group = id ? FindRow<PQQGroup>(*id) : nullptr;
    if (group && !group->akey.empty())
        Service<Host>().OpenLink(kJoinGroupLink + group->akey);
}

// The settings window closes only once the feedback page has opened, and comes back when that page
// closes. On failure it simply stays. The callbacks capture nothing, so they can run after the
// window is gone.
void OpenFeedback() {
    const auto opened = [] {
        Log::Info("反馈系统打开成功");
        UIManager::Instance().CloseWndBy(Wnd::PopSetup);
    };
    const auto failed = [](int code, const std::string& message) {
        Log::Warning("反馈系统打开失败: code={0},msg={1}", code, message);
    };
    const auto closed = [](bool sent) {
        Log::Info("反馈系统关闭,⽤户反馈成功: {}", ToText(sent));
        UIManager::Instance().OpenWndBy(Wnd::PopSetup);
    };
    PublisherSdk& sdk = Service<PublisherSdk>();
    // Set before the page is opened, so that no result can arrive without a handler.
    sdk.SetFeedbackCallbacks({opened, failed, closed});
    sdk.OpenPage(PublisherSdk::Page::Feedback);
}

} // namespace

REGISTER_COMPONENT(UI_PopSetupLogic);

void UI_PopSetup::Init() {
    FindWidget(m_btnDebug, "bg/m_btnDebug");
    FindWidget(m_btnClose, "bg/m_btnClose");
    FindWidget(m_JoinQQ, "bg/m_JoinQQ");
    FindWidget(m_editName, "bg/Image/m_editName");
    FindWidget(m_btnMusic, "bg/m_btnMusic");
    FindWidget(m_btnSound, "bg/m_btnSound");
    FindWidget(m_btnShake, "bg/m_btnShake");
    FindWidget(m_UserID, "bg/UserImage/m_UserID");
    FindWidget(m_OpenID, "bg/UserImage/m_OpenID");
    // The copy button lies under the `m_OpenID` node, so the ID and its button belong together in
    // the layout.
    FindWidget(m_CopyBut, "bg/UserImage/m_OpenID/m_CopyBut");
    FindWidget(m_btnDuiHuan, "bg/m_btnDuiHuan");
    FindWidget(m_ageTipBtn, "m_ageTipBtn");
    FindWidget(m_feedBackBtn, "ScrollView/Viewport/Content/m_feedBackBtn");
    FindWidget(m_privacyTerms, "ScrollView/Viewport/Content/m_privacyTerms");
    FindWidget(m_userAgreement, "ScrollView/Viewport/Content/m_userAgreement");
}

void UI_PopSetupLogic::Ready() {
    OnInitEvent();
    OnInitContext();
}

void UI_PopSetupLogic::OnInitEvent() {
    m_btnDebug->SetActive(GameSetting::OpenGM());
    UIHelper::AddButtonClick(m_btnDebug, [this] { GiveWayTo(Wnd::GMTool); });
    UIHelper::AddButtonClick(m_btnClose, this, &UI_PopSetupLogic::CloseSelf);
    WireSwitch(m_btnMusic, GameSetting::MusicEnabled, GameSetting::MusicEnabled);
    WireSwitch(m_btnSound, GameSetting::SoundEnabled, GameSetting::SoundEnabled);
    WireSwitch(m_btnShake, GameSetting::ShakeEnabled, GameSetting::ShakeEnabled);
    UIHelper::AddButtonClick(m_JoinQQ, JoinChatGroup);
    UIHelper::AddButtonClick(m_btnDuiHuan, [this] { GiveWayTo(Wnd::ExchangeCode); });
    // Fetches the ID at the click, not when the window is wired.
    UIHelper::AddButtonClick(m_CopyBut, [] { UIHelper::CopyString(OpenId()); });
    UIHelper::AddButtonClick(m_ageTipBtn, this, &UI_PopSetupLogic::OnAgeTipClick);
    UIHelper::AddButtonClick(m_privacyTerms, [] { UIManager::Instance().OpenWndBy(Wnd::PrivacyTerms); });
    UIHelper::AddButtonClick(m_userAgreement,
                             [] { Service<PublisherSdk>().OpenPage(PublisherSdk::Page::UserAgreement); });
    UIHelper::AddButtonClick(m_feedBackBtn, OpenFeedback);
    m_editName->editEnded.Add(this, &UI_PopSetupLogic::OnNameEdited);
}

void UI_PopSetupLogic::OnInitContext() {
    m_editName->SetText(Player().Name);
    m_UserID->SetText(LocaleManager::GetString("cs_text_24") + ":" + Player().UserId);
    m_OpenID->SetActive(!OpenId().empty());
    m_OpenID->SetText("OpenID : " + OpenId());
    // Only the exact value "1" shows the exchange code button; an absent option counts as "0".
    m_btnDuiHuan->SetActive(Util::GetStartOption("bExchangeCode", "0") == "1");
    m_JoinQQ->SetActive(ChatGroupOption() != "0");
}

void UI_PopSetupLogic::OnNameEdited(const std::string& text) {
    // Leaving the field without a change neither stores the name nor notifies anyone.
    if (text == Player().Name)
        return;
    // The field shows the stored name, suffix and all, so most edits come back with the suffix on.
    Player().SetName(text.ends_with(kNameSuffix) ? text : text + kNameSuffix);
    // Typing "Ann" stores "Ann的展馆", so the field is filled again to show the full name. The
    // notification comes last, when listeners can already read the new name.
    m_editName->SetText(Player().Name);
    SendNotification(USER_NAME_CHANGED);
}

void UI_PopSetupLogic::OnAgeTipClick() {
    UIManager::Instance().OpenWndBy(Wnd::AgeTip);
    CloseSelf();
}

void UI_PopSetupLogic::GiveWayTo(std::string_view window) {
    // Nothing after this line touches the window's own members, so the order does not depend on
    // the window outliving its closing.
    CloseSelf();
    UIManager::Instance().OpenWndBy(window);
}

} // namespace Quorvane
