/*
 * Turns the saved total experience into progress within the level: 100 in all, in a level that
 * starts at 60, is 40 gained.
 */
#include "dig/shop/shop_progress.h"

#include "foundation/save/user_manager.h"
#include "foundation/tables/table_manager.h"
#include "platform/core/format.h"

namespace Quorvane {

ShopProgress ShopProgress::Now() {
    const UDigShop& shop = Hall().DigShop;
    const PDigShop& row = GetRow<PDigShop>(shop.Level);
    return {row, FindRow<PDigShop>(row.id + 1), shop.Exp - row.total_exp};
}

std::string ShopProgress::Caption() const {
    // With 70 gained of 60 this reads "60/60".
    return Format("{0}/{1}", std::min(gained, current.require_exp), current.require_exp);
}

} // namespace Quorvane
