#pragma once

#include "foundation/bases/component_singleton.h"

namespace Quorvane {

/// The tiger room in the hall: it books the jades that are won and displays a collection.
class TigerCtrl final : public SingletonForMono<TigerCtrl> {
public:
    void Startup() override;
};

} // namespace Quorvane
