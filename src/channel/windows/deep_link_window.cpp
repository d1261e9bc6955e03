#include "channel/windows/deep_link_window.h"

#include "channel/sdk/channel_manager.h"
#include "foundation/ui/ui_helper.h"
#include "platform/host/host.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace Quorvane {
namespace {

std::string NameOfApp(std::string_view backUrl) {
    static constexpr std::pair<const char*, const char*> kApps[] = {
        {"zendryvideo://", "青竹视频"}, {"zendrylite://", "青竹轻享"}, {"zendrynews://", "青竹早报"},
        {"zendryread://", "青竹书斋"},  {"zendryplay://", "青竹乐园"},
    };
    for (const auto& [prefix, name] : kApps) {
        if (backUrl.starts_with(prefix))
            return name;
    }
    return {};
}

} // namespace

REGISTER_COMPONENT(UI_DeepLinkLogic);

void UI_DeepLink::Init() {
    FindWidget(m_DeepButton, "m_DeepButton");
}

void UI_DeepLinkLogic::Ready() {
    UIHelper::AddButtonClick(m_DeepButton, this, &UI_DeepLinkLogic::OnDeepButtonClicked);
    m_DeepButton->GetNode().FindInChildren<Text>()->SetText("返回" + NameOfApp(GetBackUrl()));
}

void UI_DeepLinkLogic::OnDeepButtonClicked() {
    // The address comes from outside; the host refuses one that would read a file or run a script.
    if (const std::string url = GetBackUrl(); !url.empty())
        Service<Host>().OpenLink(url);
}

std::string UI_DeepLinkLogic::GetBackUrl() {
    constexpr std::string_view kKey = "backurl=";
    const std::string& link = ZendryChannelManager::Instance().deeplink;
    const size_t at = link.find(kKey);
    return at == std::string::npos ? "" : link.substr(at + kKey.size());
}

} // namespace Quorvane
