#pragma once

#include "foundation/ui/ui_base.h"

namespace Quorvane {

class UI_RepairTable : public UIBase {
protected:
    void Init() override;

    Ref<Button> m_RepairBtn;
    Ref<Text> m_CDTime;
    Ref<Button> m_AdvBtn;
    Ref<Button> m_CloseBtn;
};

/// Mends a broken table: for nothing once the last repair has cooled down, or at any time for a video.
class UI_RepairTableLogic final : public UI_RepairTable {
    void SetInterestNotify() override { mNotificationList = {OPEN_REPAIR_TABLE}; }
    void Ready() override;
    void HandleNotification(const NotifyArgs& args) override;
    void Update() override { ShowCoolDown(); }

    void ShowCoolDown();
    void OnRepairClick();
    void OnAdvBtnClick();
    void CloseWnd() { CloseSelf(); }

    int tableId = 0;
    int cdDuration = 0;
};

} // namespace Quorvane
