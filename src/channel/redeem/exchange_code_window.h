#pragma once

#include "foundation/bases/component_singleton.h"
#include "foundation/ui/ui_base.h"

namespace Quorvane {

class TextField;

class UI_ExchangeCode : public UIBase {
protected:
    void Init() override;

    Ref<Button> m_ExchangeCodeButton;
    Ref<Button> m_ExchangeButton;
    Ref<TextField> m_InputField;
    Ref<Text> m_ExchangeText;
    Ref<Button> m_btnClose;
};

/// Takes a redeem code from the player.
class UI_ExchangeCodeLogic final : public UI_ExchangeCode {
public:
    void CleanText();

private:
    void Ready() override;
    void DuiHuanFun();
    void Close();
};

/// Runs the request, so that the gifts of a spent code arrive even when the window has been closed meanwhile.
class ExchangeCodeProxy final : public ProxyBase<ExchangeCodeProxy> {
public:
    /// Does nothing while a request is under way.
    void Redeem(std::string code);

private:
    void OnSuccess(const std::string& gifts);
    void OnError(const std::string& code);
    void EndRequest(std::string_view tip);

    bool isSending = false;
};

} // namespace Quorvane
