#pragma once

#include <vector>

#include "platform/core/ref.h"
#include "rewards/records/prize_rows.h"

// The prizes that the turntable and the blessing bag share.
namespace Quorvane {

class Image;

std::vector<const PWeightRew*> PrizePool(PWeightRew::Pool pool);

/// The id of a row drawn by its rank; 0 from an empty pool.
int RollPrize(const std::vector<const PWeightRew*>& pool);

/// The least and the most that a prize comes to now. Gold grows with the hall's stars.
struct PrizeAmounts {
    int least = 0;
    int most = 0;
};
PrizeAmounts AmountsOf(const PWeightRew& prize);
int DrawAmount(const PWeightRew& prize);

/// Only gold and diamonds come in the amount; the others come one at a time.
void Jiangli(const PWeightRew& prize, int amount);

void TuPian(Ref<Image> image, const PWeightRew& prize, float boxSize);

/// Opens the pop-up that shows and grants the prize of this id.
void OpenPrize(int id);

} // namespace Quorvane
