/*
 * Offers a refund of the ticket in return for a video. The notification that brings the cut stone
 * fills in the amount and the number of refunds left. A click plays the video, whose reward pays
 * through TicketRefund. When COMMON_REWARD_BACK arrives, the window hides the stone, closes and
 * tells the rest of the game.
 */
#include "workshop/windows/ad_return_gold_window.h"

#include "channel/event_tracking.h"
#include "channel/reported_ad.h"
#include "foundation/const.h"
#include "foundation/localization/locale_manager.h"
#include "foundation/ui/ui_helper.h"
#include "foundation/windows/transition_panel.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "rewards/dialogs/reward_dialog.h"
#include "workshop/saw/sliced_stone.h"
#include "workshop/saw/ticket_refund.h"

namespace Quorvane {
namespace {

constexpr int kOfferShownAction = 1;
constexpr int kVideoAskedAction = 2;

// The result tells the caller whether the refund was paid. Grant can still refuse after the video,
// for instance when midnight passed while it played.
bool PayRefund(int amount) {
    if (!TicketRefund::Grant(amount)) {
        UIHelper::ShowTips("今日可用次数已用尽");
        return false;
    }
    ShowRewardDialog(Const::REWARD_ITEM_GOLD, amount);
    return true;
}

} // namespace

REGISTER_COMPONENT(UI_AdReturnGoldLogic);

void UI_AdReturnGold::Init() {
    FindWidget(m_ReturnGoldText, "Root/Image/TipText/BG/m_ReturnGoldText");
    FindWidget(m_CloseBtn, "Root/m_CloseBtn");
    FindWidget(m_AdReturnGoldBtn, "Root/m_AdReturnGoldBtn");
    FindWidget(m_CountText, "Root/m_AdReturnGoldBtn/m_CountText");
}

void UI_AdReturnGoldLogic::Ready() {
    UIHelper::AddButtonClick(m_CloseBtn, this, &UI_AdReturnGoldLogic::CloseSelf);
    UIHelper::AddButtonClick(m_AdReturnGoldBtn, this, &UI_AdReturnGoldLogic::OnAdClick);
    EventTracking::OnRecoverTheLossEvent(kOfferShownAction);
}

void UI_AdReturnGoldLogic::HandleNotification(const NotifyArgs& args) {
    // Tested first, so that this notice leads back to the hall whatever it carries.
    if (args.NotifyID == COMMON_REWARD_BACK) {
        ChangeAreaBehindPanel(Bind(this, &UI_AdReturnGoldLogic::ReturnToHall));
    } else if (const auto opened = args.Args.As<Ref<SlicedStone>>()) {
        slicedStone = opened;
        m_ReturnGoldText->SetText(std::to_string(TicketRefund::Amount()));
        m_CountText->SetText(LocaleManager::GetString("cs_format_26", TicketRefund::LeftToday()));
    }
}

void UI_AdReturnGoldLogic::OnAdClick() {
    if (TicketRefund::LeftToday() <= 0) {
        m_AdReturnGoldBtn->interactable = false;
        UIHelper::ShowTips(LocaleManager::GetString("cs_showtips_22"));
        return;
    }
    EventTracking::OnRecoverTheLossEvent(kVideoAskedAction);
    // The amount is fixed at the click, so a later change of booth does not alter it. The flag is
    // shared with the callback, so a second reward does not pay twice, while a refused refund
    // leaves it false.
    PlayAdAndReport(AdPlacement::BrokenReturnGold, GrantOn::Reward, [paid = refunded, amount = TicketRefund::Amount()] {
        if (!*paid)
            *paid = PayRefund(amount);
    });
}

void UI_AdReturnGoldLogic::ReturnToHall() {
    // No stone is held until a notification has brought one.
    if (slicedStone)
        slicedStone->Hide();
    CloseSelf();
    SendNotification(STONE_CLOSE_AD_RETURN_GOLD_WND);
}

} // namespace Quorvane
