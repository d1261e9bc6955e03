/*
 * Runs one line of a festival's exchange list: it shows an item with its price and limit, and
 * trades the festival's currency for it. Init has to run before the other handlers, which read the
 * row and the parsed fields. A tap either exchanges at once or opens the double-gift window, whose
 * GIFT_DOUBLE_STATE answer leads to the same Exchange with its own multiplier. Exchange grants the
 * item first and then books the exchange and its price.
 */
#include "rewards/gifts/exchange_item.h"

#include "channel/event_tracking.h"
#include "foundation/const.h"
#include "foundation/localization/locale_manager.h"
#include "foundation/records/record_list.h"
#include "foundation/resources/bundle_manager.h"
#include "foundation/save/user_manager.h"
#include "foundation/tables/table_manager.h"
#include "foundation/ui/ui_helper.h"
#include "foundation/ui/ui_manager.h"
#include "foundation/util/util.h"
#include "hall/buildings/building_detail_proxy.h"
#include "hall/exhibition_proxy.h"
#include "platform/core/text.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "rewards/dialogs/reward_dialog.h"
#include "rewards/gifts/festival_look.h"

namespace Quorvane {
namespace {

constexpr float kIconSize = 180;
constexpr Color kLimitColor{0.4f, 0.2f, 0, 1};

/// What can be exchanged: the two currencies, then three building skins. The analytics number them from 3.
constexpr int kItems[] = {Const::REWARD_ITEM_GOLD, Const::REWARD_ITEM_DIAMOND, 100004, 100007, 100008};
// An index into kItems, as are the analytics numbers, so reordering that array changes both what
// counts as a skin and what is reported.
constexpr int kFirstSkin = 2;
constexpr int kFirstAction = 3;

std::optional<int> PlaceOf(int itemId) {
    const int* found = std::ranges::find(kItems, itemId);
    return found == std::end(kItems) ? std::nullopt : std::optional<int>(found - kItems);
}

} // namespace

REGISTER_COMPONENT(UI_m_ILogic);

void UI_m_ILogic::OnCreate() {
    UIHelper::AddButtonClick(UIHelper::Get<Button>(GetNode(), "ExchangeBtn"), this, &UI_m_ILogic::OnExchangeClick);
    ExNotify::Instance().RegisterNotify({GIFT_DOUBLE_STATE, GIFT_CHANGED}, &UI_m_ILogic::HandleNotification, this);
}

void UI_m_ILogic::OnDestroy() {
    // The details window destroys its lines whenever it fills the list again, so the handler bound
    // to this object has to go with it.
    ExNotify::Instance().UnRegisterNotify(this);
}

void UI_m_ILogic::Init(std::vector<std::string> fields, const PSpecialGift& gift) {
    exchangeDate = std::move(fields);
    pSpecialGift = &gift;
    // An entry needs all five fields, since at() throws on a shorter one. The fifth is not read
    // here but on a tap.
    itemId_ = ParseInt(exchangeDate.at(0));
    count_ = ParseInt(exchangeDate.at(1));
    cost_ = ParseInt(exchangeDate.at(2));
    limit_ = ParseInt(exchangeDate.at(3));

    const Node& node = GetNode();
    const PItem& item = GetRow<PItem>(itemId_);
    // The count is told by the double-gift dialog that a currency's exchange opens, and by the reward dialog.
    node.Find<Text>("Desc1")->SetText(LocaleManager::GetTableTranslateString(item, "name"));
    node.Find<Text>("Desc2")->SetText(LocaleManager::GetTableTranslateString(item, "desc"));
    ShowFestivalSprite(node.Find<Image>("ExchangeBtn/Coin/Giftlcon"), gift.small_icon);
    const Ref<Image> m_ItemIcon = node.Find<Image>("m_ItemIcon");
    BundleManager::Instance().SetAssetBundleSprite(m_ItemIcon, Const::SPRITE_ATLAS_EXHIBITION, item.icon);
    Util::ScaleIcon(m_ItemIcon, kIconSize, kIconSize);
    UpdateState();
}

void UI_m_ILogic::HandleNotification(const NotifyArgs& args) {
    // Each line hears both messages. A changed balance redraws them all, while a GIFT_DOUBLE_STATE
    // concerns only the line whose node it carries as its second argument, the node that
    // OnExchangeClick sent along. Its first argument is the multiplier.
    if (args.NotifyID == GIFT_CHANGED)
        UpdateState();
    else if (args.Args[1].As<Ref<Node>>() == &GetNode())
        Exchange(args.Args[0].As<int>().value());
}

void UI_m_ILogic::UpdateState() {
    const Node& node = GetNode();
    const Ref<Button> exchangeBtn = node.Find<Button>("ExchangeBtn");
    // Skin() is null for the currencies, so they never count as owned and keep their button. An
    // owned skin shows the "yongyou" node in its place.
    const bool isOwned = Skin() && Hall().GetSkinByProtoId(Skin()->id);
    node.Find("yongyou")->SetActive(isOwned);
    exchangeBtn->SetActive(!isOwned);
    exchangeBtn->interactable = CanExchange();
    node.Find<Text>("ExchangeBtn/Text")->color = CanExchange() ? kWhite : kInertColor;

    const Ref<Text> coinNum = node.Find<Text>("ExchangeBtn/Coin/Giftlcon/CoinNum");
    coinNum->SetText(ToText(cost_));
    // The colours tell what is in the way: the price turns red when the balance is short, and the
    // limit below it when the exchanges are used up.
    coinNum->color = Hall().GetSpecialGiftNum(*pSpecialGift) < cost_ ? kShortColor : kWhite;

    const Ref<Text> xianGou = node.Find<Text>("ExchangeBtn/Coin/XianGou");
    xianGou->SetText(LocaleManager::GetString("string_format_0017", ExchangesMade(), limit_));
    xianGou->color = ExchangesMade() < limit_ ? kLimitColor : kShortColor;
}

void UI_m_ILogic::OnExchangeClick() {
    if (exchangeDate.at(4) == "1") {
        UIManager::Instance().OpenWndBy(Wnd::DoubleGift);
        // The node tells the answer which line it belongs to.
        SendNotification(GIFT_DOUBLE_INIT, ArgList{exchangeDate, &GetNode()});
    } else {
        Exchange(1);
    }
    // Item 100004 is at place 2 and is reported as action 5. This counts taps, so it is sent even
    // when the double-gift window leads to no exchange.
    if (const std::optional<int> place = PlaceOf(itemId_))
        EventTracking::OnTheDragonBoatFestivalEvent(kFirstAction + *place, pSpecialGift->id);
}

void UI_m_ILogic::Exchange(int multiplier) {
    // The festival, and the balance with it, may have ended while the window was open.
    if (!CanExchange())
        return;
    ShowRewardDialog(itemId_, count_ * multiplier);
    // With a count of 10 and a multiplier of 2 the player gets 20, while AddItemDate still takes
    // the price once and counts one exchange.
    SaveReward(count_ * multiplier);
    AddItemDate();
}

void UI_m_ILogic::SaveReward(int amount) const {
    if (itemId_ == Const::REWARD_ITEM_GOLD) {
        Hall().AddCoin(amount);
        SendNotification(GOLD_CHANGED);
    } else if (itemId_ == Const::REWARD_ITEM_DIAMOND) {
        Hall().AddDiamond(amount);
        SendNotification(DIAMOND_CHANGED);
    } else if (const PBuildingSkin* skin = Skin()) {
        // A skin is unlocked as a whole, so the amount plays no part.
        BuildingDetailProxy::Instance().ExchangeUnlock_Buy(*skin);
    }
    MarkSaveChanged();
}

void UI_m_ILogic::AddItemDate() const {
    // Read without a null test, because Exchange comes here only after CanExchange has found the
    // record.
    auto& counts = Hall().GetGiftDate(pSpecialGift->id)->giftDate;
    const std::shared_ptr<UItemDate> known = FindRecord(counts, &UItemDate::itemID, itemId_);
    // The first exchange of an item finds no entry and appends one. The list is held by reference,
    // so the entry lands in the festival's own record.
    ++(known ? known : AddRecord(counts, {.itemID = itemId_}))->exCount;
    // The price is paid through the call that also credits drops: a cost of 50 goes in as -50.
    ExhibitionProxy::Instance().PickupGift(-cost_, *pSpecialGift);
}

int UI_m_ILogic::ExchangesMade() const {
    const std::shared_ptr<UGiftDate> record = Hall().GetGiftDate(pSpecialGift->id);
    const std::shared_ptr<UItemDate> made =
        record ? FindRecord(record->giftDate, &UItemDate::itemID, itemId_) : nullptr;
    return made ? made->exCount : 0;
}

bool UI_m_ILogic::CanExchange() const {
    const std::shared_ptr<UGiftDate> record = Hall().GetGiftDate(pSpecialGift->id);
    // A balance equal to the price is enough, but a limit of 3 with 3 exchanges made is not.
    // Without a record nothing can be exchanged.
    return record && record->pickUpCount >= cost_ && ExchangesMade() < limit_;
}

const PBuildingSkin* UI_m_ILogic::Skin() const {
    // An item that is not in kItems falls back to place 0 and so is treated like a currency, as no
    // skin.
    if (PlaceOf(itemId_).value_or(0) < kFirstSkin)
        return nullptr;
    const auto& skins = Rows<PBuildingSkin>();
    // The item and skin tables are joined by name, so a skin's name must be the same in both.
    const auto found = std::ranges::find(skins, GetRow<PItem>(itemId_).name, &PBuildingSkin::name);
    return found == skins.end() ? nullptr : &*found;
}

} // namespace Quorvane
