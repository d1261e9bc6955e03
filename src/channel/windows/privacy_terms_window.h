#pragma once

#include "foundation/bases/component_singleton.h"
#include "foundation/ui/ui_base.h"

namespace Quorvane {

class UI_PrivacyTerms : public UIBase {
protected:
    void Init() override;

    Ref<Button> m_CloseBtn;
    Ref<Image> m_RealNameAuthState;
    Ref<Button> m_AdSetup;
};

/// The privacy panels, with the switch for personalised videos. The template's buttons send it messages by name.
class UI_PrivacyTermsLogic final : public UI_PrivacyTerms {
public:
    std::vector<Ref<Node>> Panels;

    COMPONENT_FIELDS(UI_PrivacyTerms, Panels)

private:
    void Ready() override;
    void OnMessage(std::string_view message) override;
    void OpenPanel(Ref<Node> target);
    void TogglePersonalizedAdState();
    void UpdateUI();
    void OnCloseBtnClick();
};

class PrivacyTermsProxy final : public ProxyBase<PrivacyTermsProxy> {};

} // namespace Quorvane
