#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/fields.h"

namespace Quorvane {

/// A VIP level; the id is the level.
struct PVIPSystem {
    int id = 0;
    int level = 0;
    std::string desc;
    std::string condition; ///< "<UVipSystem::EType>=<target>|...".
    std::string rewards;   ///< "<perk>=<value>|..."; they replace those of the level before.
    std::string icon;
    std::string task; ///< "<UVipSystem::EType>_<label>|...", in the order of the conditions.

    FIELDS(id, level, desc, condition, rewards, icon, task)
};

/// The progress of one condition of one VIP level.
struct UVipSystem {
    enum class EType {
        Gold = 1,
        Advertisement = 2,
        Level = 3,
        Incision = 4,
        SculptureExhibits = 5,
        CarvingCrafts = 6,
        CumulativeLogin = 7,
        LevelUpTimes = 8,
        DigChip = 9,
        DailyTasks = 10,
    };
    enum EStatus { ONGOING = 0, COMPLETED = 1, CLAIMED = 2 };

    int Id = 0;      ///< The PVIPSystem row.
    int ProtoId = 0; ///< An EType.
    int Progress = 0;
    int Status = ONGOING;
    int64_t UpdateTime = 0;

    FIELDS(Id, ProtoId, Progress, Status, UpdateTime)
};

/// A perk, copied from the row of the level that was claimed last.
struct UVipReward {
    std::string key;
    std::string value;

    FIELDS(key, value)
};

/// The player's VIP progress. It holds the tasks of all levels at once, and they advance together.
struct UVipSystemBook {
    /// Values of `Status`.
    enum EStatus { kWorking = 0, kClaimable = 1, kAllClaimed = 2 };

    int Id = 0; ///< 0 until the book is built.
    int CurrentLevel = 0;
    int Status = kWorking;
    int LastLoginDay = 0; ///< Day of the year.
    std::vector<std::shared_ptr<UVipReward>> RewardsList;
    std::vector<std::shared_ptr<UVipSystem>> VipSyetemList;

    FIELDS(Id, CurrentLevel, Status, LastLoginDay, RewardsList, VipSyetemList)
};

} // namespace Quorvane
