/*
 * Shows the agreement both in a web view and in the window's own widgets, and switches to a
 * full-screen web view for a linked page and back. A notification brings the callbacks and the
 * choice of page, then rebuilds the view. The webView field refers to the current view, whichever
 * of the two it is, and taps on the widgets' links are sorted by path in OnPageMessage.
 */
#include "channel/windows/user_agreement_window.h"

#include "channel/windows/agreement_page.h"
#include "foundation/ui/ui_helper.h"
#include "platform/host/settings.h"
#include "platform/host/web_view.h"
#include "platform/resources/resources.h"
#include "platform/scene/template.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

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
    // For a path without a page the caller gets nothing and ignores the tap.
    return std::nullopt;
}

std::shared_ptr<TextAsset> LoadPage(bool normal) {
    const std::string page = normal ? "Privacy/privacy_def_normal" : "Privacy/privacy_def";
    std::shared_ptr<TextAsset> html = Service<Resources>().Load<TextAsset>(page);
    // A missing page throws, so the player is not asked to agree to an empty text.
    if (!html)
        throw std::runtime_error("the page " + page + " is missing");
    return html;
}

} // namespace

REGISTER_COMPONENT(UI_UserAgreementLogic);

void UI_UserAgreement::Init() {
    FindWidget(m_Content, "m_Content");
    FindWidget(m_BackBtn, "m_Content/Head/m_BackBtn");
    FindWidget(m_Root, "m_Root");
    FindWidget(m_Heading, "m_Root/Heading");
    FindWidget(m_Words, "m_Root/Words");
    FindWidget(m_Links, "m_Root/Links");
    FindWidget(m_AgreeBtn, "m_Root/Agree");
    FindWidget(m_RefuseBtn, "m_Root/Refuse");
    FindWidget(m_Address, "m_Content/View/Address");
}

void UI_UserAgreementLogic::SetCallback(Action agree, Action refuse) {
    onAgree = std::move(agree);
    onRefuse = std::move(refuse);
}

void UI_UserAgreementLogic::Ready() {
    ShowPage(LoadPage(bNormalView)->text);
}

void UI_UserAgreementLogic::HandleNotification(const NotifyArgs& args) {
    // This has to be set before OpenWebView, which picks the page by it. Ready has by then shown
    // the page for the earlier value.
    bNormalView = args.Args[2].As<bool>().value();
    SetCallback(args.Args[0].As<Action>(), args.Args[1].As<Action>());
    DestroyWebView();
    OpenWebView();
}

void UI_UserAgreementLogic::OpenWebView() {
    m_Root->SetActive(true);
    m_Content->SetActive(false);
    const std::shared_ptr<TextAsset> html = LoadPage(bNormalView);
    webView = WebView::Create();
    webView->LoadHtml(html->text, Service<Settings>().siteUrl);
    // Only the page's own two choices end it.
    webView->shouldClose = [] { return false; };
    ShowPage(html->text);
}

void UI_UserAgreementLogic::ShowPage(std::string_view html) {
    const AgreementPage page = ReadAgreementPage(html);
    m_Heading->SetText(page.heading);
    m_Words->SetText(page.words);

    // The first row is the pattern of the others.
    const Ref<Node> pattern = m_Links->Child(0);
    // The page may be shown twice in a frame: when the window opens, and when its opener says which page it is.
    for (int row = m_Links->ChildCount() - 1; row > 0; --row)
        m_Links->Child(row)->DestroyNow();
    for (const AgreementPage::Link& link : page.links) {
        // The two choices use their fixed buttons and other links get a row each, so the links
        // "agree", "refuse" and "deal" add a single row, named "deal".
        Ref<Button> button = link.path == "agree" ? m_AgreeBtn : link.path == "refuse" ? m_RefuseBtn : nullptr;
        if (!button) {
            const Ref<Node> row = Instantiate(*pattern, m_Links);
            row->SetName(link.path);
            row->SetActive(true);
            button = row->GetComponent<Button>();
        }
        UIHelper::Get<Text>(button->GetNode(), "Label")->SetText(link.label);
        // The path is copied into the handler, because the page it comes from is gone once this
        // method returns.
        UIHelper::AddButtonClick(button, [this, path = link.path] { OnPageMessage(path); });
    }
}

void UI_UserAgreementLogic::OnPageMessage(const std::string& path) {
    if (path == "agree")
        OnAgreeBtnClick();
    else if (path == "refuse")
        OnRefuseBtnClick();
    else if (const std::optional<std::string> page = LinkedPage(path))
        StartRoutine(OpenFullScreenWebView(Service<Settings>().siteUrl + *page));
}

// The address is taken by value so that it outlives the wait; the caller's string is a temporary
// that ends with the call.
Routine UI_UserAgreementLogic::OpenFullScreenWebView(std::string address) {
    co_await Seconds(kSecondsBeforeLinkedPage);
    // The agreement's view goes before the field is given the new one, or nothing would be left
    // here to destroy it by.
    DestroyWebView();
    m_Root->SetActive(false);
    m_Content->SetActive(true);

    webView = WebView::Create();
    webView->LoadAddress(address);
    m_Address->SetText(address);
    // Closing the linked page leads back to the agreement. OpenWebView puts a new view in the
    // field, and the true result lets the old one close, unlike the agreement's own view, which
    // refuses.
    webView->shouldClose = [self = Ref(this)] {
        self->OpenWebView();
        return true;
    };
    UIHelper::AddButtonClick(m_BackBtn, this, &UI_UserAgreementLogic::OnBackBtnClick);
}

// Goes back through the pages visited within the view first; when there are none left, it asks the
// view to close, which brings the agreement back through shouldClose.
void UI_UserAgreementLogic::OnBackBtnClick() {
    if (webView->CanGoBack())
        webView->GoBack();
    else
        webView->RequestClose();
}

void UI_UserAgreementLogic::DestroyWebView() {
    // The field is emptied before the node is destroyed, so it does not go on naming a destroyed
    // view. With no view there is nothing to do, so a first call is harmless.
    if (const Ref<WebView> view = std::exchange(webView, nullptr))
        view->GetNode().Destroy();
}

} // namespace Quorvane
