/*
 * Declares the festival details window in two layers, a base that holds the widget references and
 * a final class that fills them in answer to messages, with OpenFestivalDetails as the way in for
 * other code.
 */
#pragma once

#include "foundation/bases/component_singleton.h"
#include "foundation/ui/ui_base.h"

namespace Quorvane {

class ScrollView;
struct PSpecialGift;

class UI_SpecialGiftDetails : public UIBase {
protected:
    void Init() override;

    Ref<Text> m_Title;
    Ref<Text> m_SurplusTime;
    Ref<Text> m_ContinuedTime;
    Ref<Image> m_BigIcon;
    Ref<Text> m_CollectIntroduce;
    Ref<Image> m_Giftlcon;
    Ref<Text> m_CoinNum;
    Ref<ScrollView> m_ScrollView;
    Ref<Node> m_Item;
    Ref<Button> m_CloseBtn;
    Ref<Button> m_FreeBtn;
    Ref<Text> m_LingQuText;
    Ref<Text> m_FreeNum;
};

/// A festival's own page: its balance, its gifts for a video, and what its currency buys.
class UI_SpecialGiftDetailsLogic final : public UI_SpecialGiftDetails {
    void SetInterestNotify() override { mNotificationList = {SPECIAL_GIFT_DETAILS_OPEN, GIFT_CHANGED}; }
    void Ready() override;
    void HandleNotification(const NotifyArgs& args) override;
    void ShowFestival(const PSpecialGift& gift);
    void ShowExchanges();
    void ShowBalanceAndFreeGift();
    void OnFreeClick();

    // Null until the first SPECIAL_GIFT_DETAILS_OPEN. It points at the sender's row without owning
    // it, so that row must outlive the window.
    const PSpecialGift* pSpecialGift = nullptr;
};

class SpecialGiftDetailsProxy final : public ProxyBase<SpecialGiftDetailsProxy> {};

void OpenFestivalDetails(const PSpecialGift& gift);

} // namespace Quorvane
