#pragma once

#include "foundation/bases/component_singleton.h"
#include "foundation/ui/ui_base.h"

namespace Quorvane {

class WebView;

class UI_UserAgreement : public UIBase {
protected:
    void Init() override;

    Ref<Node> m_Content;
    Ref<Button> m_BackBtn;
    Ref<Node> m_Root;
    // The desktop's web view draws nothing, so the window shows the page's words and links itself.
    Ref<Text> m_Heading;
    Ref<Text> m_Words;
    Ref<Node> m_Links;
    Ref<Button> m_AgreeBtn;
    Ref<Button> m_RefuseBtn;
    Ref<Text> m_Address;
};

/// Shows the user agreement and tells its opener what the player chose; the opener closes it. A link of the agreement
/// opens its page in the system's browser, and the window says so until the player comes back.
/// Nothing opens it: the settings show the publisher's own page instead.
class UI_UserAgreementLogic final : public UI_UserAgreement {
public:
    /// Either may be empty.
    void SetCallback(Action agree, Action refuse);
    void OnAgreeBtnClick() const { CallIfSet(onAgree); }
    void OnRefuseBtnClick() const { CallIfSet(onRefuse); }

private:
    void SetInterestNotify() override { mNotificationList = {OPEN_USER_AGREEMENT}; }
    /// Until its opener says which page to show, it shows the plain one.
    void Ready() override;
    void HandleNotification(const NotifyArgs& args) override;
    void OnClear() override { DestroyWebView(); }
    void OpenWebView();
    /// Fills the agreement's panel from its page.
    void ShowPage(std::string_view html);
    void OnPageMessage(const std::string& path);
    Routine OpenFullScreenWebView(std::string address);
    void OnBackBtnClick();
    void DestroyWebView();

    Action onAgree;
    Action onRefuse;
    bool bNormalView = false;

    /// The agreement, or the full-screen page that one of its links has led to.
    Ref<WebView> webView;
};

class UserAgreementProxy final : public ProxyBase<UserAgreementProxy> {};

} // namespace Quorvane
