#pragma once

#include "foundation/bases/component_singleton.h"
#include "foundation/ui/ui_base.h"

namespace Quorvane {

class UI_DigShopAddTimesAdv : public UIBase {
protected:
    void Init() override;

    Ref<Text> m_TimesText;
    Ref<Button> m_AdvBtn;
    Ref<Button> m_CloseBtn;
};

/// Offers more digs for a video. Nothing opens it: the shop window has a button of its own.
class UI_DigShopAddTimesAdvLogic final : public UI_DigShopAddTimesAdv {
    void Ready() override;
    void OnAdvBtnClick();
};

class DigShopAddTimesAdvProxy final : public ProxyBase<DigShopAddTimesAdvProxy> {};

/// Plays a video whose reward is a full stock of digs.
void OfferDigsForVideo();

} // namespace Quorvane
