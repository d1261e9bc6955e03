/*
 * Runs the window where koi are bought and levelled and where an ad triples the essence for a
 * while. The window's logic shows the yield, the ad button or the triple countdown, and builds one
 * row for each koi kind in the table. A row takes the payment, stores the koi in `FishPondCtrl`
 * and then sends a level-up notification, which makes the window work out the yield again. Feeding
 * and triple times live in `Hall().Villa`; the window reads them and writes the triple values when
 * an ad has been granted.
 */
#include "garden/pond/windows/fish_level_window.h"

#include <algorithm>

#include "channel/event_tracking.h"
#include "channel/reported_ad.h"
#include "foundation/const.h"
#include "foundation/localization/locale_manager.h"
#include "foundation/notify/ex_notify.h"
#include "foundation/resources/bundle_manager.h"
#include "foundation/save/user_manager.h"
#include "foundation/sound/sound_manager.h"
#include "foundation/tables/table_manager.h"
#include "foundation/ui/ui_helper.h"
#include "garden/pond/fish_pond_ctrl.h"
#include "garden/villa_lib_proxy.h"
#include "guide/beginner_guide_proxy.h"
#include "hall/records/exhibition.h"
#include "platform/core/format.h"
#include "platform/core/text.h"
#include "platform/core/time.h"
#include "platform/scene/template.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

namespace Quorvane {
namespace {

constexpr int kTriple = 3;
constexpr float kSecondsInMinute = 60;
constexpr Color kUnaffordable{1, 0.3f, 0.3f, 1};
constexpr Color kAffordable{1, 1, 1, 1};

float TickMinutes() {
    return FishPondCtrl::Instance().FeedFishAddEssenceTime() / kSecondsInMinute;
}

/// The price's currency on an icon, and its amount, red when the player holds less.
void ShowPrice(const MoneyInfo& price, Ref<Image> icon, Ref<Text> amount) {
    // With no table row for the currency the icon stays as it is, but the amount is still shown.
    if (const PItem* currency = FindRow<PItem>(price.MoneyType))
        BundleManager::Instance().SetAssetBundleSprite(icon, Const::SPRITE_ATLAS_EXHIBITION, currency->icon);
    amount->SetText(ToText(price.Counts));
    amount->color =
        FishPondCtrl::Instance().CurrencyMoneyCount(price.MoneyType) < price.Counts ? kUnaffordable : kAffordable;
}

} // namespace

REGISTER_COMPONENT(UI_VillaFishLevelLogic);
REGISTER_COMPONENT(UIFishLevelItem);

void UI_VillaFishLevel::Init() {
    FindWidget(m_Giftlcon, "Root/Collect/Coin/m_Giftlcon");
    FindWidget(m_CoinNum, "Root/Collect/Coin/m_Giftlcon/m_CoinNum");
    FindWidget(m_TripleAnim, "Root/Collect/Coin/m_Giftlcon/m_TripleAnim");
    FindWidget(m_AlreadyStopText, "Root/Collect/Coin/m_Giftlcon/m_AlreadyStopText");
    FindWidget(m_TimeDesText, "Root/Collect/Coin/m_TimeDesText");
    FindWidget(m_AdTripleBtn, "Root/Collect/ADGroup/m_AdTripleBtn");
    FindWidget(m_ADCountText, "Root/Collect/ADGroup/m_ADCountText");
    FindWidget(m_TripleTimeSlider, "Root/Collect/ADGroup/m_TripleTimeSlider");
    FindWidget(m_TimeText, "Root/Collect/ADGroup/m_TripleTimeSlider/m_TimeText");
    FindWidget(m_Content, "Root/Collect/m_Content");
    FindWidget(m_ScrollView, "Root/Collect/m_Content/m_ScrollView");
    FindWidget(m_CloseBtn, "Root/m_CloseBtn");
    FindWidget(m_Item, "Root/m_Item");
    FindWidget(m_ItemIcon, "Root/m_Item/m_ItemIcon");
}

void UI_VillaFishLevelLogic::SetInterestNotify() {
    mNotificationList = {VILLA_FISHPOND_FISH_LEVELUP, VILLA_FISHPOND_FISHFOOD_TIME};
}

void UI_VillaFishLevelLogic::Ready() {
    villa = &Hall().Villa;
    UIHelper::AddButtonClick(m_CloseBtn, this, &UI_VillaFishLevelLogic::CloseSelf);
    UIHelper::AddButtonClick(m_AdTripleBtn, this, &UI_VillaFishLevelLogic::OnAdTripleClick);
    // The order matters twice. `RefreshAdGroup` decides whether the slider is visible, and
    // `RefreshTripleCountdown` does nothing while it is hidden; the list must be filled before the
    // guide looks for a button and a row in it.
    RefreshProduce();
    RefreshAdGroup();
    RefreshFishList();
    RefreshTripleCountdown();

    const Node& content = m_ScrollView->content->GetNode();
    BeginnerGuideProxy::Instance().CheckGuide(
        GuideStep::D_First_CatchFish,
        {content.FindInChildren<Button>(), content.FindInChildren<UIFishLevelItem>(), m_CloseBtn});
}

void UI_VillaFishLevelLogic::HandleNotification(const NotifyArgs& args) {
    RefreshProduce();
    // A koi's new level changes the yield but not the ad group, which depends on the feeding and
    // triple times and on the ads used.
    if (args.NotifyID == VILLA_FISHPOND_FISHFOOD_TIME)
        RefreshAdGroup();
}

void UI_VillaFishLevelLogic::Update() {
    lastRefresTime += Time::Delta();
    if (lastRefresTime < 1)
        return;
    // The part beyond a full second is kept, so the countdown does not drift.
    lastRefresTime -= 1;
    RefreshTripleCountdown();
}

void UI_VillaFishLevelLogic::RefreshProduce() {
    FishPondCtrl& pond = FishPondCtrl::Instance();
    m_TimeDesText->SetText(LocaleManager::GetString("string_format_0018", TickMinutes()));
    const bool feeding = villa->FeedFishEssenceTime > 0;
    const bool tripled = villa->FeedFishTripleTime > 0;
    m_TripleAnim->SetActive(feeding && tripled);
    m_AlreadyStopText->SetActive(!feeding);
    // Shows the yield of one tick: 40 becomes 120 while a triple period runs, and without a
    // feeding it is 0 whatever the koi could give.
    m_CoinNum->SetText(feeding ? ToText(pond.GetProduceEssenceCount() * (tripled ? kTriple : 1)) : "0");
}

void UI_VillaFishLevelLogic::RefreshAdGroup() {
    const int allowed = FishPondCtrl::Instance().FeedFishTripleNum();
    const int used = villa->FeedFishTripleNum;
    m_ADCountText->SetText(LocaleManager::GetString("string_format_0001", allowed - used));
    // Slider and button take turns. Triple time that is left shows the slider while a feeding runs
    // or ads remain; otherwise the button shows, and it can't be pressed once the ads are used up.
    // With 5 allowed and 2 used, the text counts 3.
    const bool counting = villa->FeedFishTripleTime > 0 && (villa->FeedFishEssenceTime > 0 || used < allowed);
    m_TripleTimeSlider->GetNode().SetActive(counting);
    m_AdTripleBtn->GetNode().SetActive(!counting);
    m_AdTripleBtn->interactable = used < allowed;
}

void UI_VillaFishLevelLogic::RefreshFishList() {
    const Ref<Node> content = Ref<Node>(m_ScrollView->content->GetNode());
    content->DestroyChildren();
    for (const PVillaFairyFishLevel& kind : Rows<PVillaFairyFishLevel>()) {
        const Ref<Node> row = Instantiate(*m_Item, content);
        row->SetActive(true);
        // `Init` writes to widgets that the row finds in its `OnCreate`, so the row has to exist
        // first. It also keeps the address of `kind`, so the table's rows must outlive the list.
        row->GetComponent<UIFishLevelItem>()->Init(row, kind);
    }
}

void UI_VillaFishLevelLogic::RefreshTripleCountdown() {
    // A hidden slider means there is no countdown to draw.
    if (!m_TripleTimeSlider->GetNode().IsActiveInScene() || !m_TripleTimeSlider->IsEnabled())
        return;
    const float left = std::max(0.0f, villa->FeedFishTripleTime);
    m_TripleTimeSlider->SetValue(left / float(FishPondCtrl::Instance().FeedFishTripleTime()));
    const int whole = int(left);
    // 150.7 s left is cut to 150 and reads 02:30.
    m_TimeText->SetText(Format("{0:00}:{1:00}", whole / 60 % 60, whole % 60));
    // At zero `RefreshAdGroup` hides the slider, so later calls return at the top and this change
    // is made once for each period. The yield is drawn again because it is no longer tripled.
    if (left <= 0) {
        RefreshAdGroup();
        RefreshProduce();
    }
}

void UI_VillaFishLevelLogic::OnAdTripleClick() {
    if (villa->FeedFishTripleNum >= FishPondCtrl::Instance().FeedFishTripleNum())
        return;
    // Refused before the ad starts, so no ad is spent on a triple period while nothing is being
    // produced.
    if (villa->FeedFishEssenceTime <= 0) {
        UIHelper::ShowTips("string_tips_0002");
        return;
    }
    // The window may be closed by the time the ad ends. The grant therefore goes to the garden's
    // record directly, and `self` is tested before the widgets are touched.
    const Ref<UI_VillaFishLevelLogic> self(this);
    PlayAdAndReport(
        AdPlacement::FishPondTripleTime, GrantOn::Close,
        [self] {
            UVilla& garden = Hall().Villa;
            // A full period, whatever was left of the last one.
            garden.FeedFishTripleTime = float(FishPondCtrl::Instance().FeedFishTripleTime());
            ++garden.FeedFishTripleNum;
            UserManager::Instance().MaybeChanged(false);
            if (!self)
                return;
            // Puts the timer at its threshold, so the next `Update` draws the new countdown
            // without waiting up to a second.
            self->lastRefresTime = 1;
            self->RefreshAdGroup();
            self->RefreshProduce();
        },
        CountsFor::QuestsOnly);
}

void UIFishLevelItem::Init(Ref<Node> row, const PVillaFairyFishLevel& kind) {
    child = row;
    pFishLevel = &kind;
    // `RefreshDes` looks up the owned koi in `fishInfo`, which `DateInit` then reads, so it has to
    // come first.
    RefreshDes();
    DateInit();
}

void UIFishLevelItem::OnButtonClick() {
    const int level = fishInfo ? fishInfo->Level : 0;
    const std::vector<std::string> prices = Split(pFishLevel->cost, ',');
    // The entry at the present level is the price of the next one, and a koi not yet owned counts
    // as level 0. With five entries, levels 0 to 3 can buy using entries 0 to 3; level 4 is the
    // top, and the fifth entry is not charged.
    if (level >= int(prices.size()) - 1) {
        UIHelper::ShowTips("string_tips_0003");
        return;
    }
    const MoneyInfo price = ParseMoneyInfo(prices.at(level));
    // The guide's free koi: no price is asked, once.
    const bool free = std::exchange(adv, false);
    if (!free) {
        // Too little money ends the click without a message; the amount is already shown in red.
        if (FishPondCtrl::Instance().CurrencyMoneyCount(price.MoneyType) < price.Counts)
            return;
        VillaLibProxy::Instance().ChangeCurrency(price.MoneyType, -price.Counts);
    }
    if (fishInfo)
        fishInfo = std::make_shared<FishInfo>(fishInfo->ID, fishInfo->Level + 1);
    else
        fishInfo = std::make_shared<FishInfo>(pFishLevel->id, 1);
    FishPondCtrl::Instance().ChangeFishinfo(fishInfo);
    // Sent after the koi is stored, since the window answers by asking the pond for its yield.
    SendNotification(VILLA_FISHPOND_FISH_LEVELUP, ArgList{pFishLevel->id, fishInfo->Level});
    PostSound("Play_FishLevelUp");
    DateInit();
    RefreshDes();
    EventTracking::OnGardenLevelUpEvent(Format("{0}_{1}", pFishLevel->name, fishInfo->Level), "0", "0");
}

void UIFishLevelItem::OnCreate() {
    FindParts();
    UIHelper::AddButtonClick(exchangeBtn, this, &UIFishLevelItem::OnButtonClick);
    ExNotify::Instance().RegisterNotify({GOLD_CHANGED, DIAMOND_CHANGED}, &UIFishLevelItem::OnNotify, this);
}

void UIFishLevelItem::OnDestroy() {
    ExNotify::Instance().UnRegisterNotify(this);
}

void UIFishLevelItem::OnNotify(const NotifyArgs& /*args*/) {
    // A currency change can arrive before `Init` has named the kind, and `DateInit` needs it.
    // Afterwards each change recolours the price.
    if (pFishLevel)
        DateInit();
}

void UIFishLevelItem::FindParts() {
    const Node& row = GetNode();
    desc2 = row.Find<Text>("Desc2");
    desc1 = row.Find<Text>("Desc1");
    coinNum = row.Find<Text>("ExchangeBtn/Coin/Giftlcon/CoinNum");
    duiHuan = row.Find<Text>("ExchangeBtn/Text");
    yongYou = row.Find("yongyou");
    exchangeBtn = row.Find<Button>("ExchangeBtn");
    giftlcon = row.Find<Image>("ExchangeBtn/Coin/Giftlcon");
    m_ItemIcon = row.Find<Image>("m_ItemIcon");
    FhisLevel = row.Find<Image>("FishLevel");
    FishLevelText = row.Find<Text>("FishLevel/FishLevelText");
    BlackGround = row.GetComponent<Image>();
}

void UIFishLevelItem::DateInit() {
    BundleManager& bundles = BundleManager::Instance();
    const std::vector<std::string> prices = Split(pFishLevel->cost, ',');
    const bool owned = fishInfo != nullptr;
    const int level = owned ? fishInfo->Level : 0;
    // The same limit as in `OnButtonClick`, so the button disappears at the level where a click
    // would be refused.
    const bool top = owned && level >= int(prices.size()) - 1;

    bundles.SetAssetBundleSprite(m_ItemIcon, Const::SPRITE_ATLAS_EXHIBITION_WALL,
                                 owned ? pFishLevel->icon : "锦鲤_未获得");
    yongYou->SetActive(top);
    exchangeBtn->GetNode().SetActive(!top);
    FhisLevel->GetNode().SetActive(owned);
    bundles.SetAssetBundleSprite(BlackGround, Const::SPRITE_ATLAS_EXHIBITION, top ? "升级底板_已满级" : "升级底板");
    // A koi not yet owned has no level to show, so its label is hidden and left unfilled.
    if (owned) {
        bundles.SetAssetBundleSprite(FhisLevel, Const::SPRITE_ATLAS_EXHIBITION_WALL, top ? "等级标签_MAX" : "等级标签");
        FishLevelText->SetText(LocaleManager::GetString("cs_format_3", level));
    }
    if (!top) {
        duiHuan->SetText(LocaleManager::GetString(owned ? "prefab_text_47_btn" : "prefab_text_7_btn"));
        // An unowned koi shows entry 0, and one at level 2 shows entry 2, the price of level 3.
        ShowPrice(ParseMoneyInfo(prices.at(level)), giftlcon, coinNum);
    }
}

void UIFishLevelItem::RefreshDes() {
    const auto& owned = FishPondCtrl::Instance().GetFishInfos();
    const auto found = std::ranges::find(owned, pFishLevel->id, [](const auto& fish) { return fish->ID; });
    // Stays null when the pond has no koi of this kind, which the rest of the row takes as not
    // owned.
    fishInfo = found != owned.end() ? *found : nullptr;
    const int level = fishInfo ? fishInfo->Level : 0;
    const std::vector<int> essence = ParseInts(pFishLevel->essence, ',');
    desc1->SetText(LocaleManager::GetTableTranslateString(pFishLevel, "name"));
    // The level picks the number from the list: level 3 shows the fourth. A list too short for the
    // level gives 0 instead of a read past its end.
    desc2->SetText(Format(LocaleManager::GetTableTranslateString(pFishLevel, "desc"), TickMinutes(),
                          level < int(essence.size()) ? essence[level] : 0));
}

} // namespace Quorvane
