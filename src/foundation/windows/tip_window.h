#pragma once

#include "foundation/bases/component_singleton.h"
#include "foundation/ui/ui_base.h"

namespace Quorvane {

class OpacityGroup;

class UI_Tip : public UIBase {
protected:
    void Init() override;

    Ref<Text> m_Text;
};

/// A short line that fades out by itself. A new one takes the place of the last.
class UI_TipLogic final : public UI_Tip {
    void SetInterestNotify() override { mNotificationList = {TIP_OPEN}; }
    void Ready() override;
    void HandleNotification(const NotifyArgs& args) override;
    void UpdateContent(std::string text);
    Routine Fade();

    Ref<OpacityGroup> canvasGroup;
};

class TipProxy final : public ProxyBase<TipProxy> {};

} // namespace Quorvane
