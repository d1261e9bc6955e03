#include "channel/sdk/channel_manager.h"
#include "channel/windows/deep_link_window.h"
#include "fuzz/targets/fuzz_targets.h"
#include "platform/core/text.h"
#include "platform/host/host.h"
#include "platform/host/settings.h"

namespace Quorvane::Fuzz {
namespace {

bool IsPartnerAddress(std::string_view link) {
    return std::ranges::any_of(kPartnerApps, [&](const PartnerApp& app) { return link.starts_with(app.prefix); });
}

} // namespace

// The link that another app launches the game with, and the address in it that the player may go back to.
void LaunchLink(std::string_view input) {
    try {
        Service<Settings>().Assign(fmt::format("launch_link={}", input));
    } catch (const std::runtime_error&) {
    }
    ZendryChannelManager::Instance().deeplink = std::string(input);
    const std::string back = UI_DeepLinkLogic::GetBackUrl();
    if (UI_DeepLinkLogic::MayGoBackTo(back) && Service<Host>().OpenLink(back)) {
        const bool isWebPage = ToLower(back.substr(0, back.find(':'))) == "https";
        if (!(isWebPage || IsPartnerAddress(back)) || back.find_first_of(" \t\n") != back.npos)
            throw Finding("an unsafe link was opened");
    }
}

} // namespace Quorvane::Fuzz
