#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/fields.h"

namespace Quorvane {

/// The clock gives digs back until this many are in stock, whatever a video or the settings give.
inline constexpr int kDigTimesTheClockFills = 3;

/// A level of the stone shop; the id is the level.
struct PDigShop {
    int id = 0;
    int level = 0;
    int total_exp = 0;   ///< Experience at which the level starts.
    int require_exp = 0; ///< Experience to gain before the next upgrade.
    int exhibition_id = 0;
    int produce_gold = 0;      ///< The gold of a drop while digging.
    int consume_gold = 0;      ///< The price of the upgrade *from* this level.
    int output_gold = 0;       ///< Gold for each minute away.
    int new_visitor_speed = 0; ///< Seconds between customers.
    std::string level_up_add;
    int unlock_carve_style = 0; ///< The PCarveStyle shown as what the next upgrade brings.
    int unlock_worker = 0;
    int unlock_casher = 0;

    FIELDS(id, level, total_exp, require_exp, exhibition_id, produce_gold, consume_gold, output_gold, new_visitor_speed,
           level_up_add, unlock_carve_style, unlock_worker, unlock_casher)
};

/// The stone shop.
struct UDigShop {
    int Id = 0; ///< 0 while the shop is locked.
    int ProtoId = 0;
    int Level = 0;
    int Exp = 0;
    std::vector<int> WorkerList;
    std::vector<int> CasherList;
    int DigTimes = 0;
    int64_t LastRecoverTime = 0; ///< From when the next dig is being earned; 0 or less while that clock stands.
    std::string NoPickedUpGolds;

    FIELDS(Id, ProtoId, Level, Exp, WorkerList, CasherList, DigTimes, LastRecoverTime, NoPickedUpGolds)
    COUNTS(Exp, DigTimes)

    bool IsUnlocked() const { return Id > 0; }
    bool IsAtHighestLevel() const;
};

} // namespace Quorvane
