/*
 * Declares a window with a booth panel and a carving panel, each with its own pair of buttons. The
 * logic class listens for one notification per panel and shows the matching one.
 */
#pragma once

#include "foundation/bases/component_singleton.h"
#include "foundation/ui/ui_base.h"

namespace Quorvane {

class UI_PopWindow : public UIBase {
protected:
    void Init() override;

    Ref<Node> m_Booth;
    Ref<Button> m_BoothCancelBtn;
    Ref<Button> m_BoothQuitBtn;
    Ref<Node> m_Carve;
    Ref<Button> m_CarveNoBtn;
    Ref<Button> m_CarveYesBtn;
};

/// Asks whether to leave the booth, or whether to carve.
class UI_PopWindowLogic final : public UI_PopWindow {
    void SetInterestNotify() override { mNotificationList = {POP_BOOTH, POP_CARVE}; }
    void Ready() override;
    void HandleNotification(const NotifyArgs& args) override;
    void OnBoothQuit();
    void OnCarveYes();
};

class PopWindowProxy final : public ProxyBase<PopWindowProxy> {};

} // namespace Quorvane
