/*
 * Adds experience to the saved shop record, stopping at the number's limit instead of overflowing,
 * then marks the save and notifies listeners; adding zero does neither.
 */
#include "dig/board/dig_chip_proxy.h"

#include "foundation/notify/ex_notify.h"
#include "foundation/save/user_manager.h"
#include "platform/core/math.h"

namespace Quorvane {

void DigChipProxy::AddShopExp(int added) {
    if (added == 0)
        return;
    Hall().DigShop.Exp = SaturatedSum(Hall().DigShop.Exp, added);
    MarkSaveChanged();
    SendNotification(DIG_SHOP_EXP_CHANGED);
}

} // namespace Quorvane
