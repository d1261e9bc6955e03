/*
 * Fills the window of one festival and keeps its changing parts current. OpenFestivalDetails opens
 * the window and then sends the festival's row, which ShowFestival stores and uses for the fixed
 * texts, the pictures and the list of exchanges. That message and each GIFT_CHANGED after it
 * refresh the balance and the free-gift button. A tap on that button plays an ad, whose callback
 * grants the gift.
 */
#include "rewards/gifts/details_window.h"

#include "channel/reported_ad.h"
#include "foundation/localization/locale_manager.h"
#include "foundation/save/user_manager.h"
#include "foundation/ui/ui_helper.h"
#include "foundation/ui/ui_manager.h"
#include "hall/exhibition_proxy.h"
#include "hall_windows/pins/hall_pin.h"
#include "platform/core/text.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"
#include "rewards/gifts/exchange_item.h"
#include "rewards/gifts/festival_look.h"

namespace Quorvane {
namespace {

/// None once the festival has ended.
int FreeGiftsLeft(const PSpecialGift& gift) {
    const std::shared_ptr<UGiftDate> record = Hall().GetGiftDate(gift.id);
    // With adv_gift_daytimes at 3 and freeCount at 1, 2 are left.
    return record ? gift.adv_gift_daytimes - record->freeCount : 0;
}

} // namespace

REGISTER_COMPONENT(UI_SpecialGiftDetailsLogic);

void UI_SpecialGiftDetails::Init() {
    FindWidget(m_Title, "Root/m_Title");
    FindWidget(m_SurplusTime, "Root/m_SurplusTime");
    FindWidget(m_ContinuedTime, "Root/m_ContinuedTime");
    FindWidget(m_BigIcon, "Root/Collect/Image (2)/m_BigIcon");
    FindWidget(m_CollectIntroduce, "Root/Collect/m_CollectIntroduce");
    FindWidget(m_Giftlcon, "Root/Collect/Coin/m_Giftlcon");
    FindWidget(m_CoinNum, "Root/Collect/Coin/m_Giftlcon/m_CoinNum");
    FindWidget(m_ScrollView, "Root/Collect/m_Content/m_ScrollView");
    FindWidget(m_Item, "Root/m_Item");
    FindWidget(m_CloseBtn, "Root/m_CloseBtn");
    FindWidget(m_FreeBtn, "Root/Collect/FreeCount/m_FreeBtn");
    FindWidget(m_LingQuText, "Root/Collect/FreeCount/m_FreeBtn/m_LingQuText");
    FindWidget(m_FreeNum, "Root/Collect/FreeCount/m_FreeBtn/m_FreeNum");
}

void UI_SpecialGiftDetailsLogic::Ready() {
    UIHelper::AddButtonClick(m_CloseBtn, this, &UI_SpecialGiftDetailsLogic::CloseSelf);
    UIHelper::AddButtonClick(m_FreeBtn, this, &UI_SpecialGiftDetailsLogic::OnFreeClick);
}

void UI_SpecialGiftDetailsLogic::HandleNotification(const NotifyArgs& args) {
    const PSpecialGift* gift = args.Args.As<const PSpecialGift*>();
    if (args.NotifyID == SPECIAL_GIFT_DETAILS_OPEN && gift)
        ShowFestival(*gift);
    // GIFT_CHANGED can arrive before a festival has been set. Later it refreshes the festival on
    // show, whichever one the message is about.
    if (pSpecialGift)
        ShowBalanceAndFreeGift();
}

void UI_SpecialGiftDetailsLogic::ShowFestival(const PSpecialGift& gift) {
    // Set first, because ShowExchanges reads the festival from this member.
    pSpecialGift = &gift;
    m_Title->SetText(LocaleManager::GetTableTranslateString(gift, "name"));
    m_SurplusTime->SetText(Hall().GetSurplusTime(gift));
    m_ContinuedTime->SetText(Hall().GetContinuedTime(gift));
    ShowFestivalSprite(m_BigIcon, gift.big_icon);
    m_CollectIntroduce->SetText(LocaleManager::GetTableTranslateString(gift, "collect_Introduce"));
    ShowFestivalSprite(m_Giftlcon, gift.small_icon);
    ShowExchanges();
}

void UI_SpecialGiftDetailsLogic::ShowExchanges() {
    Node& content = m_ScrollView->content->GetNode();
    // The lines of the festival shown before would otherwise stay in the list.
    content.DestroyChildren();
    // A dash separates the exchanges and a colon their fields: "100004:1:50:1:0-100007:1:80:1:0"
    // gives two lines, the first selling one 100004 for 50, at most once and without doubling.
    for (const std::string& entry : Split(pSpecialGift->exchange_gift, '-'))
        ShowCopy(*m_Item, content)->GetComponent<UI_m_ILogic>()->Init(Split(entry, ':'), *pSpecialGift);
}

void UI_SpecialGiftDetailsLogic::ShowBalanceAndFreeGift() {
    const PSpecialGift& gift = *pSpecialGift;
    const int left = FreeGiftsLeft(gift);
    m_CoinNum->SetText(ToText(Hall().GetSpecialGiftNum(gift)));
    m_FreeBtn->interactable = left > 0;
    m_LingQuText->color = left > 0 ? kWhite : kShortColor;
    m_FreeNum->color = left > 0 ? kWhite : kInertColor;
    m_LingQuText->SetText(LocaleManager::GetString("string_format_0015", left, gift.adv_gift_daytimes));
    m_FreeNum->SetText(LocaleManager::GetString("string_format_0016", gift.gift_name, gift.adv_gift_count));
}

void UI_SpecialGiftDetailsLogic::OnFreeClick() {
    // The button shows the state of the last refresh, so the tap checks again.
    if (!pSpecialGift || FreeGiftsLeft(*pSpecialGift) <= 0)
        return;
    // The callback captures the row and not the window, so it does not depend on the window still
    // being there when the ad ends.
    PlayAdAndReport(AdPlacement::FreeGift, GrantOn::Close, [gift = pSpecialGift] {
        // The festival may end during the ad; without a record nothing is counted or granted.
        if (const std::shared_ptr<UGiftDate> record = Hall().GetGiftDate(gift->id)) {
            ++record->freeCount;
            ExhibitionProxy::Instance().PickupGift(gift->adv_gift_count, *gift);
        }
    });
}

void OpenFestivalDetails(const PSpecialGift& gift) {
    UIManager::Instance().OpenWndBy(Wnd::SpecialGiftDetails);
    // Sent after the opening, because the window takes its festival only from this message.
    SendNotification(SPECIAL_GIFT_DETAILS_OPEN, &gift);
}

} // namespace Quorvane
