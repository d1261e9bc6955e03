#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "guide/records/mission_records.h"
#include "hall/records/exhibition.h"
#include "platform/core/fields.h"
#include "rewards/records/vip_records.h"

namespace Quorvane {

/// The root of the save: who the player is, what is left of today's allowances, and every area's records.
/// The field names are the keys of the save file.
struct UPlayer {
    std::string Id;     ///< The device on which the save was made.
    std::string UserId; ///< The back end's name for the player.
    std::string Name;
    int GlobalSeqNum = 0; ///< The last id that UserManager::GenUniqueId handed out.
    int64_t LastLoginTime = 0;
    int OnlineTime = 0; ///< Minutes played.
    int64_t LastLogoutTime = 0;
    UExhibition CurrentExhibition;
    int SawTableForSlice = 1;
    int SawTableLevel = 1;
    std::vector<int> UnlockCarveStyleList; ///< PCommonCarveStyle ids.
    int LastLoginDate = 0; ///< Day of the year on which the booth last reset iHelpStoneCount and iAdReturnGoldCount.
    int iHelpStoneCount = 0;
    int BigturntableCount = 0;
    int BlessingBagCoun = 0;
    int SetUpRewards = 0;
    int iAdReturnGoldCount = 0;
    int NoPopUpToday = 0;
    int TigerNoPopUpToday = 0;
    int LastLoginDay1 = 0; ///< Day code of the last daily reset.
    UNoviceMissionBook NoviceMissionBook;
    UVipSystemBook NewVipSystemBook;
    UVipSystemBook VipSystemBook; ///< The book of older saves; its Id is 0 when there is none.

    FIELDS(Id, UserId, Name, GlobalSeqNum, LastLoginTime, OnlineTime, LastLogoutTime, CurrentExhibition,
           SawTableForSlice, SawTableLevel, UnlockCarveStyleList, LastLoginDate, iHelpStoneCount, BigturntableCount,
           BlessingBagCoun, SetUpRewards, iAdReturnGoldCount, NoPopUpToday, TigerNoPopUpToday, LastLoginDay1,
           NoviceMissionBook, NewVipSystemBook, VipSystemBook)
    COUNTS(OnlineTime, BigturntableCount, BlessingBagCoun, iAdReturnGoldCount)

    void SetName(std::string name);

    /// Refills the daily allowances on a new day, and uses them up when the clock was set back.
    void dailyVariableInit();

    /// Whether some of a daily allowance is left: "BigturntableCount", "BlessingBagCount", "NoPopUpToday",
    /// "TigerNoPopUpToday" or "FestivalCoin-<event id>". Nothing is, between midnight and the next daily reset.
    bool DailyVariableCount(std::string_view config) const;
};

} // namespace Quorvane
