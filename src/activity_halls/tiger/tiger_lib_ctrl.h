#pragma once

#include "foundation/bases/component_singleton.h"

namespace Quorvane {

/// The tiger library, with a slot for each activity.
class TigerLibCtrl final : public SingletonForMono<TigerLibCtrl> {
public:
    void Startup() override;

    /// Redraws the slots; called on entering.
    void Init();
};

} // namespace Quorvane
