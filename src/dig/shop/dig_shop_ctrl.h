#pragma once

#include <map>

#include "foundation/bases/component_singleton.h"

namespace Quorvane {

/// The stone shop's building in the hall, with its staff and customers.
class DigShopCtrl final : public SingletonForMono<DigShopCtrl> {
public:
    void Init();

    /// Opens the shop once the hall's level allows it.
    void CheckUnlock();

    std::map<int, Ref<Node>> AwardGoldTransDict; ///< The parent of each cashier's coins.
};

} // namespace Quorvane
