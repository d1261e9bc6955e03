/*
 * Carries a prize from the table to the player's balance. PrizePool filters the rows, RollPrize
 * draws one by weight, and OpenPrize sends its id to the pop-up, which calls DrawAmount and then
 * Jiangli. AmountsOf and DrawAmount read the same Count text and scale it alike, so a drawn amount
 * lies within the listed range while the star count stays the same.
 */
#include "rewards/prizes/prize.h"

#include <limits>

#include "dig/shop/dig_shop_proxy.h"
#include "foundation/const.h"
#include "foundation/resources/bundle_manager.h"
#include "foundation/save/user_manager.h"
#include "foundation/tables/table_data.h"
#include "foundation/ui/ui_manager.h"
#include "foundation/util/util.h"
#include "hall/exhibition_proxy.h"
#include "platform/core/math.h"
#include "platform/core/random.h"
#include "platform/core/text.h"
#include "platform/ui/image.h"

namespace Quorvane {
namespace {

constexpr const char* kUnknownKind = "表格没有配置相关奖励类型";

// Gold is multiplied by the stars, so 100 becomes 300 at 3 stars; other kinds keep a factor of 1.
// The product saturates instead of overflowing.
int Multiplied(const PWeightRew& prize, int count) {
    return SaturatedProduct(prize.item_type == PWeightRew::kGold ? Hall().GetStars() : 1, count);
}

// Null stands for a kind without a picture; TuPian then logs and leaves the image as it was.
const char* AtlasOf(const PWeightRew& prize) {
    switch (prize.item_type) {
    case PWeightRew::kHelpStone:
        return Const::SPRITE_ATLAS_SLICE_STONE;
    case PWeightRew::kDigTime:
        return Const::SPRITE_ATLAS_DIG_CHIP;
    case PWeightRew::kGold:
    case PWeightRew::kTourBus:
    case PWeightRew::kDiamonds:
        return Const::SPRITE_ATLAS_EXHIBITION;
    default:
        return nullptr;
    }
}

void AddCoinFun(int add) {
    Hall().AddCoin(add);
    SendNotification(UPDATE_HEADER_GOLD);
}

void AdddiamondFun(int add) {
    Hall().AddDiamond(add);
    SendNotification(DIAMOND_CHANGED);
}

} // namespace

std::vector<const PWeightRew*> PrizePool(PWeightRew::Pool pool) {
    // These point into the table itself, and the wheel keeps them, so the rows must stay where
    // they are.
    std::vector<const PWeightRew*> prizes;
    for (const PWeightRew& row : Rows<PWeightRew>()) {
        if (row.type == pool)
            prizes.push_back(&row);
    }
    return prizes;
}

int RollPrize(const std::vector<const PWeightRew*>& pool) {
    float remaining = 0;
    for (const PWeightRew* prize : pool)
        remaining += prize->rank;
    for (const PWeightRew* prize : pool) {
        // The last row takes whatever rounding has left over.
        if (Random::Range(0.0f, remaining) <= prize->rank || prize == pool.back())
            return prize->id;
        // Shrinking the total keeps the chances in proportion: with ranks 20, 30 and 50, the
        // second row wins 30/80 of the remaining 80%, which is 30% overall.
        remaining -= prize->rank;
    }
    return 0;
}

PrizeAmounts AmountsOf(const PWeightRew& prize) {
    // A single number is both first and last, so "5" gives 5 and 5. A list that parses to nothing
    // throws at at(0).
    const std::vector<int> counts = ParseInts(prize.Count, ',');
    return {Multiplied(prize, counts.at(0)), Multiplied(prize, counts.back())};
}

int DrawAmount(const PWeightRew& prize) {
    const std::vector<int> counts = ParseInts(prize.Count, ',');
    // The upper bound is exclusive, hence the + 1. Stars multiply after the draw, so "10,20" at 3
    // stars gives 30, 33 and so on up to 60.
    return Multiplied(prize, Random::Range(counts.at(0), counts.back() + 1));
}

void Jiangli(const PWeightRew& prize, int amount) {
    switch (prize.item_type) {
    case PWeightRew::kHelpStone:
        // The GM tool's unlimited help is the lowest number there is.
        if (Player().iHelpStoneCount > std::numeric_limits<int>::min())
            --Player().iHelpStoneCount;
        break;
    case PWeightRew::kGold:
        AddCoinFun(amount);
        break;
    case PWeightRew::kTourBus:
        ExhibitionProxy::Instance().StartTourBus();
        break;
    case PWeightRew::kDigTime:
        DigShopProxy::Instance().AddTimes(1);
        break;
    case PWeightRew::kDiamonds:
        AdddiamondFun(amount);
        break;
    default:
        Log::Error(kUnknownKind);
    }
    // Reached from each branch, even the unknown kind that only logs.
    MarkSaveChanged();
}

void TuPian(Ref<Image> image, const PWeightRew& prize, float boxSize) {
    const char* atlas = AtlasOf(prize);
    if (!atlas) {
        Log::Error(kUnknownKind);
        return;
    }
    BundleManager::Instance().SetAssetBundleSprite(image, atlas, prize.icon_name);
    Util::ScaleIcon(image, boxSize, boxSize);
}

void OpenPrize(int id) {
    // The window has to be open first, since it learns the id only from the notification.
    UIManager::Instance().OpenWndBy(Wnd::BigturnReward);
    SendNotification(WEIGHT_REWARD_INIT, id);
}

} // namespace Quorvane
