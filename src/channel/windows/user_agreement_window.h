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
};

/// Shows the user agreement as a web page and tells its opener what the player chose; the opener closes it.
/// Nothing opens it: the settings show the publisher's own page instead.
class UI_UserAgreementLogic final : public UI_UserAgreement {
public:
    /// Either may be empty.
    void SetCallback(Action agree, Action refuse);
    void OnAgreeBtnClick() const { CallIfSet(onAgree); }
    void OnRefuseBtnClick() const { CallIfSet(onRefuse); }

private:
    void SetInterestNotify() override { mNotificationList = {OPEN_USER_AGREEMENT}; }
    void HandleNotification(const NotifyArgs& args) override;
    void OnClear() override { DestroyWebView(); }
    void OpenWebView();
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
