/*
 * Shows one offer to speed up a tree and carries it out. Init stores the tree and the offer,
 * SpeedTimes fetches the day's count, and CurrencyTextState passes through AdvButtonStat to
 * CurrencyState, which decides whether the button can be pressed. Later changes enter this chain
 * part way: currency notifications at CurrencyState, and the frame update of a video offer at
 * AdvButtonStat. Paid and video offers both end in SpeedTreeUp, the first at once and the second
 * in the video's callback.
 */
#include "garden/windows/speed_item.h"

#include <string>
#include <utility>

#include "channel/reported_ad.h"
#include "foundation/const.h"
#include "foundation/localization/locale_manager.h"
#include "foundation/notify/ex_notify.h"
#include "foundation/tables/config.h"
#include "foundation/ui/ui_helper.h"
#include "foundation/util/util.h"
#include "garden/trees/tree_speed_up.h"
#include "garden/villa_lib_proxy.h"
#include "hall/wall_timers.h"
#include "hall_windows/price_look.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "rewards/gifts/festival_look.h"

namespace Quorvane {
namespace {

constexpr int kAdCoolDownSeconds = 5 * kSecondsInMinute;

} // namespace

REGISTER_COMPONENT(UI_SpeedItem);

void UI_SpeedItem::OnCreate() {
    const Ref<Node> self(GetNode());
    m_SpeedTime = UIHelper::Get<Text>(self, "m_SpeedTime");
    m_DayTimes = UIHelper::Get<Text>(self, "m_DayTimes");
    m_SpeedButton = UIHelper::Get<Button>(self, "m_SpeedButton");
    m_SpeedAdv = UIHelper::GetObject(self, "m_SpeedButton/m_SpeedAdv");
    m_Gold = UIHelper::GetObject(self, "m_SpeedButton/m_Gold");
    m_MoneyIcon = UIHelper::Get<Image>(self, "m_SpeedButton/m_Gold/m_MoneyIcon");
    m_MoneyCount = UIHelper::Get<Text>(self, "m_SpeedButton/m_Gold/m_MoneyIcon/m_MoneyCount");
    m_Time = UIHelper::Get<Text>(self, "m_SpeedButton/m_SpeedAdv/m_Time");
    m_SpeedText = UIHelper::Get<Text>(self, "m_SpeedButton/m_SpeedAdv/m_SpeedText");
    UIHelper::AddButtonClick(m_SpeedButton, this, &UI_SpeedItem::OnClickButton);
    ExNotify::Instance().RegisterNotify({GOLD_CHANGED, DIAMOND_CHANGED, VILLA_ESSENCE_CHANGED},
                                        &UI_SpeedItem::HandleNotification, this);
}

void UI_SpeedItem::OnDestroy() {
    ExNotify::Instance().UnRegisterNotify(this);
}

void UI_SpeedItem::Init(std::shared_ptr<UVillaTree> tree_, SpeedOffer offer_, int index) {
    tree = std::move(tree_);
    offer = offer_;
    m_SpeedTime->SetText(LocaleManager::GetString("cs_format_29", ConfigInt(Const::KEY_VILLA_ACCELERATION_TIME)));
    // The count must be fetched before CurrencyTextState, which ends in CurrencyState and reads
    // speedTimes there.
    SpeedTimes(index);
    CurrencyTextState();
}

bool UI_SpeedItem::IsAdv() const {
    return offer.currency == kCurrencyVideo;
}

void UI_SpeedItem::SpeedTimes(int index) {
    speedTimesId = index;
    speedTimes = TimesOf(*tree, index);
    // With 3 uses a day and Times at 1, the text shows 2.
    m_DayTimes->SetText(LocaleManager::GetString("cs_format_30", offer.usesADay - speedTimes->Times));
}

void UI_SpeedItem::CurrencyTextState() {
    VillaLibProxy::Instance().CurrencyIcon(offer.currency, m_MoneyIcon);
    m_SpeedAdv->SetActive(IsAdv());
    m_Gold->SetActive(!IsAdv());
    AdvButtonStat();
    m_MoneyCount->SetText(std::to_string(offer.price));
}

void UI_SpeedItem::CurrencyState() {
    // A balance equal to the price is enough: 20 held pays a price of 20.
    const bool affordable = VillaLibProxy::Instance().CurrencyCount(offer.currency) >= offer.price;
    ColorPrice(*m_MoneyCount, affordable, kShortColor);
    const bool coolingDown = IsAdv() && !m_SpeedText->GetNode().IsActive();
    m_SpeedButton->interactable =
        affordable && offer.usesADay - speedTimes->Times >= 1 && tree->Status == UVillaTree::kGrowing && !coolingDown;
    // The video's face lies over the button and would keep its colour: while the button is disabled it steps aside,
    // so that the button's own grey shows as on its neighbours.
    if (const Ref<Image> face = m_SpeedAdv->GetComponent<Image>())
        face->color = kWhite.WithAlpha(m_SpeedButton->interactable ? 1 : 0);
}

void UI_SpeedItem::AdvButtonStat() {
    const double left = SecondsUntil(tree->SpeedAdvTimeEnd);
    const bool coolingDown = IsAdv() && left > 0;
    m_Time->GetNode().SetActive(coolingDown);
    m_SpeedText->GetNode().SetActive(!coolingDown);
    // Must follow both SetActive calls, since CurrencyState reads the cool-down from whether
    // m_SpeedText is active, not from the clock.
    CurrencyState();
    // Whole seconds first, so that 119.6 s reads "01:59" and never "01:60".
    if (coolingDown)
        m_Time->SetText(Util::CountdownText(left));
}

void UI_SpeedItem::Update() {
    // The tree is null until Init. Priced offers are left out, as they have no countdown to
    // redraw.
    if (IsAdv() && tree)
        AdvButtonStat();
}

void UI_SpeedItem::OnClickButton() {
    if (!IsAdv()) {
        ExchangedDate();
        return;
    }
    // The video may end after this item was rebuilt or destroyed: the reward goes to the tree, and to the item if
    // it is still there.
    const Ref<UI_SpeedItem> item(this);
    // The copied pointer keeps the tree's record alive until the callback has run, whatever
    // becomes of the item.
    const std::shared_ptr<UVillaTree> grown = tree;
    const int index = speedTimesId;
    PlayAdAndReport(
        AdPlacement::VillaGrowingSpeed, GrantOn::Close,
        [item, grown, index] {
            // Costs 0 and passes a cool-down of 5 minutes, 300 s; on false the item is left as it
            // was.
            if (!SpeedTreeUp(*grown, index, kCurrencyVideo, 0, kAdCoolDownSeconds))
                return;
            if (item) {
                // The count is renewed before AdvButtonStat, whose call to CurrencyState works out
                // the uses left.
                item->SpeedTimes(index);
                item->AdvButtonStat();
            }
        },
        CountsFor::QuestsOnly);
}

void UI_SpeedItem::ExchangedDate() {
    // Checked again at the tap against the current balance, so nothing is spent when the money or
    // a use is lacking.
    if (VillaLibProxy::Instance().CurrencyCount(offer.currency) < offer.price || offer.usesADay - speedTimes->Times < 1)
        return;
    SpeedTreeUp(*tree, speedTimesId, offer.currency, offer.price, 0);
    // Renews only the count and its text; the button follows when a currency notification runs
    // CurrencyState.
    SpeedTimes(speedTimesId);
}

} // namespace Quorvane
