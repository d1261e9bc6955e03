/*
 * Fills a scrolling list with the blessing bag's pool when BLESSINGBAG_INIT arrives and loops a
 * waiting animation on the bag. The video button rolls a row of that same pool once the ad is
 * over, passes its id to the prize window and then closes this one. The close button runs the same
 * Close without a roll.
 */
#include "rewards/prizes/blessing_bag_window.h"

#include "channel/event_tracking.h"
#include "channel/reported_ad.h"
#include "foundation/localization/locale_manager.h"
#include "foundation/sound/sound_manager.h"
#include "foundation/tables/table_manager.h"
#include "foundation/ui/ui_helper.h"
#include "foundation/ui/ui_manager.h"
#include "hall/exhibition_ctrl.h"
#include "hall_windows/pins/hall_pin.h"
#include "platform/animation/skeleton.h"
#include "platform/core/text.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"
#include "rewards/prizes/prize.h"

namespace Quorvane {
namespace {

constexpr float kIconSize = 250;
constexpr int kWaitingTrack = 2;
constexpr int kWaitingClip = 2;
constexpr int kVideoPressedAction = 4;

std::string CountFun(const PWeightRew& prize) {
    const auto [least, most] = AmountsOf(prize);
    // The choice follows the text, not the amounts: gold with "10,20" at 3 stars reads "  30~60",
    // while a lone "5" of another kind reads "×5".
    return Contains(prize.Count, ",") ? Format("  {0}~{1}", least, most) : Format("×{0}", least);
}

void Close() {
    // The exchange empties the hall's reference before the node is destroyed, so a second call
    // finds null and skips the destruction.
    if (const Ref<Node> bag = std::exchange(ExhibitionCtrl::Instance().BlessingBag, nullptr))
        bag->Destroy();
    SendNotification(BLESSINGBAG_SPAWN);
    UIManager::Instance().CloseWndBy(Wnd::BlessingBag);
}

void ClickAdv() {
    EventTracking::OnClickLuckyGiftEvent(kVideoPressedAction);
}

void OnAdvButton() {
    // Reported before the ad starts, so the press counts even if no prize follows.
    ClickAdv();
    PlayAdAndReport(AdPlacement::BlessingBag, GrantOn::Close, [] {
        // The roll waits for the ad's callback; nothing is drawn beforehand.
        OpenPrize(RollPrize(PrizePool(PWeightRew::kBlessingBag)));
        Close();
    });
}

/// Fills the list's row of one prize.
void init(int ItemID, Ref<Node> item) {
    const PWeightRew& prize = GetRow<PWeightRew>(ItemID);
    item->Find<Text>("text")->SetText(LocaleManager::GetTableTranslateString(prize, "name") + CountFun(prize));
    TuPian(item->Find<Image>("Image"), prize, kIconSize);
}

} // namespace

REGISTER_COMPONENT(UI_BlessingBagLogic);

void UI_BlessingBag::Init() {
    FindWidget(m_CloseBtn, "Root/m_CloseBtn");
    FindWidget(m_AdvBtn, "m_AdvBtn");
    FindWidget(m_FudaiAnim, "Root/m_FudaiAnim");
    FindWidget(m_ScrollView, "Root/m_ScrollView");
    FindWidget(m_Item, "m_Item");
}

void UI_BlessingBagLogic::Ready() {
    UIHelper::AddButtonClick(m_AdvBtn, OnAdvButton);
    UIHelper::AddButtonClick(m_CloseBtn, Close);
    PostSound("Play_FuDaiShiQu");
}

void UI_BlessingBagLogic::HandleNotification(const NotifyArgs&) {
    for (const PWeightRew* prize : PrizePool(PWeightRew::kBlessingBag))
        init(prize->id, ShowCopy(*m_Item, m_ScrollView->content->GetNode()));
    const Ref<Skeleton> bag = m_FudaiAnim->Find<Skeleton>("Fudai");
    bag->SetActive(true);
    bag->Play(kWaitingTrack, kWaitingClip, Skeleton::Looping);
}

} // namespace Quorvane
