#pragma once

#include "foundation/bases/component_singleton.h"
#include "foundation/ui/ui_base.h"

namespace Quorvane {

/// The widgets of the polishing window, and what both generations of its logic do with them.
class UI_Polishing : public UIBase {
protected:
    void SetInterestNotify() override { mNotificationList = {POLISHING_OPEN}; }
    void Init() override;
    /// Shows the player's gold and nothing else, until the pieces have come.
    void Ready() override;

    virtual void OnWanChengBtnClick() = 0;
    virtual void OnPaoGuangBtnClick() = 0;
    virtual void OnShouChuBtnClick() = 0;

    /// Pays the player for the pieces.
    void UpdateOwnerGold(float price);
    void OfferSale(float price);
    /// Swaps the button bar for the finish button.
    void OfferFinish();
    void ReturnToHall();

    Ref<Button> m_WanChengBtn;
    Ref<Image> m_JinDuImgA;
    Ref<Image> m_JinDuImgB;
    Ref<Text> m_JinDuText;
    Ref<Text> m_percentage;
    Ref<Text> m_BaiFenBi;
    Ref<Text> m_GoldNumText;
    Ref<Node> m_ButA;
    Ref<Button> m_PaoGuangBtn;
    Ref<Button> m_ShouChuBtn;
    Ref<Text> m_HarGoldNumText;
    Ref<Node> m_ShouAnim;
    Ref<Node> m_AnimWnd;
};

class PolishingProxy final : public ProxyBase<PolishingProxy> {};

} // namespace Quorvane
