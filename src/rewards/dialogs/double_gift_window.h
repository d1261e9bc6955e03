#pragma once

#include "foundation/ui/ui_base.h"

namespace Quorvane {

/// Lets the player take a festival exchange as it is, or doubled for a video.
///
/// GIFT_DOUBLE_INIT brings the exchange's fields, as a vector of texts, and the node of the item that asks.
/// GIFT_DOUBLE_STATE answers, once at most, with the multiplier and that node.
class UI_DoubleGiftLogic final : public UIBase {
    void SetInterestNotify() override { mNotificationList = {GIFT_DOUBLE_INIT}; }
    void Init() override;
    void Ready() override;
    void HandleNotification(const NotifyArgs& args) override;

    void ClaimSingly() { Answer(1); }
    void ClaimDoubled() { Answer(2); }
    void OnAdClick();
    void Answer(int multiplier);

    Ref<Button> m_LingQuBtn;
    Ref<Button> m_AdvBtn;
    Ref<Image> m_Img;
    Ref<Text> m_countText;
    Ref<Node> Self;
    bool answered = false;
};

} // namespace Quorvane
