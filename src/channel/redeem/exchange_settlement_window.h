/*
 * Declares the reward window in two layers, a base that binds the widgets and a final class that
 * animates them and handles the gift text, along with an empty proxy.
 */
#pragma once

#include "channel/redeem/redeemed_gifts.h"
#include "foundation/bases/component_singleton.h"
#include "foundation/ui/ui_base.h"

namespace Quorvane {

class ScrollView;

class UI_ExchangeSettlement : public UIBase {
protected:
    void Init() override;

    Ref<Node> m_Halo;
    Ref<Node> m_Cong;
    Ref<Node> m_Reel;
    Ref<Node> m_Title;
    Ref<ScrollView> m_ScrollView;
    Ref<Button> m_BtnDetermine;
    Ref<Node> m_PrefabImg;
};

/// Unrolls the gifts of a redeem code, and credits them.
class UI_ExchangeSettlementLogic final : public UI_ExchangeSettlement {
    // HandleNotification checks the payload's type but not the id, so a further id here that also
    // carries a string would be parsed and credited as gifts.
    void SetInterestNotify() override { mNotificationList = {EXCHANGE_ID}; }
    void Ready() override;
    void HandleNotification(const NotifyArgs& args) override;
    void PlayOpening();
    void UpdateRewardViews(const std::vector<RewardInfo>& rewards);
};

class ExchangeSettlementProxy final : public ProxyBase<ExchangeSettlementProxy> {};

} // namespace Quorvane
