/*
 * Prices a piece by scaling its base price with a percentage, found by way of the stone core's
 * colour score, and sorts prices into three sale animations.
 */
#include "foundation/util/jade_price.h"

#include <stdexcept>

#include "foundation/tables/table_manager.h"
#include "stone/booth/booth_manager.h"

namespace Quorvane::Util {
namespace {

constexpr float kHighestSmallSale = 10;
constexpr float kLowestLargeSale = 100;

} // namespace

int GetJadePrice(const PSellPrice& pSellPrice) {
    const std::shared_ptr<UStone> stone = BoothManager::Instance().CurrentUStone();
    if (!stone)
        throw std::logic_error("a piece has no price without a stone in the booth");
    return GetJadePrice(pSellPrice, stone->CoreId);
}

int GetJadePrice(const PSellPrice& pSellPrice, int coreId) {
    const int percent = GetRow<PColorJadeRate>(GetRow<PStoneCore>(coreId).color_score).rate;
    // A base price of 250 at a rate of 120 gives 300. The product is a float, so no fraction is
    // lost before rounding.
    return RoundToInt(pSellPrice.Sell_Price * static_cast<float>(percent) / 100);
}

std::string GetSaleAnimType(float sellPrice) {
    // 10 still gives "a", 99.5 gives "b" and 100 gives "c".
    if (sellPrice <= kHighestSmallSale)
        return "a";
    return sellPrice < kLowestLargeSale ? "b" : "c";
}

} // namespace Quorvane::Util
