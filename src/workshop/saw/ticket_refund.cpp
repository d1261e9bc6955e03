/*
 * Decides whether a ticket can be refunded, and counts paid refunds in the player's save against a
 * daily limit from the config.
 */
#include "workshop/saw/ticket_refund.h"

#include "foundation/notify/ex_notify.h"
#include "foundation/save/user_manager.h"
#include "foundation/tables/config.h"
#include "foundation/tables/table_manager.h"
#include "platform/core/date_time.h"
#include "stone/booth/booth_manager.h"

namespace Quorvane::TicketRefund {

bool IsOffered(const UStone& barrenStone) {
    const PBooth& booth = GetRow<PBooth>(barrenStone.BoothId);
    const auto special = static_cast<StoneSpecial>(GetRow<PExhibitionTable>(booth.exhibition_table).special);
    return booth.level < PBooth::kDiamondLevel && BoothManager::Instance().iBoothId > 0 && LeftToday() > 0 &&
           (special == StoneSpecial::Common || special == StoneSpecial::Group);
}

int LeftToday() {
    return ConfigInt("AdReturnGoldCount") - Player().iAdReturnGoldCount;
}

// The sign is dropped, so a cost held as -500 or as 500 gives 500.
int Amount() {
    return std::abs(BoothManager::Instance().iRealCostMoney);
}

bool Grant(int amount) {
    // Checked again at payout, because the day may have turned or the last refund been used since
    // the offer was shown.
    if (DateTime::Now().DayOfYear() != Player().LastLoginDate || LeftToday() <= 0)
        return false;
    ++Player().iAdReturnGoldCount;
    MarkSaveChanged();
    Hall().AddCoin(amount);
    SendNotification(UPDATE_HEADER_GOLD);
    return true;
}

} // namespace Quorvane::TicketRefund
