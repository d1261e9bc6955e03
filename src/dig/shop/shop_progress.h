#pragma once

#include <string>

#include "dig/records/shop_records.h"

namespace Quorvane {

/// Where the open shop stands within its level.
struct ShopProgress {
    /// Throws while the shop is locked.
    static ShopProgress Now();

    bool CanUpgrade() const { return next && gained >= current.require_exp; }
    float Share() const { return float(gained) / float(current.require_exp); }

    /// "40/60", and never more than is required.
    std::string Caption() const;

    const PDigShop& current;
    const PDigShop* next; ///< Null at the highest level.
    int gained;
};

} // namespace Quorvane
