/*
 * Works out what the hall earns in an absence of a given number of minutes. Four helpers each give
 * one source's share for the whole stretch, and OfflineEarningsOf adds them up, logs the running
 * total and puts the VIP bonus on top. Nothing is credited here; the caller pays the result.
 */
#include "hall_windows/offline/offline_earnings.h"

#include <algorithm>

#include "foundation/const.h"
#include "foundation/save/user_manager.h"
#include "foundation/tables/config.h"
#include "foundation/tables/table_manager.h"
#include "hall/records/exhibition.h"
#include "hall/wall_timers.h"
#include "platform/core/log.h"
#include "rewards/vip/vip_system_proxy.h"

namespace Quorvane {
namespace {

constexpr int kPercent = 100;

// Every table with a jade on it earns the same, whatever its level.
int CalcNormalOfflineIncome(int minute) {
    const int ofOneTable = minute * ConfigInt(Const::KEY_OFFLINE_INCOME_PRODUCE_GOLD_SPEED);
    int share = 0;
    for (const auto& room : Hall().RoomList) {
        for (const auto& table : room->TableList) {
            if (table->Level > 0)
                share += ofOneTable;
        }
    }
    return share;
}

int CalcDigShopOfflineIncome(int minute) {
    const UExhibition& hall = Hall();
    // The level's row is looked up only for a shop with an Id above 0; otherwise the share is 0.
    return hall.DigShop.Id > 0 ? minute * GetRow<PDigShop>(hall.DigShop.Level).output_gold : 0;
}

int CalcWuNiuOfflineIncome(int minute) {
    if (Hall().WuNiuRoom.Status != UWuNiuRoom::kOpen)
        return 0;
    // The hall earns as if it held its maximum of jades for every minute, whatever is really
    // there.
    return minute * ConfigInt(Const::KEY_WUNIU_MAX_JADES) * ConfigInt(Const::KEY_WUNIU_TICKET_INCOME);
}

int CalcBuildingOfflineIncome(int minute) {
    int share = 0;
    for (const auto& skin : Hall().BuildingSkins) {
        if (skin->State == UBuildingSkin::kInUse)
            share += minute * GetRow<PBuildingSkin>(skin->ProtoId).offline_income;
    }
    return share;
}

} // namespace

int OfflineEarningMinutes() {
    // The limit is applied before the cast, so a very long absence cannot overflow the int. A
    // fraction is dropped: 90.7 minutes count as 90.
    return static_cast<int>(std::min<double>(MinutesAway(), ConfigInt(Const::KEY_OFFLINE_INCOME_MAX_TIME)));
}

int OfflineEarningsOf(int minutes, const OfflineEarningsLog& log) {
    int total = CalcNormalOfflineIncome(minutes);
    Log::Info("{}{}", log.tables, total);
    total += CalcDigShopOfflineIncome(minutes);
    Log::Info("{}{}", log.digShop, total);
    total += CalcWuNiuOfflineIncome(minutes);
    Log::Info("{}{}", log.wuNiu, total);
    total += CalcBuildingOfflineIncome(minutes);
    // The bonus applies to the sum of all four sources and loses its fraction: a total of 199 at
    // 10 percent gives 218.
    return total + total * VipSystemProxy::Instance().VipSystemRewards(VipSystemProxy::kOfflinePercent) / kPercent;
}

} // namespace Quorvane
