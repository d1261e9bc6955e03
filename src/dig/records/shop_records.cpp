/*
 * Counts a level as the highest if its row exists and the next level's doesn't; level 0 never
 * qualifies.
 */
#include "dig/records/shop_records.h"

#include "foundation/tables/table_data.h"

namespace Quorvane {

bool UDigShop::IsAtHighestLevel() const {
    return Level > 0 && FindRow<PDigShop>(Level) && !FindRow<PDigShop>(Level + 1);
}

} // namespace Quorvane
