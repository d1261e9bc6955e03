/*
 * Fills a pop-up with one carving style and unlocks it for gold or for a watched video. Enter
 * looks up the table rows and keeps pointers to them, which ShowUnlockTerms and the two unlocking
 * handlers read, so Enter must run before them. Both ways of unlocking end in one static callback,
 * which records the style, tells the listeners and closes the window.
 */
#include "workshop/carving/pop_carve_style_window.h"

#include "channel/event_tracking.h"
#include "channel/reported_ad.h"
#include "foundation/const.h"
#include "foundation/localization/locale_manager.h"
#include "foundation/save/user_manager.h"
#include "foundation/sound/sound_manager.h"
#include "foundation/tables/table_manager.h"
#include "foundation/ui/ui_helper.h"
#include "foundation/ui/ui_manager.h"
#include "foundation/util/jade_price.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "workshop/carving/style_card.h"

namespace Quorvane {

REGISTER_COMPONENT(UI_PopCarveStyleLogic);

void UI_PopCarveStyle::Init() {
    FindWidget(m_btnClose, "m_btnClose");
    FindWidget(m_CarveItem, "m_CarveItem");
    FindWidget(m_desc, "m_desc");
    FindWidget(m_unlock_level, "m_unlock_level");
    FindWidget(m_unlock, "m_unlock");
    FindWidget(m_btnAD, "m_unlock/m_btnAD");
    FindWidget(m_btnGet, "m_unlock/m_btnGet");
    FindWidget(m_unlock_price, "m_unlock/m_btnGet/Image/m_unlock_price");
    FindWidget(m_sell_price, "m_sell_price");
    FindWidget(m_have, "m_have");
}

void UI_PopCarveStyleLogic::Ready() {
    UIHelper::AddButtonClick(m_btnAD, this, &UI_PopCarveStyleLogic::OnADClick);
    UIHelper::AddButtonClick(m_btnGet, this, &UI_PopCarveStyleLogic::OnGetClick);
    UIHelper::AddButtonClick(m_btnClose, this, &UI_PopCarveStyleLogic::OnCloseClick);
    EventTracking::OnAdButtonEvent(AdPlacement::XiaoYang);
}

void UI_PopCarveStyleLogic::Enter(int carve_style_id, bool is_get, int common_id) {
    // One of m_have and m_unlock is shown, and not both. The two unlock buttons sit under
    // m_unlock, so a usable style offers neither.
    m_have->SetActive(is_get);
    m_unlock->SetActive(!is_get);
    pJade = &GetRow<PJade>(carve_style_id);
    commonCarveStyle = &GetRow<PCommonCarveStyle>(common_id);

    const PCarveStyle& carveStyle = GetRow<PCarveStyle>(carve_style_id);
    StyleCard::Show(m_CarveItem->GetNode(), carveStyle);
    StyleCard::SetQuality(m_CarveItem->GetNode(), carveStyle.quality, Const::SPRITE_ATLAS_CARVESTYLE);
    m_desc->SetText(LocaleManager::GetTableTranslateString(*pJade, "desc"));
    m_sell_price->SetText(ToText(Util::GetJadePrice(GetRow<PSellPrice>(carve_style_id))));
    ShowUnlockTerms();
}

// Gold and level are read once, as the pop-up is filled. The video needs the level alone, while
// gold needs both: at a price of 500 with 300 gold and the level reached, the price is red and
// m_btnGet is dead, but m_btnAD is offered.
void UI_PopCarveStyleLogic::ShowUnlockTerms() {
    const bool isAffordable = commonCarveStyle->unlock_Price <= static_cast<float>(Hall().Gold);
    const bool isLevelReached = Hall().DigShop.Level >= commonCarveStyle->unlock_level;
    m_unlock_level->SetText(ToText(commonCarveStyle->unlock_level));
    m_unlock_price->SetText(ToText(commonCarveStyle->unlock_Price));
    m_unlock_price->color = isAffordable ? kWhite : kRed;
    m_btnAD->SetActive(isLevelReached);
    m_btnGet->interactable = isAffordable && isLevelReached;
}

void UI_PopCarveStyleLogic::OnGetClick() {
    // ShowUnlockTerms leaves m_btnGet interactable only if the gold covers the price. The cast
    // drops a fraction, so 99.5 costs 99.
    Hall().AddCoin(-static_cast<int>(commonCarveStyle->unlock_Price));
    OnGetCallback(*commonCarveStyle, *pJade);
}

// The reward captures the two row pointers and not the window, so it unlocks the style that was on
// show at the click.
void UI_PopCarveStyleLogic::OnADClick() {
    // The video plays at another placement than the one reported for its button.
    PlayAdAndReport(AdPlacement::DaBu, GrantOn::Reward,
                    [style = commonCarveStyle, jade = pJade] { OnGetCallback(*style, *jade); });
}

void UI_PopCarveStyleLogic::OnGetCallback(const PCommonCarveStyle& style, const PJade& jade) {
    Player().UnlockCarveStyleList.push_back(style.id);
    MarkSaveChanged();
    SendNotification(POP_CARVESTYLE, style.id);
    UIManager::Instance().CloseWndBy(Wnd::PopCarveStyle);
    PostSound("Play_JieSuoTuYang");
    EventTracking::OnUnlockEvent("展品解锁", std::to_string(jade.id), jade.name, RoundToInt(style.unlock_Price));
}

} // namespace Quorvane
