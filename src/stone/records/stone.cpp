/*
 * Fills the record of a new stone, passes it on to the stone that a cut leaves behind, and answers
 * whether cutting further is worthwhile. The places where a core shows are drawn once, in InitBuy,
 * and later cuts only compare their window count with them.
 */
#include "stone/records/stone.h"

#include "foundation/const.h"
#include "foundation/tables/table_manager.h"
#include "platform/core/random.h"
#include "stone/booth/booth_manager.h"
#include "stone/stone_manager.h"

namespace Quorvane {
namespace {

// How far, in percent, a stone's price may lie from its booth's.
constexpr int kPriceSpread = 20;
constexpr int kPricedBoothSpread = 80;

// The range leaves out its upper end, so a spread of 20 gives -20 to 19 percent. At a base of 500,
// -15 percent makes 425; the division drops fractions.
int DrawPrice(int basePrice, int spread) {
    const int percent = Random::Range(0, 2 * spread) - spread;
    return basePrice + percent * basePrice / 100;
}

} // namespace

void UStone::InitBuy(int id, int stoneId, int coreId, int slot, bool isHaveCore, bool isMayStoneCore) {
    const PBooth* booth = BoothManager::Instance().pBooth;
    if (!booth)
        throw std::logic_error("a stone needs a booth in play");

    Id = id;
    currentStage = StoneStage::BuyArea;
    BoothId = booth->id;
    StoneId = stoneId;
    CoreId = coreId;
    iStoneSlot = slot;
    CoreParams = StoneManager::Instance().GenCoreParam();
    IsHaveCore = isHaveCore;
    IsMayStoneCore = isMayStoneCore;
    iCrackRate = booth->crack_rate;
    // Windows count from 1, so 0 means that none shows a core.
    iHaveCoreJMJIndex = isHaveCore ? Random::Range(1, Const::GAP_POINT_COUNT + 1) : 0;
    iHaveCoreTorchPosIndex = isHaveCore ? Random::Range(1, Const::TORCH_POS_COUNT + 1) : 0;

    const auto& table = GetRow<PExhibitionTable>(booth->exhibition_table);
    eSpecial = static_cast<StoneSpecial>(table.special);
    iCoin = DrawPrice(booth->require_gold, table.HasPricedBooth() ? kPricedBoothSpread : kPriceSpread);
}

void UStone::InitBuyClone(const UStone& other) {
    // Works on a copy so that this stone's own two torch fields can be put back before everything
    // is overwritten.
    UStone copy = other;
    copy.iHaveCoreTorchPosIndex = iHaveCoreTorchPosIndex;
    copy.iIdentifiedTorchPosIndex = iIdentifiedTorchPosIndex;
    *this = std::move(copy);
    Log::Debug("InitBuyClone--iOpenWindowCount:{0}", iOpenWindowCount);
}

bool UStone::IsOpenWindow() const {
    // Without the IsHaveCore test, an uncut stone with no core would count as finished, as its
    // count and index are both 0.
    const bool coreIsShowing = IsHaveCore && !IsMayStoneCore && iOpenWindowCount == iHaveCoreJMJIndex;
    return coreIsShowing || iOpenWindowCount == Const::GAP_POINT_COUNT;
}

} // namespace Quorvane
