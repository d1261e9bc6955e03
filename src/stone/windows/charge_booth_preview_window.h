#pragma once

#include "foundation/bases/component_singleton.h"
#include "foundation/ui/ui_base.h"

namespace Quorvane {

class UI_ChargeBoothPreview : public UIBase {
protected:
    void Init() override;

    Ref<Button> m_btnOk;
    Ref<Button> m_btnHome;
    Ref<Text> m_CoinNum;
    Ref<Text> m_HeadCoinNum;
};

/// One stone of a priced booth, to be paid for or put back.
class UI_ChargeBoothPreviewLogic final : public UI_ChargeBoothPreview {
    void SetInterestNotify() override { mNotificationList = {GOLD_CHANGED}; }
    void Ready() override;
    void HandleNotification(const NotifyArgs&) override { UpdateHeader(); }
    void UpdateHeader();
    void OnOkClick();
    void OnHomeClick();
};

class ChargeBoothPreviewProxy final : public ProxyBase<ChargeBoothPreviewProxy> {};

} // namespace Quorvane
