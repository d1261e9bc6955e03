#pragma once

#include "foundation/bases/component_singleton.h"
#include "foundation/ui/ui_base.h"

namespace Quorvane {

class UI_PriceDiffTip : public UIBase {
protected:
    void Init() override;

    Ref<Button> m_BG;
    Ref<Node> m_Root;
    Ref<Text> m_GoldNum;
};

/// Says for a second, over a booth's button, from how much gold a video would let the player in.
class UI_PriceDiffTipLogic final : public UI_PriceDiffTip {
    void SetInterestNotify() override { mNotificationList = {PRICE_TIP}; }
    void Ready() override;
    void HandleNotification(const NotifyArgs& args) override;
    void CloseWnd() { CloseSelf(); }
};

class PriceDiffTipProxy final : public ProxyBase<PriceDiffTipProxy> {};

} // namespace Quorvane
