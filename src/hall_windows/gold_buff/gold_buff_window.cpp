/*
 * Offers the gold buff in exchange for an ad. Ready, which needs the widgets Init has found, wires
 * both buttons, reports the ad placement and fills the text with the configured time.
 */
#include "hall_windows/gold_buff/gold_buff_window.h"

#include "channel/event_tracking.h"
#include "channel/reported_ad.h"
#include "foundation/localization/locale_manager.h"
#include "foundation/tables/config.h"
#include "foundation/ui/ui_helper.h"
#include "hall/gold_x2_adv_proxy.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace Quorvane {

REGISTER_COMPONENT(UI_GoldX2AdvLogic);

void UI_GoldX2Adv::Init() {
    FindWidget(m_Text, "Root/Content/Image/m_Text");
    FindWidget(m_AdvBtn, "Root/m_AdvBtn");
    FindWidget(m_CloseBtn, "Root/m_CloseBtn");
}

void UI_GoldX2AdvLogic::Ready() {
    UIHelper::AddButtonClick(m_AdvBtn, this, &UI_GoldX2AdvLogic::OnAdvBtnClick);
    UIHelper::AddButtonClick(m_CloseBtn, this, &UI_GoldX2AdvLogic::OnCloseBtnClick);
    EventTracking::OnAdButtonEvent(AdPlacement::FanBei);
    m_Text->SetText(LocaleManager::GetString("cs_format_15", ConfigInt(Const::KEY_GOLD_X2_CD_TIME)));
}

void UI_GoldX2AdvLogic::OnAdvBtnClick() {
    // The buff hangs on the ad's reward, not on the click. The callback captures nothing of the
    // window, which closes right after this call.
    PlayAdAndReport(AdPlacement::FanBei, GrantOn::Reward, [] { GoldX2AdvProxy::Instance().SetGoldX2Buff(); });
    CloseSelf();
}

} // namespace Quorvane
