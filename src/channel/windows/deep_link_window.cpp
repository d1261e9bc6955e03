/*
 * Names a button after the partner app found in the launch link, and opens the link's return
 * address on a click. Label and click each cut the address from the channel manager's deeplink
 * anew and put it through MayGoBackTo, so a change of the link between them is checked again.
 */
#include "channel/windows/deep_link_window.h"

#include "channel/sdk/channel_manager.h"
#include "foundation/ui/ui_helper.h"
#include "platform/host/host.h"
#include "platform/net/secure_address.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace Quorvane {
namespace {

// Compares the front of the address with each prefix and gives the first match, or null when none
// fits.
const PartnerApp* PartnerOf(std::string_view backUrl) {
    const auto app = std::ranges::find_if(
        kPartnerApps, [&](const PartnerApp& partner) { return backUrl.starts_with(partner.prefix); });
    return app == std::end(kPartnerApps) ? nullptr : app;
}

} // namespace

REGISTER_COMPONENT(UI_DeepLinkLogic);

void UI_DeepLink::Init() {
    FindWidget(m_DeepButton, "m_DeepButton");
}

void UI_DeepLinkLogic::Ready() {
    UIHelper::AddButtonClick(m_DeepButton, this, &UI_DeepLinkLogic::OnDeepButtonClicked);
    // A partner is named only where the click goes back to it.
    const std::string url = GetBackUrl();
    const PartnerApp* app = MayGoBackTo(url) ? PartnerOf(url) : nullptr;
    // A secure web address passes the check but matches no partner, so the button then reads just
    // "返回".
    m_DeepButton->GetNode().FindInChildren<Text>()->SetText("返回" + std::string(app ? app->name : ""));
}

void UI_DeepLinkLogic::OnDeepButtonClicked() {
    const std::string url = GetBackUrl();
    if (url.empty()) {
        Log::Warning("A link was not opened: the launch link names no address to go back to");
        return;
    }
    if (!MayGoBackTo(url)) {
        Log::Warning(
            "A link was not opened: the address to go back to is neither https nor a partner app's, or it "
            "holds blanks or control bytes");
        return;
    }
    Service<Host>().OpenLink(url);
}

bool UI_DeepLinkLogic::MayGoBackTo(std::string_view backUrl) {
    // IsSafeLink must hold in both cases; after it, either a secure address or a partner's prefix
    // is enough.
    return Host::IsSafeLink(backUrl) && (IsSecureAddress(backUrl, PlainLoopback::Refused) || PartnerOf(backUrl));
}

std::string UI_DeepLinkLogic::GetBackUrl() {
    constexpr std::string_view kKey = "backurl=";
    const std::string& link = ZendryChannelManager::Instance().deeplink;
    const size_t at = link.find(kKey);
    return at == std::string::npos ? "" : link.substr(at + kKey.size());
}

} // namespace Quorvane
