#pragma once

#include <string_view>
#include <vector>

// What a redeem code brings. The text comes from the back end, so whatever cannot be used is skipped.
namespace Quorvane {

struct PItem;

struct GiftInfo {
    int gid = 0;
    int count = 0;
};

struct RewardInfo {
    const PItem* item = nullptr;
    int count = 0;
};

/// "id,count|id,count".
std::vector<GiftInfo> ParseGifts(std::string_view text);

/// Opens the packs among the gifts.
std::vector<RewardInfo> ParseRewards(const std::vector<GiftInfo>& gifts);

/// Gold, without experience; diamonds; or the building skin of the item's name.
void AddRewardToPlayer(const std::vector<RewardInfo>& rewards);

} // namespace Quorvane
