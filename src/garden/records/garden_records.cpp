/*
 * Reads the capacity from a comma-separated config list, indexed by level from 0: "100,200,300" at
 * level 1 gives 200.
 */
#include "garden/records/garden_records.h"

#include "foundation/tables/config.h"
#include "platform/core/text.h"

namespace Quorvane {

int UVilla::FishFoodCapacity() const {
    return ParseInts(Util::GetPConfigByKey(Const::KEY_VILLATREE_FISHFOOD_CAPACTITY), ',').at(FishFoodCapacityLevel);
}

} // namespace Quorvane
