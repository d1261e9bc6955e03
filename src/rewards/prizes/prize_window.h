#pragma once

#include "foundation/bases/component_singleton.h"
#include "foundation/ui/ui_base.h"
#include "rewards/records/prize_rows.h"

namespace Quorvane {

struct PItem;

class UI_BigturnReward : public UIBase {
protected:
    void Init() override;

    Ref<Node> m_BiaoTi;
    Ref<Text> m_BiaoTiText;
    Ref<Node> m_wupin;
    Ref<Image> m_tu;
    Ref<Text> m_text;
    Ref<Node> m_wupin2;
    Ref<Node> m_jiangpin;
    Ref<Text> m_text2;
    Ref<Image> m_tu2;
    Ref<Node> m_FudaiAnim;
    Ref<Button> m_AdvBtn;
};

/// Shows a prize of the turntable or the blessing bag, or the set-up reward. It is granted as the window opens.
class UI_BigturnRewardLogic final : public UI_BigturnReward {
    void SetInterestNotify() override { mNotificationList = {WEIGHT_REWARD_INIT}; }
    void Ready() override;
    void HandleNotification(const NotifyArgs& args) override;
    void ShowLook(bool fromBag);
    void ShowPrize(const PWeightRew& prize);
    void ShowItemPack(const PItem& pack);
    Routine PlayFuDaiAnim();
    void Guanbi();
    void GoldAnim();

    const PWeightRew* pWeightRew = nullptr;
};

class BigturnRewardProxy final : public ProxyBase<BigturnRewardProxy> {};

} // namespace Quorvane
