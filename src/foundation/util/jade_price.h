#pragma once

#include <string>

namespace Quorvane {

struct PSellPrice;

namespace Util {

/// The gold paid for a piece in the colour of the booth's current stone. Throws when there is no such stone.
int GetJadePrice(const PSellPrice& pSellPrice);

/// The same for a piece of a given core.
int GetJadePrice(const PSellPrice& pSellPrice, int coreId);

/// Which sale animation suits a price: "a", "b" or "c".
std::string GetSaleAnimType(float sellPrice);

} // namespace Util
} // namespace Quorvane
