#pragma once

#include "foundation/bases/component_singleton.h"

namespace Quorvane {

/// Credits the stone shop with what digging has earned.
class DigChipProxy final : public ProxyBase<DigChipProxy> {
public:
    void AddShopExp(int added);
};

} // namespace Quorvane
