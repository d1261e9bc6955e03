/*
 * Carries out the text messages that the window's buttons send: they choose a panel, open a page
 * or the system settings, or flip the switch for personalised videos. The switch's state is kept
 * in the preferences and read from there whenever it is needed, so the window has no copy that
 * could differ from it.
 */
#include "channel/windows/privacy_terms_window.h"

#include "foundation/ui/ui_helper.h"
#include "foundation/ui/ui_manager.h"
#include "foundation/util/system_tools.h"
#include "platform/host/host.h"
#include "platform/host/preferences.h"
#include "platform/host/settings.h"
#include "platform/publisher/publisher_sdk.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"

namespace Quorvane {
namespace {

constexpr const char* kAdsBlockedKey = "K_PersonalizedAdsBlocked";

bool ArePersonalisedAdsBlocked() {
    // Only a stored 1 counts as blocked. With nothing stored the default of 0 applies, so
    // personalised videos are allowed until the player turns them off.
    return Service<Preferences>().GetInt(kAdsBlockedKey, 0) == 1;
}

void OpenThirdPartySDK() {
    const std::string& site = Service<Settings>().siteUrl;
    // Without a site there is no address to build, so a tip takes the place of the page.
    if (site.empty())
        UIHelper::ShowTips("本版本没有接入第三方 SDK");
    else
        Service<Host>().OpenLink(site + "/third-party-sdks");
}

} // namespace

REGISTER_COMPONENT(UI_PrivacyTermsLogic);

void UI_PrivacyTerms::Init() {
    FindWidget(m_CloseBtn, "PanelMain/m_CloseBtn");
    FindWidget(m_RealNameAuthState,
               "PanelPersonalDataQueryResult/ScrollView/Viewport/Content/Item1/m_RealNameAuthState");
    FindWidget(m_AdSetup, "PanelAdSetting/ScrollView/Viewport/Content/Item1/m_AdSetup");
}

void UI_PrivacyTermsLogic::Ready() {
    UIHelper::AddButtonClick(m_CloseBtn, this, &UI_PrivacyTermsLogic::OnCloseBtnClick);
    UpdateUI();
}

void UI_PrivacyTermsLogic::OnMessage(std::string_view message) {
    constexpr std::string_view kOpenPanel = "OpenPanel ";
    // The space belongs to the prefix, so "OpenPanel PanelMain" leaves "PanelMain" as the path to
    // find. A message that fits no branch does nothing.
    if (message.starts_with(kOpenPanel))
        OpenPanel(GetNode().Find(message.substr(kOpenPanel.size())));
    else if (message == "OpenPrivacyAll")
        Service<PublisherSdk>().OpenPage(PublisherSdk::Page::Privacy);
    else if (message == "OpenThirdPartySDK")
        OpenThirdPartySDK();
    else if (message == "OpenSystemSetting")
        SystemTools::OpenAppSetting();
    else if (message == "TogglePersonalizedAdState")
        TogglePersonalizedAdState();
}

void UI_PrivacyTermsLogic::OpenPanel(Ref<Node> target) {
    // All are hidden before the target is shown; the other way round, a target that is in Panels
    // would be hidden again.
    for (const Ref<Node>& panel : Panels)
        panel->SetActive(false);
    target->SetActive(true);
}

void UI_PrivacyTermsLogic::TogglePersonalizedAdState() {
    const bool blocked = !ArePersonalisedAdsBlocked();
    // The new state is stored before UpdateUI, which reads it back to choose the button's picture.
    Service<Preferences>().SetInt(kAdsBlockedKey, blocked ? 1 : 0);
    Service<PublisherSdk>().BlockPersonalisedAds(blocked);
    UpdateUI();
}

void UI_PrivacyTermsLogic::UpdateUI() {
    m_AdSetup->GetComponent<Image>()->overrideSprite =
        ArePersonalisedAdsBlocked() ? m_AdSetup->disabledSprite : nullptr;
}

void UI_PrivacyTermsLogic::OnCloseBtnClick() {
    UIManager::Instance().OpenWndBy(Wnd::PopSetup);
    CloseSelf();
}

} // namespace Quorvane
