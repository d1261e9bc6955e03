/*
 * Charges for a booth in the currency that its level calls for, and announces the changed balance.
 */
#include "hall/tables/exhibit_table_options_proxy.h"

#include "foundation/const.h"
#include "foundation/notify/ex_notify.h"
#include "foundation/tables/table_manager.h"
#include "hall/exhibition_proxy.h"
#include "hall/records/exhibition_room.h"
#include "stone/records/stone_rows.h"

namespace Quorvane {

int ExhibitTableOptionsProxy::PayBoothTicket(int boothId) {
    const PBooth& booth = GetRow<PBooth>(boothId);
    // Booths of level 4 and up cost diamonds, lower ones gold.
    const bool inDiamonds = booth.level >= UExhibitionTable::kDiamondLevel;
    const int currency = inDiamonds ? Const::REWARD_ITEM_DIAMOND : Const::REWARD_ITEM_GOLD;
    const int price = inDiamonds ? booth.require_diamond : booth.require_gold;

    auto& economy = ExhibitionProxy::Instance();
    // A balance equal to the price is enough. A free booth returns 0, so callers must compare with
    // -1 to detect a refusal.
    if (economy.GetCurrencyCount(currency) < price)
        return -1;
    economy.ChangeCurrency(currency, -price);
    SendNotification(inDiamonds ? DIAMOND_CHANGED : GOLD_CHANGED);
    return price;
}

} // namespace Quorvane
