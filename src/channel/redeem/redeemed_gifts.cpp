/*
 * Turns gift text into credited rewards in three steps: text to id and count pairs, pairs to item
 * rows with packs opened, and rows to coins, diamonds or a skin. Entries that cannot be parsed or
 * have no row drop out without stopping the rest.
 */
#include "channel/redeem/redeemed_gifts.h"

#include "foundation/const.h"
#include "foundation/notify/ex_notify.h"
#include "foundation/save/user_manager.h"
#include "foundation/tables/table_manager.h"
#include "hall/buildings/building_detail_proxy.h"
#include "platform/core/math.h"
#include "platform/core/text.h"

namespace Quorvane {
namespace {

// A piece counts only if it has exactly two halves and both are integers. With ',' the text
// "3,10|x,2|7" gives just {3, 10}.
std::vector<GiftInfo> ParsePairs(std::string_view text, char separator) {
    std::vector<GiftInfo> pairs;
    for (const std::string& piece : Split(text, '|')) {
        const std::vector<std::string> halves = Split(piece, separator);
        const std::optional<int> id = TryParseInt(halves.front());
        const std::optional<int> count = TryParseInt(halves.back());
        if (halves.size() == 2 && id && count)
            pairs.push_back({*id, *count});
    }
    return pairs;
}

// An unknown name unlocks nothing; among equal names the first row wins.
void GrantSkinNamed(const std::string& name) {
    const auto& skins = Rows<PBuildingSkin>();
    if (const auto skin = std::ranges::find(skins, name, &PBuildingSkin::name); skin != skins.end())
        BuildingDetailProxy::Instance().ExchangeUnlock_Buy(*skin);
}

} // namespace

std::vector<GiftInfo> ParseGifts(std::string_view text) {
    return ParsePairs(text, ',');
}

std::vector<RewardInfo> ParseRewards(const std::vector<GiftInfo>& gifts) {
    std::vector<RewardInfo> rewards;
    for (const GiftInfo& gift : gifts) {
        const PItem* item = FindRow<PItem>(gift.gid);
        if (!item)
            continue;
        if (item->type == PItem::kSingleItem) {
            rewards.push_back({item, gift.count});
            continue;
        }
        // Two packs holding "11:5" give one reward of ten of item 11. Packs are opened one level
        // deep, and repeated items stay separate entries.
        for (const GiftInfo& packed : ParsePairs(item->items, ':')) {
            if (const PItem* packedItem = FindRow<PItem>(packed.gid))
                rewards.push_back({packedItem, SaturatedProduct(packed.count, gift.count)});
        }
    }
    return rewards;
}

void AddRewardToPlayer(const std::vector<RewardInfo>& rewards) {
    for (const auto& [item, count] : rewards) {
        if (item->id == Const::REWARD_ITEM_GOLD) {
            Hall().AddCoin(count, UExhibition::kPlainGold);
            SendNotification(UPDATE_HEADER_GOLD);
        } else if (item->id == Const::REWARD_ITEM_DIAMOND) {
            Hall().AddDiamond(count);
            SendNotification(DIAMOND_CHANGED);
        } else {
            // The count plays no part for a skin.
            GrantSkinNamed(item->name);
        }
    }
}

} // namespace Quorvane
