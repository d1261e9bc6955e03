/*
 * Lets the player redeem a gift code. The window checks the input and the login, then hands the
 * code to ExchangeCodeProxy, which runs the request itself, so the reply is handled even if the
 * window has been closed meanwhile. Both outcomes pass through EndRequest, which allows the next
 * request, and a success then swaps this window for the settlement window.
 */
#include "channel/redeem/exchange_code_window.h"

#include "channel/backend/network_config.h"
#include "channel/backend/network_helper.h"
#include "foundation/ui/ui_helper.h"
#include "foundation/ui/ui_manager.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "platform/ui/text_field.h"

namespace Quorvane {
namespace {

/// A locale key, or for an unknown error the code itself.
std::string TipForError(const std::string& code) {
    static const OrderedMap<const char*> kTips = {
        {"9999", "cs_showtips_21"},  {"12000", "cs_showtips_9"},  {"12001", "cs_showtips_10"},
        {"12002", "cs_showtips_11"}, {"12003", "cs_showtips_12"}, {"12004", "cs_showtips_13"},
        {"12005", "cs_showtips_14"}, {"12006", "cs_showtips_15"},
    };
    return kTips.Contains(code) ? kTips.At(code) : code;
}

void OpenJiangLi(const std::string& gifts) {
    UIManager::Instance().CloseWndBy(Wnd::ExchangeCode);
    // Opened before the notification goes out, so that the window is there when the gifts are
    // announced.
    UIManager::Instance().OpenWndBy(Wnd::ExchangeSettlement);
    SendNotification(EXCHANGE_ID, gifts);
}

} // namespace

REGISTER_COMPONENT(UI_ExchangeCodeLogic);

void UI_ExchangeCode::Init() {
    FindWidget(m_ExchangeCodeButton, "bg/m_ExchangeCodeButton");
    FindWidget(m_ExchangeButton, "bg/m_ExchangeButton");
    FindWidget(m_InputField, "bg/m_InputField");
    FindWidget(m_ExchangeText, "bg/m_InputField/m_ExchangeText");
    FindWidget(m_btnClose, "bg/m_btnClose");
}

void UI_ExchangeCodeLogic::Ready() {
    UIHelper::AddButtonClick(m_ExchangeCodeButton, [] { UIHelper::CopyString("琢玉坊游戏"); });
    UIHelper::AddButtonClick(m_ExchangeButton, this, &UI_ExchangeCodeLogic::DuiHuanFun);
    UIHelper::AddButtonClick(m_btnClose, this, &UI_ExchangeCodeLogic::Close);
}

void UI_ExchangeCodeLogic::CleanText() {
    m_InputField->SetText("");
}

void UI_ExchangeCodeLogic::DuiHuanFun() {
    // Only a reference to the field's text, but Redeem takes its code by value, so clearing the
    // field later does not touch the code being sent.
    const std::string& code = m_InputField->GetText();
    if (code.empty()) {
        UIHelper::ShowTips("cs_showtips_6");
        Log::Info("兑换码不能为空");
    } else if (!NetworkConfig::Session().IsLoginSuccess) {
        UIHelper::ShowTips("cs_showtips_7");
    } else {
        ExchangeCodeProxy::Instance().Redeem(code);
    }
}

void UI_ExchangeCodeLogic::Close() {
    UIManager::Instance().OpenWndBy(Wnd::PopSetup);
    CloseSelf();
}

void ExchangeCodeProxy::Redeem(std::string code) {
    // One request at a time: a second press while one is running returns here, and EndRequest
    // clears the flag.
    if (std::exchange(isSending, true))
        return;
    StartRoutine(NetworkHelper::ExchangeCDKey(std::move(code), Bind(this, &ExchangeCodeProxy::OnSuccess),
                                              Bind(this, &ExchangeCodeProxy::OnError)));
}

void ExchangeCodeProxy::OnSuccess(const std::string& gifts) {
    // Comes first because OpenJiangLi closes the window whose input field is cleared here.
    EndRequest("cs_showtips_8");
    OpenJiangLi(gifts);
}

void ExchangeCodeProxy::OnError(const std::string& code) {
    EndRequest(TipForError(code));
}

void ExchangeCodeProxy::EndRequest(std::string_view tip) {
    isSending = false;
    // Looked up anew, since the player may have closed the window during the request. The tip is
    // shown either way.
    if (const Ref<Node> window = UIManager::Instance().FindWnd(Wnd::ExchangeCode))
        window->GetComponent<UI_ExchangeCodeLogic>()->CleanText();
    UIHelper::ShowTips(tip);
}

} // namespace Quorvane
