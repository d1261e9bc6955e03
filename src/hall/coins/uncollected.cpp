// What lies on the hall's floors goes into the save at every pause, and comes back when the hall is built.
// A text holds one item for each object, "x_y" or "x_y_detail", joined by "|".

#include "activity_halls/five_bull/wu_niu_ctrl.h"
#include "dig/shop/dig_shop_ctrl.h"
#include "foundation/records/calendar.h"
#include "foundation/save/user_manager.h"
#include "foundation/tables/table_manager.h"
#include "hall/coins/coins.h"
#include "hall/coins/gift_drops.h"
#include "hall/exhibition_ctrl.h"
#include "hall/tables/exhibition_table_ctrl.h"
#include "platform/core/format.h"
#include "platform/core/text.h"
#include "platform/physics/collider_2d.h"

namespace Quorvane {
namespace {

// One object read back from a text. The detail is empty for table coins, a cashier's number for
// shop coins and a template's name for gifts.
struct SavedItem {
    Vec3 position;
    std::string detail;
};

/// One that is flying away, or only waits to be destroyed, has been paid for already.
bool IsStillLying(const Node& object) {
    // FlyAway switches the collider off, and an unseen pick-up makes the coin inactive. Both have
    // to be checked.
    const Ref<Collider2D> collider = object.FindInChildren<Collider2D>();
    return object.IsActive() && collider && collider->IsEnabled();
}

// Appends to the text, so callers clear it first. A coin at (1.5, -2) of cashier 3 becomes
// "1.5000_-2.0000_3", with a "|" before it unless it is the first.
void WriteItem(std::string& text, const Node& object, std::string_view detail = {}) {
    if (!IsStillLying(object))
        return;
    if (!text.empty())
        text += '|';
    text += Format("{0:N4}_{1:N4}", object.Position().x, object.Position().y);
    if (!detail.empty())
        text += Format("_{0}", detail);
}

void WriteCoins(std::string& text, Ref<Node> anchor, std::string_view detail = {}) {
    for (const Ref<Node>& coin : anchor->Children())
        WriteItem(text, *coin, detail);
}

std::optional<SavedItem> ReadItem(std::string_view item) {
    const std::vector<std::string> parts = Split(item, '_');
    // A place needs both x and y. The detail may be missing.
    if (parts.size() < 2)
        return std::nullopt;
    // Takes out separators of thousands, so that "1,234.5000" is read as 1234.5.
    const std::optional<float> x = TryParseFloat(ReplaceAll(parts[0], ",", ""));
    const std::optional<float> y = TryParseFloat(ReplaceAll(parts[1], ",", ""));
    if (!x || !y)
        return std::nullopt;
    // The detail is put together again, because a template's name may hold "_" itself:
    // "1.0000_2.0000_Gift_A" gives the detail "Gift_A". The depth is not saved and comes back as
    // 0.
    return SavedItem{{*x, *y, 0}, Join({parts.begin() + 2, parts.end()}, "_")};
}

/// Empties the text.
std::vector<SavedItem> TakeItems(std::string& text) {
    std::vector<SavedItem> items;
    // The exchange empties the saved text before anything is read. RestoreFloors runs twice while
    // the hall is built, and the second run would otherwise lay each object again.
    for (const std::string& item : SplitNonEmpty(std::exchange(text, {}), '|')) {
        // An item that cannot be read is logged and dropped, and the rest are still restored.
        if (const std::optional<SavedItem> read = ReadItem(item))
            items.push_back(*read);
        else
            Log::Error("the saved place \"{}\" cannot be read", item);
    }
    return items;
}

void RestoreCoins(std::string& text, Ref<Node> anchor) {
    for (const SavedItem& item : TakeItems(text))
        NewCoin(anchor, item.position);
}

// All cashiers share one text, so the detail says under which anchor a coin belongs. A coin whose
// cashier has no anchor is not laid again.
void RestoreShopCoins() {
    const auto& anchors = DigShopCtrl::Instance().AwardGoldTransDict;
    for (const SavedItem& item : TakeItems(Hall().DigShop.NoPickedUpGolds)) {
        if (const auto cashier = anchors.find(TryParseInt(item.detail).value_or(0)); cashier != anchors.end())
            NewCoin(cashier->second, item.position);
    }
}

// The first row with this template decides: its festival is either running now, or the answer is
// nothing.
const PSpecialGift* RunningFestivalOf(std::string_view templateName) {
    for (const PSpecialGift& gift : Rows<PSpecialGift>()) {
        if (gift.prefab_name == templateName)
            return Period::Parse(gift.time).Contains(DateTime::Now()) ? &gift : nullptr;
    }
    return nullptr;
}

} // namespace

// Rewrites the texts from what lies in the scene at this moment. Gold in flight is not among it,
// which is why StoreFloors lands it first.
void ExhibitionCtrl::SaveNoPickedUpGolds() {
    for (const Ref<ExhibitionTableCtrl>& ctrl : TableList) {
        // A table without a record has nowhere to keep its coins.
        if (ctrl->table) {
            ctrl->table->NoPickedUpGolds.clear();
            WriteCoins(ctrl->table->NoPickedUpGolds, ctrl->awardGoldTrans);
        }
    }

    Hall().DigShop.NoPickedUpGolds.clear();
    // The cashier's number goes with each coin, for RestoreShopCoins to read.
    for (const auto& [cashier, anchor] : DigShopCtrl::Instance().AwardGoldTransDict)
        WriteCoins(Hall().DigShop.NoPickedUpGolds, anchor, ToText(cashier));

    Hall().WuNiuRoom.NoPickedUpGolds.clear();
    if (const Ref<Node> anchor = WuNiuCtrl::Instance().AwardGoldTrans)
        WriteCoins(Hall().WuNiuRoom.NoPickedUpGolds, anchor);
}

void ExhibitionCtrl::SaveNoPickedUpGift() {
    for (const Ref<ExhibitionTableCtrl>& ctrl : TableList) {
        if (!ctrl->table)
            continue;
        ctrl->table->NoPickedUpGift.clear();
        for (const Ref<Node>& drop : GiftDrops(ctrl->GetNode()))
            WriteItem(ctrl->table->NoPickedUpGift, *drop, GiftTemplateName(*drop));
    }
}

void ExhibitionCtrl::InitNoPickedUpGolds() {
    for (const Ref<ExhibitionTableCtrl>& ctrl : TableList) {
        // A table that has no record yet is passed over with its text untouched, and the second
        // RestoreFloors picks it up.
        if (ctrl->table)
            RestoreCoins(ctrl->table->NoPickedUpGolds, ctrl->awardGoldTrans);
    }
    RestoreShopCoins();
    if (const Ref<Node> anchor = WuNiuCtrl::Instance().AwardGoldTrans)
        RestoreCoins(Hall().WuNiuRoom.NoPickedUpGolds, anchor);
    // The texts were emptied by the reading, which is itself a change to the save.
    MarkSaveChanged();
}

void ExhibitionCtrl::InitNoPickedUpGift() {
    for (const Ref<ExhibitionTableCtrl>& ctrl : TableList) {
        if (!ctrl->table)
            continue;
        for (const SavedItem& item : TakeItems(ctrl->table->NoPickedUpGift)) {
            // The text has been emptied by now, so drops of a festival that has ended are not laid
            // and not kept.
            if (const PSpecialGift* gift = RunningFestivalOf(item.detail))
                LayGiftDrop(*gift, ctrl->GetNode(), item.position);
        }
    }
}

void ExhibitionCtrl::RemoveAllGift(const PSpecialGift& pSpecialGift) {
    for (const Ref<ExhibitionTableCtrl>& ctrl : TableList) {
        // GiftDrops returns a list of its own, so destroying a drop does not disturb the loop.
        for (const Ref<Node>& drop : GiftDrops(ctrl->GetNode())) {
            if (GiftTemplateName(*drop) == pSpecialGift.prefab_name)
                drop->Destroy();
        }
    }
}

} // namespace Quorvane
