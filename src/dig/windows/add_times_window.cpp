/*
 * Fills the window that offers digs for a video, and holds the offer itself as a free function
 * that works without the window. The reward goes through DigShopProxy::AddTimes, which saves it
 * and adjusts the recovery clock.
 */
#include "dig/windows/add_times_window.h"

#include "channel/event_tracking.h"
#include "channel/reported_ad.h"
#include "dig/shop/dig_shop_proxy.h"
#include "foundation/localization/locale_manager.h"
#include "foundation/tables/config.h"
#include "foundation/ui/ui_helper.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace Quorvane {

REGISTER_COMPONENT(UI_DigShopAddTimesAdvLogic);

void UI_DigShopAddTimesAdv::Init() {
    FindWidget(m_TimesText, "Root/m_TimesText");
    FindWidget(m_AdvBtn, "Root/m_AdvBtn");
    FindWidget(m_CloseBtn, "Root/m_CloseBtn");
}

void UI_DigShopAddTimesAdvLogic::Ready() {
    UIHelper::AddButtonClick(m_CloseBtn, this, &UI_DigShopAddTimesAdvLogic::CloseSelf);
    UIHelper::AddButtonClick(m_AdvBtn, this, &UI_DigShopAddTimesAdvLogic::OnAdvBtnClick);
    EventTracking::OnAdButtonEvent(AdPlacement::DigEnterTimes);
    m_TimesText->SetText(LocaleManager::GetString("cs_format_6", ConfigInt(Const::KEY_DIG_SHOP_MAX_ENTER_TIMES)));
}

// The window can close at once, since the reward's callback captures nothing from it.
void UI_DigShopAddTimesAdvLogic::OnAdvBtnClick() {
    OfferDigsForVideo();
    CloseSelf();
}

void OfferDigsForVideo() {
    // The amount is read from the config when the reward is granted, and is added to the digs
    // still in stock.
    PlayAdAndReport(AdPlacement::DigEnterTimes, GrantOn::Reward,
                    [] { DigShopProxy::Instance().AddTimes(ConfigInt(Const::KEY_DIG_SHOP_MAX_ENTER_TIMES)); });
}

} // namespace Quorvane
