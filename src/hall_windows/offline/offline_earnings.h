#pragma once

#include <string_view>

namespace Quorvane {

/// The words that the running total is logged under after the tables, the stone shop and the five-bull hall.
struct OfflineEarningsLog {
    std::string_view tables;
    std::string_view digShop;
    std::string_view wuNiu;
};

/// The whole minutes of the absence that has just ended, no more than the configuration lets earn.
int OfflineEarningMinutes();

/// What the hall makes in `minutes` without the player, with the VIP's offline bonus: the tables at work, the stone
/// shop, the open five-bull hall and the building skins in use. The hall pays it in gold, the garden in essence.
int OfflineEarningsOf(int minutes, const OfflineEarningsLog& log);

} // namespace Quorvane
