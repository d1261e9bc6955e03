#include "channel/windows/user_agreement_window.h"

#include "foundation/ui/ui_helper.h"
#include "platform/host/settings.h"
#include "platform/host/web_view.h"
#include "platform/resources/resources.h"
#include "platform/ui/button.h"

namespace Quorvane {
namespace {

constexpr float kSecondsBeforeLinkedPage = 0.1f;

/// The page of the web site that a link in the agreement stands for.
std::optional<std::string> LinkedPage(std::string_view path) {
    const std::string query = "?game=琢玉坊&company=Quorvane";
    if (path == "deal")
        return "/agreement" + query;
    if (path == "clause")
        return "/privacy" + query + "&update_date=2020-08-09&valid_date=2020-08-11";
    if (path == "clause_vendor")
        return "/vendor-privacy?language=zh";
    return std::nullopt;
}

} // namespace

REGISTER_COMPONENT(UI_UserAgreementLogic);

void UI_UserAgreement::Init() {
    FindWidget(m_Content, "m_Content");
    FindWidget(m_BackBtn, "m_Content/Head/m_BackBtn");
    FindWidget(m_Root, "m_Root");
}

void UI_UserAgreementLogic::SetCallback(Action agree, Action refuse) {
    onAgree = std::move(agree);
    onRefuse = std::move(refuse);
}

void UI_UserAgreementLogic::HandleNotification(const NotifyArgs& args) {
    bNormalView = args.Args[2].As<bool>().value();
    SetCallback(args.Args[0].As<Action>(), args.Args[1].As<Action>());
    DestroyWebView();
    OpenWebView();
}

void UI_UserAgreementLogic::OpenWebView() {
    m_Root->SetActive(true);
    m_Content->SetActive(false);
    const std::string page = bNormalView ? "Privacy/privacy_def_normal" : "Privacy/privacy_def";
    const std::shared_ptr<TextAsset> html = Service<Resources>().Load<TextAsset>(page);
    if (!html)
        throw std::runtime_error("the page " + page + " is missing");

    webView = WebView::Create();
    webView->LoadHtml(std::string(html->text), Service<Settings>().siteUrl);
    // Only the page's own two choices end it.
    webView->shouldClose = [] { return false; };
    webView->messageReceived.Add(this, &UI_UserAgreementLogic::OnPageMessage);
}

void UI_UserAgreementLogic::OnPageMessage(const std::string& path) {
    if (path == "agree")
        OnAgreeBtnClick();
    else if (path == "refuse")
        OnRefuseBtnClick();
    else if (const std::optional<std::string> page = LinkedPage(path))
        StartRoutine(OpenFullScreenWebView(Service<Settings>().siteUrl + *page));
}

Routine UI_UserAgreementLogic::OpenFullScreenWebView(std::string address) {
    co_await Seconds(kSecondsBeforeLinkedPage);
    DestroyWebView();
    m_Root->SetActive(false);
    m_Content->SetActive(true);

    webView = WebView::Create();
    webView->LoadAddress(address);
    webView->shouldClose = [self = Ref(this)] {
        self->OpenWebView();
        return true;
    };
    UIHelper::AddButtonClick(m_BackBtn, this, &UI_UserAgreementLogic::OnBackBtnClick);
}

void UI_UserAgreementLogic::OnBackBtnClick() {
    if (webView->CanGoBack())
        webView->GoBack();
    else
        webView->RequestClose();
}

void UI_UserAgreementLogic::DestroyWebView() {
    if (const Ref<WebView> view = std::exchange(webView, nullptr))
        view->GetNode().Destroy();
}

} // namespace Quorvane
