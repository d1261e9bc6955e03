#pragma once

#include <cstdint>
#include <string>

#include "platform/core/fields.h"

namespace Quorvane {

/// A building of the street, which shows only while one of its skins is in use.
struct PBuilding {
    int id = 0;
    std::string name;
    int exhibition_id = 0;
    int expand = 0; ///< 1 on the extended street, 0 on the main one.
    int skin = 0;

    FIELDS(id, name, exhibition_id, expand, skin)
};

/// A look of a building. With neither requirement above 0 it comes only as a reward.
struct PBuildingSkin {
    int id = 0;
    std::string name;
    int building = 0;
    int exhibition_id = 0;
    int unlock_require_level = 0;
    int unlock_require_star = 0;
    int cost_gold = 0;
    std::string icon;
    int offline_income = 0; ///< Gold for each minute away, while in use.
    int unlock_reward_star = 0;
    int deliver_time = 0;  ///< Seconds.
    int spend_diamond = 0; ///< When not 0, the price; cost_gold is then unused.

    FIELDS(id, name, building, exhibition_id, unlock_require_level, unlock_require_star, cost_gold, icon,
           offline_income, unlock_reward_star, deliver_time, spend_diamond)
};

/// A skin that the player has unlocked; a locked one has no record.
struct UBuildingSkin {
    /// Values of `State`.
    enum EState { kForSale = 0, kInDelivery = 1, kOwned = 2, kInUse = 3 };

    int Id = 0;
    int ProtoId = 0;
    int BuildingId = 0;
    int State = kForSale;
    int64_t DeliveEndTime = 0;
    int Redpoint = 0;

    FIELDS(Id, ProtoId, BuildingId, State, DeliveEndTime, Redpoint)
};

} // namespace Quorvane
