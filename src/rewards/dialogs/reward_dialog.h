#pragma once

#include "foundation/bases/component_singleton.h"
#include "foundation/ui/ui_base.h"

namespace Quorvane {

struct PItem;

class UI_RewardDialog : public UIBase {
protected:
    void Init() override;

    Ref<Button> m_ClaimBtn;
    Ref<Image> m_Icon;
    Ref<Text> m_Count;
};

/// Shows one reward until the player claims it. It grants nothing: that is up to whoever opens it.
class UI_RewardDialogLogic final : public UI_RewardDialog {
public:
    /// How COMMON_REWARD_OPEN names the item: its arguments are the form, the item and the count.
    enum Form { kByItemId = 0, kByItemRow = 1 };

private:
    void SetInterestNotify() override { mNotificationList = {COMMON_REWARD_OPEN}; }
    void Ready() override;
    void HandleNotification(const NotifyArgs& args) override;
    void ShowIcon(const PItem& item);
    void OnClaim();

    int m_DataType = kByItemId;
    int m_RewardId = 0;
    int m_RewardCount = 0;
    const PItem* m_RewardItem = nullptr;
};

class RewardDialogProxy final : public ProxyBase<RewardDialogProxy> {};

/// Opens the dialog on so many of a `PItem`.
void ShowRewardDialog(int itemId, int count);

} // namespace Quorvane
