#pragma once

#include <string>

#include "platform/core/fields.h"

namespace Quorvane {

/// A prize of the turntable or the blessing bag.
struct PWeightRew {
    /// Values of `type`.
    enum Pool { kTurntable = 1, kBlessingBag = 2 };
    /// Values of `item_type`. Gold is multiplied by the hall's stars.
    enum Prize { kHelpStone = 0, kGold = 1, kTourBus = 2, kDigTime = 3, kDiamonds = 4 };

    int id = 0; ///< On the turntable, also the wheel's cell.
    int type = 0;
    std::string name;
    float rank = 0;    ///< Its weight in the pool.
    std::string Count; ///< "n" or "min,max".
    int item_type = 0;
    std::string icon_name;

    FIELDS(id, type, name, rank, Count, item_type, icon_name)
};

} // namespace Quorvane
